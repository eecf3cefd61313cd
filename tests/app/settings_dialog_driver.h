#pragma once

// Works the Rate Changes and Prepayment Plan dialogs as a user does: opens
// one by its button, adds rows with Add, types into their cells and clicks OK.

#include "dialog_answerer.h"
#include "settings_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <set>

namespace settings_test {

using DialogWork = std::function<void(SettingsDialog&)>;
using Rows = QList<QStringList>;

// Opens a settings dialog by `opener`, lets `work` act in it, and closes it
// with Cancel if the work left it open.
struct DialogRun {
    bool wasOpen = false;

    DialogRun(const std::function<void()>& opener, const DialogWork& work)
    {
        DialogAnswerer answerer;
        std::set<QWidget*> seen;
        answerer.expect([&](QWidget* modal) {
            if (!seen.insert(modal).second)
                return;
            auto* dialog = qobject_cast<SettingsDialog*>(modal);
            QVERIFY(dialog);
            wasOpen = true;
            work(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        opener();
    }
};

inline QTableView* gridOf(SettingsDialog& dialog)
{
    return dialog.grid()->view();
}

// Opens a cell's editor, replaces its text, Enter.
inline void typeInto(SettingsDialog& dialog, int row, int column, const QString& keys)
{
    QTableView* view = gridOf(dialog);
    const QModelIndex cell = view->model()->index(row, column);
    view->setCurrentIndex(cell);
    view->edit(cell);
    QWidget* editor = view->indexWidget(cell);
    QVERIFY2(editor, "no editor");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(cell));
}

inline void clickAdd(SettingsDialog& dialog)
{
    const QString name
        = dialog.objectName() == "frmRateChanges" ? "btnAddRateChange" : "btnAddPrepayment";
    QPushButton* add = dialog.findChild<QPushButton*>(name);
    QVERIFY(add);
    add->click();
    QTableView* view = gridOf(dialog);
    const QModelIndex added = view->currentIndex();
    if (QWidget* editor = view->indexWidget(added))
        QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!view->indexWidget(added));
}

// Clicks OK; the notices it gave.
inline QStringList clickOk(SettingsDialog& dialog)
{
    DialogAnswerer notices;
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    return notices.texts;
}

// Adds the rows a cell a time; "-" leaves a cell alone, a prepayment's kind
// is picked by its name.
inline void fill(SettingsDialog& dialog, const Rows& rows)
{
    for (const QStringList& row : rows) {
        clickAdd(dialog);
        int at = gridOf(dialog)->model()->rowCount() - 1;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (row[c] == "-")
                continue;
            if (dialog.objectName() == "frmPrepayments" && c == 0)
                gridOf(dialog)->model()->setData(gridOf(dialog)->model()->index(at, 0),
                    QStringList { "Every payment", "Every year", "Once" }.indexOf(row[c]));
            else
                typeInto(dialog, at, int(c), row[c]);
            // A row moves to its payment's place; the current cell moves with it.
            at = gridOf(dialog)->currentIndex().row();
        }
    }
}

// The grid's rows as it shows them.
inline Rows shownRows(SettingsDialog& dialog)
{
    const QAbstractItemModel* model = gridOf(dialog)->model();
    Rows rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

} // namespace settings_test
