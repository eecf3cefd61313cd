// The Loan Overview of a 1200-payment schedule: opening it with both charts
// and the yearly totals built and drawn, and following a new Schedule while
// it is open (offscreen platform).

#include "overview/overview_window.h"

#include "schedule/loan_overview.h"
#include "schedule/schedule_command.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace std::chrono;

class OverviewBenchmark : public QObject {
    Q_OBJECT

private slots:
    void openOverview();
    void updateOverview();
    void overviewFigures();
};

namespace {

schedule::ScheduleResult scheduleOf(const char* extra)
{
    loan::LoanFields fields;
    fields.numberOfPayments = "1200";
    fields.interestRate = "7.5";
    fields.principal = "100000";
    fields.extra = extra;
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    schedule::ScheduleResult result;
    if (!schedule::runSchedule(fields, terms, {}, engine, 2027y / January / 31d, result).ok())
        qFatal("the loan does not schedule");
    return result;
}

// Lays out and paints every page of the window, the hidden tabs too.
void drawAll(overview::OverviewWindow& window)
{
    for (const char* name : { "chtBalance", "chtInterest", "mfgYearly" }) {
        auto* page = window.findChild<QWidget*>(name);
        page->resize(page->parentWidget()->size());
        (void)page->grab();
    }
}

} // namespace

void OverviewBenchmark::openOverview()
{
    const auto loan = schedule::overviewOf(scheduleOf("5"));
    QBENCHMARK
    {
        overview::OverviewWindow window;
        window.showLoan(loan);
        window.show();
        drawAll(window);
    }
}

void OverviewBenchmark::updateOverview()
{
    const auto first = schedule::overviewOf(scheduleOf("5"));
    const auto second = schedule::overviewOf(scheduleOf("50"));
    overview::OverviewWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool flip = false;
    QBENCHMARK
    {
        window.showLoan((flip = !flip) ? first : second);
        drawAll(window);
    }
}

void OverviewBenchmark::overviewFigures()
{
    const auto schedule = scheduleOf("5");
    QBENCHMARK
    {
        const auto loan = schedule::overviewOf(schedule);
        QVERIFY(loan);
    }
}

QTEST_MAIN(OverviewBenchmark)
#include "overview_benchmark.moc"
