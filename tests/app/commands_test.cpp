// Every command through the real window: field texts in, a click, field texts
// and the notice out.

#include "dialog_answerer.h"
#include "window_driver.h"

#include <QTest>

// Runs each of the window's calculate commands as a data-driven test. command_data lists one row
// per case: the button to click, the five field texts typed in, the five texts expected
// afterwards, the warning text expected (empty for none) and whether Schedule should end up
// enabled. command then builds a fresh window for that row, fills the fields in FieldNames order
// and clicks the button. Afterwards it reads the fields back in the same order and compares them,
// together with any message box the click opened and the Schedule button's state.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void command_data();
    void command();
};

namespace {

// Input texts, then the expected texts after the command, in this order:
// number of payments, interest rate, principal, payment amount, balloon.
const QStringList FieldNames { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
    "txtPaymentAmount", "txtBalloon" };

} // namespace

// Each row's input and expected lists must hold exactly five entries, indexed like FieldNames;
// command indexes input[i] up to FieldNames.size() without a bounds check.
void CommandsTest::command_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("scheduleEnabled");

    // An empty notice means the row expects no message box at all.
    const QString none;
    // The Schedule button is expected enabled unless a row passes false; only the count rows pass
    // the flag.
    auto row = [](const char* name, const char* button, QStringList in, QStringList out,
                   const QString& notice, bool enabled = true) {
        QTest::newRow(name) << QString(button) << in << out << notice << enabled;
    };

    // The balloon input "9" comes back empty, so computing the payment clears a stale balloon, and
    // the principal comes back formatted to two decimals.
    row("payment 100000 at 7.5 over 360", "btnPaymentAmount", { "360", "7.5", "100000", "", "9" },
        { "360", "7.5", "100000.00", "699.21", "" }, none);
    // On a rejected input, every field keeps the text as typed, unformatted, and the payment stays
    // empty.
    row("payment with 1201 payments", "btnPaymentAmount", { "1201", "6.5", "250000", "", "" },
        { "1201", "6.5", "250000", "", "" },
        "Number of Payments is too large: at most 1200 payments.");
    // Empty inputs come back as "0", so the fields are rewritten before the count check rejects
    // them.
    row("payment with every field empty", "btnPaymentAmount", { "", "", "", "", "" },
        { "0", "0", "0", "", "" }, "Number of Payments cannot be less than two.");
    // The expected payment 100.00 is 1200 / 12: the principal spread evenly over the payments,
    // with no interest added.
    row("payment at a pasted rate of -5", "btnPaymentAmount", { "12", "-5", "1200", "", "" },
        { "12", "-5", "1200.00", "100.00", "" }, none);
    // Unlike the valid rows, the principal is not reformatted here, because the command stops at
    // the unreadable text.
    row("payment with unreadable principal", "btnPaymentAmount", { "12", "5", "1.2.3", "", "" },
        { "12", "5", "1.2.3", "", "" }, "Principal is not a valid number.");

    row("principal 699.21 at 7.5 over 360", "btnPrincipal", { "360", "7.5", "", "699.21", "1" },
        { "360", "7.5", "99999.36", "699.21", "" }, none);
    row("principal 1000 at 12 over 11", "btnPrincipal", { "11", "12", "", "1000", "" },
        { "11", "12", "10367.63", "1000.00", "" }, none);
    // A fractional count of payments is accepted when solving for the principal.
    row("principal over 10.56 payments", "btnPrincipal", { "10.56", "12", "", "1000", "" },
        { "10.56", "12", "9974.34", "1000.00", "" }, none);

    row("count for 30 years", "btnNumberOfPayments", { "", "7.5", "100000", "699.21", "" },
        { "360", "7.5", "100000.00", "699.21", "" }, none, true);
    // A count with a fraction, such as 10.56, leaves Schedule disabled; whole counts such as 36
    // and 360 leave it enabled.
    row("count 10.56 disables Schedule", "btnNumberOfPayments", { "", "12", "10000", "1000", "" },
        { "10.56", "12", "10000.00", "1000.00", "" }, none, false);
    // A payment larger than the principal plus one month's interest gives a count below one.
    row("count 0.96", "btnNumberOfPayments", { "", "12", "10000", "10100", "" },
        { "0.96", "12", "10000.00", "10100.00", "" }, none, false);
    row("count 12.12", "btnNumberOfPayments", { "", "6", "1000", "85", "" },
        { "12.12", "6", "1000.00", "85.00", "" }, none, false);
    row("count 36 enables Schedule", "btnNumberOfPayments", { "", "12", "10000", "332.15", "" },
        { "36", "12", "10000.00", "332.15", "" }, none, true);

    row("rate 7.5", "btnInterestRate", { "360", "", "100000", "699.21", "5" },
        { "360", "7.5", "100000.00", "699.21", "" }, none);
    row("rate 12.001", "btnInterestRate", { "36", "", "10000", "332.15", "" },
        { "36", "12.001", "10000.00", "332.15", "" }, none);
    row("rate 35.074", "btnInterestRate", { "12", "", "1000", "100", "" },
        { "12", "35.074", "1000.00", "100.00", "" }, none);

    row("balloon 6.39", "btnBalloon", { "360", "7.5", "100000", "699.21", "" },
        { "360", "7.5", "100000.00", "699.21", "6.39" }, none);
    // One cent more per payment than the row above turns the small positive balloon into a
    // negative one, an overpayment.
    row("balloon -7.17", "btnBalloon", { "360", "7.5", "100000", "699.22", "" },
        { "360", "7.5", "100000.00", "699.22", "-7.17" }, none);
    row("balloon after five years", "btnBalloon", { "60", "7.5", "100000", "699.21", "" },
        { "60", "7.5", "100000.00", "699.21", "94617.80" }, none);
    // With no payment the balance only compounds: 10000 × 1.01^12 = 11268.25.
    row("balloon with no payment", "btnBalloon", { "12", "12", "10000", "0", "" },
        { "12", "12", "10000.00", "0.00", "11268.25" }, none);
    // Compounding without rounding, 25 × 1.005² = 25.2506, would round to 25.25. The expected
    // 25.26 matches rounding the first month's 25.125 up to 25.13, then 25.13 × 1.005 = 25.2557.
    row("balloon charges half cents", "btnBalloon", { "2", "6", "25", "0", "" },
        { "2", "6", "25.00", "0.00", "25.26" }, none);
    // Payments that more than cover the loan show as a negative balloon.
    row("balloon overpaid", "btnBalloon", { "12", "6", "1000", "100", "" },
        { "12", "6", "1000.00", "100.00", "-171.89" }, none);
}

void CommandsTest::command()
{
    QFETCH(QString, button);
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QFETCH(QString, notice);
    QFETCH(bool, scheduleEnabled);

    // A new window per row, so no field or button state carries over from the previous case.
    WindowDriver driver;
    for (int i = 0; i < FieldNames.size(); ++i)
        driver.setText(FieldNames[i], input[i]);

    // Created before the click so that its timer is already running while the command's modal
    // message box blocks inside mouseClick.
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button(button), Qt::LeftButton);

    QStringList actual;
    for (const QString& name : FieldNames)
        actual << driver.text(name);
    QCOMPARE(actual, expected);
    // At most one message box per command is expected: none when the notice is empty, else exactly
    // that text.
    QCOMPARE(answerer.texts, notice.isEmpty() ? QStringList() : QStringList { notice });
    // Icon and title are checked only when a box was expected; otherwise the lists are empty and
    // the texts comparison has already covered it.
    if (!notice.isEmpty()) {
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon> { QMessageBox::Warning });
        QCOMPARE(answerer.titles, QStringList { "Quorvane Amortization Calculator" });
    }
    // Checked on every row, so a failed command must also leave Schedule in the expected state.
    QCOMPARE(driver.button("btnSchedule")->isEnabled(), scheduleEnabled);
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
