// The loan's settings through the real main window: the Payments and
// Compounding choices, the Rate Changes and Prepayment Plan dialogs opened
// from their buttons and the Loan menu, what OK applies and Cancel drops,
// the notices for rows that cannot be, the buttons' counts, and Clear.

#include "dialog_answerer.h"
#include "settings_dialog.h"
#include "settings_dialog_driver.h"
#include "window_driver.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <set>

using namespace settings_test;

// Fixed US English locale, so the dates shown in the dialogs read month first in the expectations.
class LoanSettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void choicesAndMenuAreInPlace();
    void rateChangesApplyOnOk();
    void cancelDiscards();
    void prepaymentPlanAppliesOnOk();
    void invalidRowsKeepTheDialogOpen_data();
    void invalidRowsKeepTheDialogOpen();
    void cellsTakeTheFieldsKeyFilter();
    void clearResetsTheSettings();
};

void LoanSettingsWindowTest::choicesAndMenuAreInPlace()
{
    WindowDriver driver;
    auto* frequency = driver.find<QComboBox>("cboFrequency");
    auto* compounding = driver.find<QComboBox>("cboCompounding");
    QStringList items;
    // Item order matters, since the tests set choices by index.
    for (int i = 0; i < frequency->count(); ++i)
        items << frequency->itemText(i);
    QCOMPARE(items,
        QStringList({ "Monthly", "Semi-monthly", "Biweekly", "Weekly", "Accelerated biweekly",
            "Accelerated weekly" }));
    items.clear();
    for (int i = 0; i < compounding->count(); ++i)
        items << compounding->itemText(i);
    QCOMPARE(items, QStringList({ "With each payment", "Monthly", "Semi-annually", "Annually" }));
    QCOMPARE(frequency->currentIndex(), 0);
    QCOMPARE(compounding->currentIndex(), 0);
    QCOMPARE(frequency->accessibleName(), QStringLiteral("Payments"));
    QCOMPARE(compounding->accessibleName(), QStringLiteral("Compounding"));
    QCOMPARE(driver.button("btnRateChanges")->text(), QStringLiteral("Rate Changes…"));
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments…"));

    // Their place in the tab order is the main window test's.

    // Loan stands between Edit and View.
    QStringList menus;
    // Each top-level menu's object name, in menu-bar order.
    for (QAction* action : driver.window.menuBar()->actions())
        menus << action->menu()->objectName();
    QCOMPARE(menus, QStringList({ "mnuFile", "mnuEdit", "mnuLoan", "mnuView", "mnuHelp" }));
    QCOMPARE(driver.find<QMenu>("mnuLoan")->title(), QStringLiteral("&Loan"));
    QStringList loanItems;
    for (QAction* action : driver.find<QMenu>("mnuLoan")->actions())
        loanItems << action->objectName();
    QCOMPARE(loanItems, QStringList({ "mnuRateChanges", "mnuPrepayments" }));
}

void LoanSettingsWindowTest::rateChangesApplyOnOk()
{
    WindowDriver driver;
    // A term and a start date let the dialog check payment numbers and show their dates.
    driver.setText("txtNumberOfPayments", "360");
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 31));

    // The first callable opens the dialog and the second acts on it while it is open; wasOpen is
    // checked afterwards, so a dialog that never opened fails.
    DialogRun first([&] { driver.button("btnRateChanges")->click(); },
        [](SettingsDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Rate Changes"));
            QCOMPARE(dialog.findChild<QLineEdit*>("txtInterestOnly")->text(), QStringLiteral("0"));
            fill(dialog, { { "-", "5" }, { "121", "6.5" }, { "61", "5.5" } });
            // The first row's From Payment is retyped as 13. Payment 1 falls on the start date, so
            // under the default monthly frequency payment 13 comes twelve months later.
            typeInto(dialog, 0, 0, "13");
            // Kept in payment order, each number with its date.
            QCOMPARE(shownRows(dialog),
                Rows({ { "13 (1/31/2028)", "5" }, { "61 (1/31/2032)", "5.5" },
                    { "121 (1/31/2037)", "6.5" } }));
            // Removes the first row, payment 13, leaving the steps at 61 and 121.
            gridOf(dialog)->setCurrentIndex(gridOf(dialog)->model()->index(0, 0));
            dialog.findChild<QPushButton*>("btnRemoveRateChange")->click();
            auto* interestOnly = dialog.findChild<QLineEdit*>("txtInterestOnly");
            interestOnly->selectAll();
            QTest::keyClicks(interestOnly, "12");
            // An empty list means OK raised no notice.
            QCOMPARE(clickOk(dialog), QStringList());
            QVERIFY(!dialog.isVisible());
        });
    QVERIFY(first.wasOpen);
    // Two steps and the interest-only payments.
    QCOMPARE(driver.button("btnRateChanges")->text(), QStringLiteral("Rate Changes (3)…"));

    DialogRun again([&] { driver.find<QAction>("mnuRateChanges")->trigger(); },
        [](SettingsDialog& dialog) {
            QCOMPARE(shownRows(dialog),
                Rows({ { "61 (1/31/2032)", "5.5" }, { "121 (1/31/2037)", "6.5" } }));
            QCOMPARE(dialog.findChild<QLineEdit*>("txtInterestOnly")->text(), QStringLiteral("12"));
            // settings() holds what the previous OK applied, not only what the cells show.
            QCOMPARE(dialog.settings().interestOnlyPayments, 12);
            QCOMPARE(dialog.settings().rateChanges,
                std::vector<loan::RateChangeEntry>({ { 61, "5.5" }, { 121, "6.5" } }));
        });
    QVERIFY(again.wasOpen);
}

void LoanSettingsWindowTest::cancelDiscards()
{
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "360");
    // The same steps for both dialogs: type one valid row, then Cancel.
    for (const QString opener : { "btnRateChanges", "btnPrepayments" }) {
        DialogRun run([&] { driver.button(opener)->click(); },
            [](SettingsDialog& dialog) {
                // The object name tells which dialog opened; rate rows have two cells, plan rows
                // three.
                fill(dialog,
                    dialog.objectName() == "frmRateChanges" ? Rows { { "25", "4" } }
                                                            : Rows { { "Once", "500", "24" } });
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            });
        QVERIFY(run.wasOpen);
    }
    // Cancel applied nothing, so neither caption gains a count.
    QCOMPARE(driver.button("btnRateChanges")->text(), QStringLiteral("Rate Changes…"));
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments…"));
    DialogRun look([&] { driver.button("btnPrepayments")->click(); },
        [](SettingsDialog& dialog) { QCOMPARE(shownRows(dialog), Rows()); });
    QVERIFY(look.wasOpen);
}

void LoanSettingsWindowTest::prepaymentPlanAppliesOnOk()
{
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "360");
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 15));

    DialogRun first([&] { driver.find<QAction>("mnuPrepayments")->trigger(); },
        [](SettingsDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Prepayment Plan"));
            QVERIFY(dialog.findChild<QRadioButton*>("optShorten")->isChecked());
            // A blank To Payment shows as "to the end"; a Once row has no To Payment at all.
            fill(dialog,
                { { "Every year", "1000", "12", "" }, { "Once", "5000", "60" },
                    { "Every payment", "100", "13", "120" } });
            QCOMPARE(shownRows(dialog),
                Rows({ { "Every year", "1000", "12 (12/15/2027)", "to the end" },
                    { "Once", "5000", "60 (12/15/2031)", "" },
                    { "Every payment", "100", "13 (1/15/2028)", "120 (12/15/2036)" } }));
            // A once-only payment has no To Payment to type.
            const QModelIndex onceTo = gridOf(dialog)->model()->index(1, 3);
            QVERIFY(!(onceTo.flags() & Qt::ItemIsEditable));
            // Choosing the lower payment, applied on OK, is checked when the dialog reopens.
            dialog.findChild<QRadioButton*>("optLowerPayment")->click();
            QCOMPARE(clickOk(dialog), QStringList());
            QVERIFY(!dialog.isVisible());
        });
    QVERIFY(first.wasOpen);
    driver.window.show();
    QTest::qWait(100);
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments (3)…"));

    DialogRun again([&] { driver.button("btnPrepayments")->click(); },
        [](SettingsDialog& dialog) {
            using K = loan::PrepaymentKind;
            QVERIFY(dialog.findChild<QRadioButton*>("optLowerPayment")->isChecked());
            QCOMPARE(dialog.settings().afterPrepayment, loan::AfterPrepayment::LowerPayment);
            // A blank To Payment is stored as 0, as is a Once row's.
            QCOMPARE(dialog.settings().prepayments,
                std::vector<loan::PrepaymentEntry>({ { K::EveryYear, "1000", 12, 0 },
                    { K::Once, "5000", 60, 0 }, { K::EveryPayment, "100", 13, 120 } }));
        });
    QVERIFY(again.wasOpen);
}

void LoanSettingsWindowTest::invalidRowsKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("interestOnly"); // rate changes only
    QTest::addColumn<QString>("notice");

    const QString rates = "btnRateChanges";
    const QString plan = "btnPrepayments";
    // The rate-change rows are typed against 360 payments: a step cannot start at payment 1,
    // beyond 360, or at a payment another step already uses.
    QTest::newRow("step at payment 1") << rates << Rows { { "1", "5" } } << "0"
                                       << "Row 1: A rate change must start after payment 1.";
    QTest::newRow("step beyond the term") << rates << Rows { { "61", "5" }, { "361", "6" } } << "0"
                                          << "Row 2: From Payment is beyond Number of Payments.";
    QTest::newRow("two steps at one payment")
        << rates << Rows { { "61", "5" }, { "61", "6" } } << "0"
        << "Row 2: Another rate change starts at the same payment.";
    QTest::newRow("rate not typed") << rates << Rows { { "61", "-" } } << "0"
                                    << "Row 1: Annual Rate is not a valid number.";
    QTest::newRow("rate with two points") << rates << Rows { { "61", "5.5.5" } } << "0"
                                          << "Row 1: Annual Rate is not a valid number.";
    // 360 interest-only payments with a 360-payment term is refused, since there must be fewer.
    QTest::newRow("interest only to the end")
        << rates << Rows {} << "360"
        << "Interest-only payments must be fewer than Number of Payments.";
    // Plan rows are checked for a zero or out-of-range From Payment, a To Payment before it, and a
    // zero or unreadable amount.
    QTest::newRow("From Payment 0") << plan << Rows { { "Once", "100", "0" } } << ""
                                    << "Row 1: From Payment cannot be zero.";
    QTest::newRow("From Payment beyond the term")
        << plan << Rows { { "Once", "100", "12" }, { "Every year", "100", "400" } } << ""
        << "Row 2: From Payment is beyond Number of Payments.";
    QTest::newRow("To Payment before From Payment")
        << plan << Rows { { "Every payment", "100", "24", "12" } } << ""
        << "Row 1: To Payment cannot be before From Payment.";
    QTest::newRow("amount of 0") << plan << Rows { { "Once", "0", "12" } } << ""
                                 << "Row 1: Amount must be more than zero.";
    QTest::newRow("amount not typed") << plan << Rows { { "Once", "-", "12" } } << ""
                                      << "Row 1: Amount is not a valid number.";
}

void LoanSettingsWindowTest::invalidRowsKeepTheDialogOpen()
{
    QFETCH(QString, opener);
    QFETCH(Rows, rows);
    QFETCH(QString, interestOnly);
    QFETCH(QString, notice);

    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "360");
    // The caption before opening, which a refused OK must leave as it was.
    const QString caption = driver.button(opener)->text();
    DialogRun run([&] { driver.button(opener)->click(); },
        [&](SettingsDialog& dialog) {
            fill(dialog, rows);
            // Only the rate-changes dialog has this field; for the plan findChild returns null and
            // the column is unused.
            if (auto* field = dialog.findChild<QLineEdit*>("txtInterestOnly")) {
                field->selectAll();
                QTest::keyClicks(field, interestOnly);
            }
            const Rows typed = shownRows(dialog);
            // Exactly one notice, matching the row's text.
            QCOMPARE(clickOk(dialog), QStringList { notice });
            // Open still, with what was typed, at the row the notice names.
            QVERIFY(dialog.isVisible());
            QCOMPARE(shownRows(dialog), typed);
            // For "Row 2: …" the part before ':' is "Row 2", the word after the space is 2, so the
            // current row index must be 1. The interest-only notice names no row, so it is skipped
            // when no rows were typed.
            if (!rows.isEmpty())
                QCOMPARE(gridOf(dialog)->currentIndex().row() + 1,
                    notice.section(':', 0, 0).section(' ', 1).toInt());
        });
    QVERIFY(run.wasOpen);
    // Nothing was applied, so the caption keeps its old count.
    QCOMPARE(driver.button(opener)->text(), caption);
}

void LoanSettingsWindowTest::cellsTakeTheFieldsKeyFilter()
{
    WindowDriver driver;
    // A payment number the check will refuse shows without a date.
    driver.find<QComboBox>("cboFrequency")->setCurrentIndex(2);
    DialogRun run([&] { driver.button("btnRateChanges")->click(); },
        [](SettingsDialog& dialog) {
            // Letters, minus signs and spaces are dropped: "2a-4," becomes "24," and "-6x.2 5"
            // becomes "6.25".
            fill(dialog, { { "2a-4,", "-6x.2 5" } });
            // A typed separator stays in sight, as in the main fields, for
            // the check to refuse; a rate takes either as its decimal point.
            QCOMPARE(shownRows(dialog), Rows({ { "24,", "6.25" } }));
        });
    QVERIFY(run.wasOpen);
}

void LoanSettingsWindowTest::clearResetsTheSettings()
{
    WindowDriver driver;
    driver.find<QComboBox>("cboFrequency")->setCurrentIndex(2);
    driver.find<QComboBox>("cboCompounding")->setCurrentIndex(2);
    DialogRun run([&] { driver.button("btnPrepayments")->click(); },
        [](SettingsDialog& dialog) {
            fill(dialog, { { "Once", "500", "24" } });
            // The single row is valid, so the button now counts one prepayment.
            clickOk(dialog);
        });
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments (1)…"));

    {
        // Clear asks once; answering No keeps the frequency and the plan.
        DialogAnswerer no(QMessageBox::No);
        driver.window.btnClear_Click();
        QCOMPARE(no.texts.size(), 1);
    }
    QCOMPARE(driver.find<QComboBox>("cboFrequency")->currentIndex(), 2);
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments (1)…"));

    {
        // Yes resets both choices to their first items and empties the plan, as the caption and
        // the reopened grid show.
        DialogAnswerer yes(QMessageBox::Yes);
        driver.window.btnClear_Click();
    }
    QCOMPARE(driver.find<QComboBox>("cboFrequency")->currentText(), QStringLiteral("Monthly"));
    QCOMPARE(driver.find<QComboBox>("cboCompounding")->currentText(),
        QStringLiteral("With each payment"));
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments…"));
    DialogRun look([&] { driver.button("btnPrepayments")->click(); },
        [](SettingsDialog& dialog) { QCOMPARE(shownRows(dialog), Rows()); });
    QVERIFY(look.wasOpen);
}

QTEST_MAIN(LoanSettingsWindowTest)
#include "loan_settings_window_test.moc"
