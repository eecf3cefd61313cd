// Results never look current when they are not: after a Schedule, a change
// to a field, the start date or a setting dims the grid and the Loan
// Overview's charts and turns the payoff line into a request to schedule
// again, until the next Schedule or Clear. Copy still gives the schedule as
// it was built.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "edge/dimmed.h"
#include "overview/overview_window.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTest>

// Schedules a loan that pays off early, makes one change named by a data row, and checks whether
// the schedule is marked out of date. The mark has three signs: the grid's viewport dimmed, the
// Loan Overview's balance chart dimmed, and the payoff label replaced by the out-of-date line.
// Each row then presses Schedule to confirm that the mark goes away, marks the schedule again by
// typing, and checks that Clear removes both schedule and mark and that typing with no schedule
// marks nothing. markOf reads all three signs at once, and answerSettings opens a settings dialog
// and accepts or rejects it. A separate slot checks that Copy still yields the schedule as built
// after a change dims it.
class OutOfDateTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale so that formatted text read from the window is the same on every
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void markFollowsTheLoan_data();
    void markFollowsTheLoan();
    void copyGivesTheScheduleAsBuilt();
};

namespace {

// The text the payoff label shows while the schedule is out of date. markOf compares against it
// exactly.
const QString OutOfDateLine
    = "The schedule shows the loan before your changes. Press Schedule to update it.";

// The three signs of an out-of-date schedule, read together so each row can require that all of
// them agree.
struct Mark {
    bool dimmed;
    bool chartsDimmed;
    bool outOfDateLine;
};

Mark markOf(WindowDriver& driver)
{
    // The overview is looked up by object name, and markFollowsTheLoan triggers mnuOverview first
    // so that there is one to find. The balance chart stands for the overview's charts.
    auto* overview = driver.find<overview::OverviewWindow>("frmOverview");
    return { isDimmed(*driver.find<QTableView>("mfgSchedule")->viewport()),
        isDimmed(*overview->findChild<QChartView*>("chtBalance")),
        driver.find<QLabel>("lblPayoff")->text() == OutOfDateLine };
}

// Answers the settings dialog a button opens with OK or Cancel.
void answerSettings(WindowDriver& driver, const char* button, bool ok)
{
    DialogAnswerer answerer;
    // The handler casts the modal widget to QDialog and closes it with accept for OK or reject for
    // Cancel.
    answerer.expect([ok](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ok ? dialog->accept() : dialog->reject();
    });
    driver.button(button)->click();
    // Exactly one modal must be answered: the button has to open the settings dialog and nothing
    // else.
    QCOMPARE(answerer.answered, 1);
}

} // namespace

void OutOfDateTest::markFollowsTheLoan_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("marked");

    QTest::newRow("Principal typed") << "type principal" << true;
    QTest::newRow("Number of Payments typed") << "type count" << true;
    QTest::newRow("Extra Principal typed") << "type extra" << true;
    // As its row name says, 100000.00 is the scheduled principal written another way. The value is
    // unchanged, so no mark may appear.
    QTest::newRow("the same figure in another form") << "reform principal" << false;
    QTest::newRow("start date") << "date" << true;
    QTest::newRow("Payments") << "frequency" << true;
    QTest::newRow("Compounding") << "compounding" << true;
    QTest::newRow("Rate Changes with OK") << "rate changes ok" << true;
    // A cancelled dialog changes no setting, so the schedule stays current.
    QTest::newRow("Rate Changes cancelled") << "rate changes cancel" << false;
    QTest::newRow("Prepayments with OK") << "prepayments ok" << true;
    QTest::newRow("Principal solved to a new figure") << "solve principal" << true;
    // Solving the balloon changes no field of the loan, as the row name states, so nothing is
    // marked.
    QTest::newRow("Balloon solved: no field of the loan changes") << "solve balloon" << false;
}

void OutOfDateTest::markFollowsTheLoan()
{
    QFETCH(QString, change);
    QFETCH(bool, marked);

    WindowDriver driver;
    // Opened before scheduling so that markOf can read the overview's chart.
    driver.find<QAction>("mnuOverview")->trigger();
    driver.scheduleEarlyPayoffLoan();
    // Before any change the schedule is current: its payoff line starts with "Paid off" and the
    // grid is not dimmed.
    const QString payoffLine = driver.find<QLabel>("lblPayoff")->text();
    QVERIFY(payoffLine.startsWith("Paid off"));
    QCOMPARE(markOf(driver).dimmed, false);

    if (change == "type principal") {
        // selectAll followed by keyClicks replaces the text through real key events, the way a
        // user types over it.
        driver.field("txtPrincipal")->selectAll();
        QTest::keyClicks(driver.field("txtPrincipal"), "90000");
    } else if (change == "type count") {
        driver.field("txtNumberOfPayments")->selectAll();
        QTest::keyClicks(driver.field("txtNumberOfPayments"), "240");
    } else if (change == "type extra") {
        // Key_End moves the cursor past the existing text, so the 5 is appended rather than
        // replacing it.
        QTest::keyClick(driver.field("txtExtra"), Qt::Key_End);
        QTest::keyClicks(driver.field("txtExtra"), "5");
    } else if (change == "reform principal") {
        driver.setText("txtPrincipal", "100000.00");
    } else if (change == "date") {
        driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 2, 28));
    } else if (change == "frequency") {
        driver.find<QComboBox>("cboFrequency")->setCurrentIndex(2);
    } else if (change == "compounding") {
        driver.find<QComboBox>("cboCompounding")->setCurrentIndex(2);
    } else if (change == "rate changes ok") {
        answerSettings(driver, "btnRateChanges", true);
    } else if (change == "rate changes cancel") {
        answerSettings(driver, "btnRateChanges", false);
    } else if (change == "prepayments ok") {
        answerSettings(driver, "btnPrepayments", true);
    } else if (change == "solve principal") {
        // From 360 payments of $699.21 at 7.5 % the principal is $99,999.36.
        driver.button("btnPrincipal")->click();
    } else if (change == "solve balloon") {
        driver.button("btnBalloon")->click();
    } else {
        // An unknown change name fails the row rather than letting it pass with no change made.
        QFAIL("unknown change");
    }

    const Mark mark = markOf(driver);
    // All three signs must match the expected mark together; none may appear on its own.
    QCOMPARE(mark.dimmed, marked);
    QCOMPARE(mark.chartsDimmed, marked);
    QCOMPARE(mark.outOfDateLine, marked);
    // An unmarked schedule keeps a payoff line rather than leaving the label blank.
    if (!marked)
        QCOMPARE(driver.find<QLabel>("lblPayoff")->text().isEmpty(), false);

    // The next Schedule shows a current schedule again.
    {
        // Kept in scope across the click, so any notice Schedule raises is answered instead of
        // left waiting.
        DialogAnswerer answerer;
        driver.button("btnSchedule")->click();
    }
    QCOMPARE(markOf(driver).dimmed, false);
    QCOMPARE(markOf(driver).chartsDimmed, false);
    // The payoff line again, naming the rhythm first when it is not monthly.
    QVERIFY(driver.find<QLabel>("lblPayoff")->text().contains("Paid off"));

    // Clear takes a marked schedule away with its mark.
    driver.setText("txtPrincipal", "80000");
    // Typing into a field after the fresh schedule marks it again, which gives Clear a marked
    // schedule to remove.
    QCOMPARE(markOf(driver).dimmed, true);
    {
        DialogAnswerer yes(QMessageBox::Yes);
        driver.button("btnClear")->click();
    }
    QCOMPARE(markOf(driver).dimmed, false);
    QCOMPARE(markOf(driver).chartsDimmed, false);
    QVERIFY(driver.find<QLabel>("lblPayoff")->text().isEmpty());
    // With no schedule there is nothing to mark.
    driver.setText("txtPrincipal", "70000");
    // With the schedule cleared, a typed change dims nothing and the payoff label stays empty.
    QCOMPARE(markOf(driver).dimmed, false);
    QVERIFY(driver.find<QLabel>("lblPayoff")->text().isEmpty());
}

void OutOfDateTest::copyGivesTheScheduleAsBuilt()
{
    WindowDriver driver;
    driver.scheduleEarlyPayoffLoan();
    // Select All followed by Copy takes the whole grid. Its text is kept as the schedule as built.
    driver.find<QAction>("mnuSelectAll")->trigger();
    driver.find<QAction>("mnuCopy")->trigger();
    const QString asBuilt = QApplication::clipboard()->text();
    QVERIFY(!asBuilt.isEmpty());

    driver.setText("txtPrincipal", "50000");
    QVERIFY(isDimmed(*driver.find<QTableView>("mfgSchedule")->viewport()));
    // Cleared first, so the comparison cannot pass on text left over from the first copy.
    QApplication::clipboard()->clear();
    driver.find<QAction>("mnuSelectAll")->trigger();
    driver.find<QAction>("mnuCopy")->trigger();
    // The grid is dimmed but still holds the old rows, and Copy gives them unchanged.
    QCOMPARE(QApplication::clipboard()->text(), asBuilt);
}

QTEST_MAIN(OutOfDateTest)
#include "out_of_date_test.moc"
