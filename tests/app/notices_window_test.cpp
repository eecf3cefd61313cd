// Every command ends with a result or a notice, and a notice helps: errors
// wear the warning icon, a request the information icon, and the focus then
// goes to the field or button at fault. A result that greys Schedule says
// why in the status bar.

#include "dialog_answerer.h"
#include "window_driver.h"

#include <QStatusBar>
#include <QTest>

// Drives the main window through commands that fail or are refused, and checks the single notice
// each one raises: its text, its icon, and which widget holds the focus afterwards. The
// data-driven slot fills the five input fields from one row and puts the focus on the command's
// button, as a click would. It then presses the button with a DialogAnswerer in scope to collect
// the notice. A second slot checks that the status bar explains why Schedule is disabled when the
// payment count comes out fractional, and that a whole count or Clear removes that explanation.
class NoticesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the default locale to US English, so the notice texts and formatted figures compared
    // below do not depend on the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void noticeIconAndFocus_data();
    void noticeIconAndFocus();
    void statusBarSaysWhyScheduleIsGreyed();
};

namespace {

// Object names of the input fields in the order each row's input list uses: count, rate,
// principal, payment, extra. The loop fills field i from input[i].
const QStringList FieldNames { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
    "txtPaymentAmount", "txtExtra" };

} // namespace

void NoticesWindowTest::noticeIconAndFocus_data()
{
    // Each row gives the command button to press, the five field texts, the expected notice text,
    // its icon, and the object name of the widget that should hold the focus after the notice.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("focus");

    const auto warning = QMessageBox::Warning;
    QTest::newRow("count: the payment does not cover the interest")
        << "btnNumberOfPayments" << QStringList { "", "5", "1000", "1", "" }
        << "Payment Amount does not cover the interest: no number of payments repays the loan."
        << warning << "txtPaymentAmount";
    QTest::newRow("count without a payment")
        << "btnNumberOfPayments" << QStringList { "", "7.5", "100000", "", "" }
        << "Number of Payments cannot be calculated without Payment Amount and Principal."
        << warning << "txtPaymentAmount";
    // 1201 is one over the 1200-payment limit that the notice names, so the payment solve is
    // refused and the count field takes the focus.
    QTest::newRow("payment over 1201 payments names the limit")
        << "btnPaymentAmount" << QStringList { "1201", "6.5", "250000", "", "" }
        << "Number of Payments is too large: at most 1200 payments." << warning
        << "txtNumberOfPayments";
    // A count of 40000 is past both 1200 and the 32767 that a signed 16-bit value holds. The
    // principal solve reports it with the same notice as the row above.
    QTest::newRow("count beyond 16 bits names the same limit")
        << "btnPrincipal" << QStringList { "40000", "6.5", "", "1000", "" }
        << "Number of Payments is too large: at most 1200 payments." << warning
        << "txtNumberOfPayments";
    QTest::newRow("unreadable principal")
        << "btnPaymentAmount" << QStringList { "12", "5", "1.2.3", "", "" }
        << "Principal is not a valid number." << warning << "txtPrincipal";
    QTest::newRow("unreadable extra on Schedule")
        << "btnSchedule" << QStringList { "360", "7.5", "100000", "", "1.2.3" }
        << "Extra Principal is not a valid number." << warning << "txtExtra";
    // The two rate rows differ only in which of Principal and Payment Amount is blank, and the
    // focus goes to that blank field.
    QTest::newRow("rate without a principal")
        << "btnInterestRate" << QStringList { "360", "", "", "699.21", "" }
        << "Principal and Payment Amount Required." << warning << "txtPrincipal";
    QTest::newRow("rate without a payment")
        << "btnInterestRate" << QStringList { "360", "", "100000", "", "" }
        << "Principal and Payment Amount Required." << warning << "txtPaymentAmount";
    // The only row with the information icon: printing with no schedule is a request, not an
    // error, and it sends the focus to Schedule.
    QTest::newRow("print before a schedule is information")
        << "btnPrint" << QStringList { "", "", "", "", "" }
        << "You must create a schedule before printing." << QMessageBox::Information
        << "btnSchedule";
}

void NoticesWindowTest::noticeIconAndFocus()
{
    QFETCH(QString, button);
    QFETCH(QStringList, input);

    WindowDriver driver;
    for (int i = 0; i < FieldNames.size(); ++i)
        driver.setText(FieldNames[i], input[i]);
    // The focus starts on the command, as after a click on it.
    driver.button(button)->setFocus();

    // Created before the click so it is in place when the notice opens. Its texts and icons lists
    // collect what was shown.
    DialogAnswerer answerer;
    driver.button(button)->click();

    // Exactly one notice is allowed: a second dialog, or none at all, fails the row.
    QCOMPARE(answerer.texts.size(), 1);
    QTEST(answerer.texts.value(0), "notice");
    QCOMPARE(answerer.icons.size(), 1);
    QTEST(answerer.icons.front(), "icon");
    // Checked first so that a null focus widget fails the row instead of being dereferenced on the
    // next line.
    QVERIFY(driver.window.focusWidget());
    QTEST(driver.window.focusWidget()->objectName(), "focus");
}

void NoticesWindowTest::statusBarSaysWhyScheduleIsGreyed()
{
    WindowDriver driver;
    QStatusBar* status = driver.window.statusBar();
    const QString why = "Schedule needs a whole number of payments.";

    // At 12 %, a principal of 10000 paid at 1000 a time needs 10.56 payments. That is a fraction,
    // so Schedule is disabled and the status bar gives the reason.
    driver.setText("txtInterestRate", "12");
    driver.setText("txtPrincipal", "10000");
    driver.setText("txtPaymentAmount", "1000");
    driver.button("btnNumberOfPayments")->click();
    QCOMPARE(driver.text("txtNumberOfPayments"), "10.56");
    QVERIFY(!driver.button("btnSchedule")->isEnabled());
    QCOMPARE(status->currentMessage(), why);

    // A whole count enables Schedule and takes the words away.
    driver.setText("txtPaymentAmount", "332.15");
    driver.setText("txtNumberOfPayments", "");
    driver.button("btnNumberOfPayments")->click();
    // A payment of 332.15 yields a whole count instead, which enables Schedule and leaves the
    // status bar empty.
    QVERIFY(driver.button("btnSchedule")->isEnabled());
    QCOMPARE(status->currentMessage(), QString());

    // So does Clear.
    driver.setText("txtPaymentAmount", "1000");
    // Going back to a payment of 1000 brings back the fractional count and the message, so Clear
    // has something to remove.
    driver.button("btnNumberOfPayments")->click();
    QCOMPARE(status->currentMessage(), why);
    {
        // Answers Clear's confirmation with Yes. The enclosing braces end the answerer right after
        // the click.
        DialogAnswerer yes(QMessageBox::Yes);
        driver.button("btnClear")->click();
    }
    QVERIFY(driver.button("btnSchedule")->isEnabled());
    QCOMPARE(status->currentMessage(), QString());
}

QTEST_MAIN(NoticesWindowTest)
#include "notices_window_test.moc"
