// What the user sees of a loan's rhythm, rate steps and prepayment plan,
// through the real window: the schedule's rows, the payoff line, the Loan
// Overview and the printed pages (Save as PDF, read back as text).

#include "dialog_answerer.h"
#include "pdf_reading.h"
#include "settings_dialog_driver.h"
#include "window_driver.h"

#include "overview/loan_chart.h"
#include "overview/overview_window.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace settings_test;

namespace {

// Model column indexes in the schedule: Period 0, Date 1, Rate 2, Principal 3, Payment 4. Columns
// 7 and 9 are used below by number.
enum ScheduleColumn { Period, Date, Rate, Principal, Payment };

// Payment and extra are emptied, so the schedule is built from count, rate and principal alone.
// The start date is set directly on the picker.
void enterLoan(WindowDriver& driver, const QString& n, const QString& rate,
    const QString& principal, QDate start)
{
    driver.setText("txtNumberOfPayments", n);
    driver.setText("txtInterestRate", rate);
    driver.setText("txtPrincipal", principal);
    driver.setText("txtPaymentAmount", "");
    driver.setText("txtExtra", "");
    driver.find<QDateEdit>("dtpStartDate")->setDate(start);
}

// Any notice while scheduling fails the test, with the notice texts as the message.
void clickSchedule(WindowDriver& driver)
{
    DialogAnswerer notices;
    driver.button("btnSchedule")->click();
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));
}

// DialogRun clicks the button that opens the settings dialog, then fills it with the rows. clickOk
// must return no error messages, and wasOpen shows the dialog actually appeared.
void addRows(WindowDriver& driver, const char* opener, const Rows& rows)
{
    DialogRun run([&] { driver.button(opener)->click(); },
        [&](SettingsDialog& dialog) {
            fill(dialog, rows);
            QCOMPARE(clickOk(dialog), QStringList());
        });
    QVERIFY(run.wasOpen);
}

// Reads the cell's display text, with its currency sign and separators, as the user sees it.
QString cell(WindowDriver& driver, int row, int column)
{
    const QAbstractItemModel* model = driver.find<QTableView>("mfgSchedule")->model();
    return model->index(row, column).data().toString();
}

QString payoffLine(WindowDriver& driver)
{
    return driver.find<QLabel>("lblPayoff")->text();
}

// The printed pages' text as one line, however the page wrapped it.
QString printedText(WindowDriver& driver)
{
    // The temporary folder and the PDF are removed on return, after the text has been read.
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    // The save dialog is replaced by a lambda that returns the temporary path, so no file dialog
    // opens.
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest&) { return path; });
    DialogAnswerer notices;
    driver.find<QAction>("mnuSavePdf")->trigger();
    // A notice during printing is returned as the text itself, so the failed contains check shows
    // it in its message.
    if (!notices.texts.isEmpty())
        return notices.texts.join('\n');
    const auto pages = print_test::pdfTextPages(path, print_test::TextOrder::Drawn);
    // The pages are joined and simplified, so a line the page wrapped reads as one. Without
    // pdftotext a placeholder comes back, and every contains check fails with that message.
    return pages ? pages->join(' ').simplified() : QStringLiteral("(no pdftotext)");
}

overview::OverviewWindow* openOverview(WindowDriver& driver)
{
    driver.find<QAction>("mnuOverview")->trigger();
    auto* window = driver.find<overview::OverviewWindow>("frmOverview");
    // Ends the whole run if the overview never shows, since the chart checks need it on screen.
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the overview did not show");
    return window;
}

// Collects only the chart's visible series of the requested type; hidden series are skipped.
template <typename Series> QList<Series*> seriesOf(QChartView* view)
{
    QList<Series*> found;
    for (QAbstractSeries* series : view->chart()->series())
        if (auto* typed = qobject_cast<Series*>(series); typed && typed->isVisible())
            found << typed;
    return found;
}

} // namespace

class LoanDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void biweeklyCanadianLoan();
    void rateSteps();
    void prepaymentPlan();
};

// 200,000 at 7.5 % compounded semi-annually, paid every two weeks over 15
// years: the published 848.30, the rhythm named on the line and the pages.
void LoanDisplayTest::biweeklyCanadianLoan()
{
    WindowDriver driver;
    // 390 payments are 15 years of 26 payments every two weeks.
    enterLoan(driver, "390", "7.5", "200000", QDate(2027, 1, 15));
    // Index 2 gives the biweekly frequency and index 2 the semi-annual compounding, as the payoff
    // line checks.
    driver.find<QComboBox>("cboFrequency")->setCurrentIndex(2);
    driver.find<QComboBox>("cboCompounding")->setCurrentIndex(2);
    clickSchedule(driver);

    // One row per payment.
    QCOMPARE(driver.find<QTableView>("mfgSchedule")->model()->rowCount(), 390);
    QCOMPARE(cell(driver, 0, Payment), QStringLiteral("$848.30"));
    // Fourteen days after the 1/15/2027 start.
    QCOMPARE(cell(driver, 1, Date), QStringLiteral("1/29/2027"));
    const QString line = payoffLine(driver);
    QVERIFY2(line.startsWith("Payments: Biweekly · Compounding: Semi-annually · Paid off "),
        qPrintable(line));
    QVERIFY2(line.contains("with payment 390 of 390"), qPrintable(line));
    // Nothing changes along the way and nothing is prepaid.
    QVERIFY(!line.contains("from payment") && !line.contains("prepaid"));

    const QString printed = printedText(driver);
    QVERIFY2(printed.contains("Payments: Biweekly · Compounding: Semi-annually · Paid off"),
        qPrintable(printed));

    // Monthly payments compounded otherwise name the compounding alone.
    driver.find<QComboBox>("cboFrequency")->setCurrentIndex(0);
    clickSchedule(driver);
    QVERIFY2(payoffLine(driver).startsWith("Compounding: Semi-annually · Paid off "),
        qPrintable(payoffLine(driver)));
    QCOMPARE(driver.find<QTableView>("mfgSchedule")->model()->rowCount(), 390);

    {
        // The answerer confirms the Clear button's question with Yes.
        DialogAnswerer yes(QMessageBox::Yes);
        driver.button("btnClear")->click();
    }
    // Clear puts both combo boxes back to their first entries.
    QCOMPARE(driver.find<QComboBox>("cboFrequency")->currentIndex(), 0);
    QCOMPARE(driver.find<QComboBox>("cboCompounding")->currentIndex(), 0);
    enterLoan(driver, "390", "7.5", "200000", QDate(2027, 1, 15));
    clickSchedule(driver);
    QVERIFY2(payoffLine(driver).startsWith("Paid off "), qPrintable(payoffLine(driver)));
}

// 225,000 at 3 % with steps to 5 % at payment 61 and 6 % at 73: each row's
// rate, the payment recalculated at each step, the line naming both, the
// overview marking them and the pages carrying the line.
void LoanDisplayTest::rateSteps()
{
    WindowDriver driver;
    enterLoan(driver, "360", "3", "225000", QDate(2027, 1, 31));
    addRows(driver, "btnRateChanges", { { "61", "5" }, { "73", "6" } });
    // The button's label counts the rows the dialog holds.
    QCOMPARE(driver.button("btnRateChanges")->text(), QStringLiteral("Rate Changes (2)…"));
    clickSchedule(driver);

    // Rows are zero-based: row 60 is payment 61 and row 72 is payment 73. The rate holds until
    // each step and changes exactly there.
    QCOMPARE(cell(driver, 59, Rate), cell(driver, 0, Rate));
    QVERIFY(cell(driver, 60, Rate) != cell(driver, 59, Rate));
    QCOMPARE(cell(driver, 71, Rate), cell(driver, 60, Rate));
    QVERIFY(cell(driver, 72, Rate) != cell(driver, 71, Rate));
    QCOMPARE(cell(driver, 0, Payment), QStringLiteral("$948.61"));
    QCOMPARE(cell(driver, 59, Payment), QStringLiteral("$948.61"));
    QVERIFY(cell(driver, 60, Payment) != cell(driver, 59, Payment));
    // Turns text such as "$1,096.89" into a number by dropping the dollar sign and the commas.
    const auto money = [&](int row, int column) {
        return QString(cell(driver, row, column)).remove('$').remove(',').toDouble();
    };
    // The payment rises by 115.75 at the 6 % step. Comparing rounded cents avoids an exact
    // floating-point comparison.
    QCOMPARE(qRound((money(72, Payment) - money(71, Payment)) * 100), 11575);

    // The expected text is built from the schedule's own dates and payments at rows 60 and 72, so
    // the line must agree with the table.
    const QString changes = QStringLiteral(
        "payment $948.61, from payment 61 (%1) 5.00% %2, from payment 73 (%3) 6.00% %4")
                                .arg(cell(driver, 60, Date), cell(driver, 60, Payment),
                                    cell(driver, 72, Date), cell(driver, 72, Payment));
    // The changes part follows a " · " separator on the payoff line.
    QVERIFY2(payoffLine(driver).contains(" · " + changes), qPrintable(payoffLine(driver)));
    QVERIFY2(printedText(driver).contains(changes), qPrintable(changes));

    overview::OverviewWindow* overview = openOverview(driver);
    auto* balance = overview->findChild<QChartView*>("chtBalance");
    const QList<QScatterSeries*> markers = seriesOf<QScatterSeries>(balance);
    const auto steps = std::find_if(markers.begin(), markers.end(),
        [](QScatterSeries* series) { return series->name() == "Rate changes"; });
    QVERIFY(steps != markers.end());
    QCOMPARE((*steps)->count(), 2);
    // On the balance line, where the rows before the steps left it.
    QCOMPARE((*steps)->at(0).y(), money(59, Principal));
    // The interest chart marks no steps.
    const QList<QScatterSeries*> interestMarkers
        = seriesOf<QScatterSeries>(overview->findChild<QChartView*>("chtInterest"));
    QVERIFY(std::none_of(interestMarkers.begin(), interestMarkers.end(),
        [](QScatterSeries* series) { return series->name() == "Rate changes"; }));

    auto* table = overview->findChild<QTableWidget*>("mfgRateSteps");
    // Tab index 2 holds the rate step list, which is visible only while that tab is selected.
    overview->findChild<QTabWidget*>("tabOverview")->setCurrentIndex(2);
    QVERIFY(table->isVisible());
    QCOMPARE(overview->findChild<QLabel*>("lblRateSteps")->text(),
        QStringLiteral("Balance when the rate changes"));
    QCOMPARE(table->rowCount(), 2);
    // Columns: payment number, date, new rate and the balance from the row before the step.
    const QStringList first { table->item(0, 0)->text(), table->item(0, 1)->text(),
        table->item(0, 2)->text(), table->item(0, 3)->text() };
    QCOMPARE(
        first, QStringList({ "61", cell(driver, 60, Date), "5.00%", cell(driver, 59, Principal) }));
    QCOMPARE(table->item(1, 3)->text(), cell(driver, 71, Principal));

    // A loan without steps hides the list.
    {
        DialogAnswerer yes(QMessageBox::Yes);
        driver.button("btnClear")->click();
    }
    enterLoan(driver, "360", "3", "225000", QDate(2027, 1, 31));
    clickSchedule(driver);
    // The same overview and table are reused. Scheduling a loan without steps must hide the table
    // that showed two rows before.
    QVERIFY(!table->isVisible());
    QVERIFY(!payoffLine(driver).contains("from payment"));
}

// 100,000 at 7.5 % with 1,000 every year from payment 12, 5,000 once at 60
// and 100 every payment from 13 to 120: repaid after 204 payments.
void LoanDisplayTest::prepaymentPlan()
{
    WindowDriver driver;
    enterLoan(driver, "360", "7.5", "100000", QDate(2027, 1, 31));
    // Each row gives a kind, an amount and a first payment; the "Every payment" row also gives a
    // last payment.
    addRows(driver, "btnPrepayments",
        { { "Every year", "1000", "12" }, { "Once", "5000", "60" },
            { "Every payment", "100", "13", "120" } });
    QCOMPARE(driver.button("btnPrepayments")->text(), QStringLiteral("Prepayments (3)…"));
    clickSchedule(driver);

    // Column 9 of row 203, the 204th and last payment, holds the prepaid sum the payoff line
    // repeats. Column 7 holds the total interest.
    QCOMPARE(cell(driver, 203, 9), QStringLiteral("$31,800.00"));
    QCOMPARE(cell(driver, 203, 7), QStringLiteral("$73,770.38"));
    // 360 − 204 = 156 payments saved.
    QCOMPARE(driver.text("txtPaymentsSaved"), QStringLiteral("156"));
    const QString line = payoffLine(driver);
    QVERIFY2(
        line.startsWith(
            QStringLiteral("Paid off %1 with payment 204 of 360 · ").arg(cell(driver, 203, Date))),
        qPrintable(line));
    QVERIFY2(line.contains("total interest $73,770.38"), qPrintable(line));
    // Compared with the same loan without the plan: all 360 payments.
    QVERIFY2(line.contains(" · prepaid $31,800.00 · without the extra: " + cell(driver, 359, Date)
                 + ", total interest "),
        qPrintable(line));
    QVERIFY2(
        printedText(driver).contains("prepaid $31,800.00 · without the extra:"), qPrintable(line));

    overview::OverviewWindow* overview = openOverview(driver);
    const QList<QLineSeries*> lines
        = seriesOf<QLineSeries>(overview->findChild<QChartView*>("chtBalance"));
    // Two visible lines: the loan with the plan and the loan without it.
    QCOMPARE(lines.size(), 2);
    // Each with the principal before the first payment.
    QCOMPARE(lines[0]->count(), 205);
    QCOMPARE(lines[1]->count(), 361);
    // isVisibleTo checks the table is hidden in itself, whichever tab is selected.
    QVERIFY(!overview->findChild<QTableWidget*>("mfgRateSteps")->isVisibleTo(overview));
}

QTEST_MAIN(LoanDisplayTest)
#include "loan_display_test.moc"
