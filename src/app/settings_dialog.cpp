/*
 * Holds what both settings dialogs share. The constructor keeps a copy of the settings and the
 * number of payments. A subclass builds its grid and fields, then calls setContent, which records
 * the grid and adds OK and Cancel. accept commits any open cell editor, asks the subclass's read
 * for the first problem, and either shows it and points at its row, or keeps the edited copy and
 * closes.
 */
#include "settings_dialog.h"

#include "notice.h"
#include "settings_notice.h"

#include <QAbstractItemDelegate>
#include <QDialogButtonBox>
#include <QTableView>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(
    const loan::LoanSettings& settings, int numberOfPayments, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , numberOfPayments_(numberOfPayments)
{
}

void SettingsDialog::setContent(SettingsGrid* grid, QLayout* below)
{
    grid_ = grid;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    if (below)
        layout->addLayout(below);
    layout->addWidget(buttons);
}

// Reads into a copy, so a failed read leaves settings_ as the dialog opened with it.
void SettingsDialog::accept()
{
    // A cell still being typed into counts as typed.
    QTableView* view = grid_->view();
    // Without this, a value typed into a cell that is still being edited would not yet be in the
    // model, and read would miss it.
    if (QWidget* editor = view->indexWidget(view->currentIndex()))
        view->itemDelegate()->setModelData(editor, view->model(), view->currentIndex());

    loan::LoanSettings edited = settings_;
    const loan::SettingsIssue issue = read(edited);
    if (!issue.ok()) {
        ShowNotice(this, settingsNoticeText(issue));
        // issue.row counts from 1; a row of 0 or past the grid's end is ignored by showRow.
        grid_->showRow(issue.row);
        return;
    }
    settings_ = std::move(edited);
    QDialog::accept();
}
