// The schedule leaving the program: rows selected in the grid and copied for
// a spreadsheet, the export as an Excel workbook or a CSV file, and the
// printed pages saved as a PDF file.
// The texts and files are made in src/export; here the window picks the rows,
// asks for the path and reports the outcome.

#include "amortization_window.h"

#include "notice.h"
#include "shortcut_pass_through.h"

#include "edge/table_clipboard.h"
#include "edge/whole_file.h"
#include "export/clipboard_text.h"
#include "export/csv_text.h"
#include "export/pdf_file.h"
#include "export/xlsx_workbook.h"
#include "models/schedule_model.h"
#include "overview/payoff_text.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QSvgWidget>
#include <QTableView>

void AmortizationWindow::setUpEditCommands()
{
    mfgSchedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    mfgSchedule->setSelectionMode(QAbstractItemView::ExtendedSelection);

    mfgSchedule->setContextMenuPolicy(Qt::ActionsContextMenu);
    mfgSchedule->addAction(mnuCopy);
    mfgSchedule->addAction(mnuSelectAll);

    // Ctrl+E and Ctrl+P run from every field; Ctrl+C and Ctrl+A stay the
    // fields' own, for the field's text.
    auto* fileKeys = new ShortcutPassThrough({ mnuExport->shortcut(), mnuPrint->shortcut() }, this);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(fileKeys);
    for (QAbstractSpinBox* picker : findChildren<QAbstractSpinBox*>())
        picker->installEventFilter(fileKeys);

    connect(scheduleModel_, &QAbstractItemModel::modelReset, this,
        &AmortizationWindow::updateCopyEnabled);
    updateCopyEnabled();
    saveDialog_ = [](QWidget* parent, const FileRequest& request) {
        return askForSavePath(parent, request);
    };
}

void AmortizationWindow::setSaveDialog(SaveDialog dialog)
{
    saveDialog_ = std::move(dialog);
}

const std::vector<schedule::ScheduleRow>& AmortizationWindow::rows() const
{
    static const std::vector<schedule::ScheduleRow> none;
    return latest_ ? latest_->result.rows : none;
}

void AmortizationWindow::updateCopyEnabled()
{
    mnuCopy->setEnabled(!rows().empty());
}

void AmortizationWindow::mnuCopy_Click()
{
    const std::vector<schedule::ScheduleRow>& all = rows();
    if (all.empty())
        return;

    const exporting::ClipboardText text = exporting::clipboardText(
        all, edge::rowsToCopy(*mfgSchedule->selectionModel()), QLocale());
    auto* mime = new QMimeData;
    mime->setText(text.plain);
    mime->setHtml(text.html);
    QGuiApplication::clipboard()->setMimeData(mime);
}

void AmortizationWindow::mnuSelectAll_Click()
{
    mfgSchedule->selectAll();
}

void AmortizationWindow::mnuExport_Click()
{
    if (rows().empty()) {
        showOutcome(loan::fail(loan::Notice::NoScheduleToExport));
        return;
    }
    // The workbook comes first: a spreadsheet under any locale reads its
    // figures as numbers, which the CSV's point decimals are not everywhere.
    // The dialog keeps the name's suffix in step with the chosen filter, so
    // the suffix says which of the two was chosen.
    const QString path = saveDialog_(this,
        { tr("Export Schedule"), tr("Amortization Schedule") + QStringLiteral(".xlsx"),
            tr("Excel workbook (*.xlsx)") + QStringLiteral(";;") + tr("CSV files (*.csv)"), {} });
    if (path.isEmpty())
        return;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        showSaveFailure(edge::writeWholeFile(path, exporting::csvText(rows())));
        return;
    }
    const schedule::LatestSchedule& latest = *latest_;
    showSaveFailure(exporting::writeScheduleWorkbook(
        path, latest.result, latest.overview ? &*latest.overview : nullptr, QLocale()));
}

void AmortizationWindow::mnuSavePdf_Click()
{
    if (rows().empty()) {
        showOutcome(loan::fail(loan::Notice::NoScheduleToExport));
        return;
    }
    const QString path = saveDialog_(this,
        { tr("Save as PDF"), tr("Amortization Schedule") + QStringLiteral(".pdf"),
            tr("PDF files (*.pdf)"), QStringLiteral("pdf") });
    if (path.isEmpty())
        return;
    const std::optional<QString> failure = exporting::writeSchedulePdf(
        this, latest_, overview::payoffLine(latest_), *picLogo->renderer(), path);
    if (!failure)
        mfgSchedule->scrollToTop(); // as Print leaves it
    showSaveFailure(failure);
}

void AmortizationWindow::showSaveFailure(const std::optional<QString>& reason)
{
    if (reason)
        ShowNotice(this, noticeText(loan::fail(loan::Notice::SaveFailed)), *reason);
}
