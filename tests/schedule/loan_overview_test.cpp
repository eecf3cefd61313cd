// The loan at a glance: the payoff facts with and without extra principal,
// the last paid row whatever the rows after it read, and yearly totals that
// add up to the schedule's running totals to the cent.

#include "schedule/loan_overview.h"
#include "schedule/schedule_command.h"

#include <QtTest>

using namespace std::chrono;
using schedule::LoanOverview;
using schedule::ScheduleResult;
using schedule::ScheduleRow;

Q_DECLARE_METATYPE(year_month_day)

namespace {

// Builds the loan from its four text fields and runs the Schedule command with fresh terms and
// engine. Any failing Outcome ends the whole test run through qFatal, so callers can index the
// rows without checking. Only the ScheduleResult outlives the call; the engine and terms are
// dropped.
ScheduleResult scheduleOf(std::string n, std::string rate, std::string principal, std::string extra,
    year_month_day start, const loan::LoanSettings& settings = {})
{
    loan::LoanFields fields;
    fields.numberOfPayments = std::move(n);
    fields.interestRate = std::move(rate);
    fields.principal = std::move(principal);
    fields.extra = std::move(extra);
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    ScheduleResult result;
    if (!schedule::runSchedule(fields, terms, settings, engine, start, result).ok())
        qFatal("the test loan does not schedule");
    return result;
}

// The rows after the payoff as an engine may also report them: every figure
// zero, the final running totals too (the engine keeps those).
void zeroRowsAfterPayoff(std::vector<ScheduleRow>& rows)
{
    // Rows before the payoff are left alone; only rows flagged afterPayoff are rebuilt.
    for (ScheduleRow& row : rows) {
        if (row.afterPayoff) {
            const std::chrono::year_month_day date = row.date;
            // Rebuilding from a designated initializer gives every member other than period, date
            // and afterPayoff its default. So the running totals go too, and isZero() holds
            // afterwards, as payoffFacts checks.
            row = ScheduleRow { .period = row.period, .date = date, .afterPayoff = true };
        }
    }
}

} // namespace

class LoanOverviewTest : public QObject {
    Q_OBJECT

private slots:
    void payoffFacts_data();
    void payoffFacts();
    void withoutExtrasKeepsTheLoansChanges();
    void rateStepsUpToThePayoff();
    void lastPaidRowWhateverFollows();
    void yearlyTotalsAddUp_data();
    void yearlyTotalsAddUp();
    void withoutExtraFollowsTheRegularLoan();
    void noPaidRowNoOverview();
};

// Each row holds the expected payoff period and date, the final payment and the totals in cents,
// and the payoff without extra principal. The totals obey totalPaid = 10000000 + totalInterest,
// the 100000 principal in cents: 10000000 + 9540648 = 19540648.
void LoanOverviewTest::payoffFacts_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("zeroAfterPayoff");
    QTest::addColumn<int>("period");
    QTest::addColumn<year_month_day>("date");
    QTest::addColumn<qint64>("finalPayment");
    QTest::addColumn<qint64>("totalInterest");
    QTest::addColumn<qint64>("totalPaid");
    QTest::addColumn<bool>("hasWithout");
    QTest::addColumn<year_month_day>("dateWithout");
    QTest::addColumn<qint64>("interestWithout");

    // 360 payments at 7.5 % on 100000 from 31 January 2027.
    QTest::newRow("extra 100: paid off at 245, trailing rows zero")
        << "360"
        << "100" << true << 245 << year_month_day(2047y / May / 31d) << qint64(39924)
        << qint64(9540648) << qint64(19540648) << true << year_month_day(2056y / December / 31d)
        << qint64(15172199);
    // The same loan as the row above, with the engine's trailing totals left in place. Identical
    // expectations show that the overview ignores what the rows after the payoff read.
    QTest::newRow("extra 100: trailing rows keep the final totals")
        << "360"
        << "100" << false << 245 << year_month_day(2047y / May / 31d) << qint64(39924)
        << qint64(9540648) << qint64(19540648) << true << year_month_day(2056y / December / 31d)
        << qint64(15172199);
    // Without extra there is no comparison loan. dateWithout and interestWithout are never read,
    // because payoffFacts checks them only when payoffWithoutExtra has a value.
    QTest::newRow("no extra: the last row, nothing without")
        << "360"
        << "0" << false << 360 << year_month_day(2056y / December / 31d) << qint64(70560)
        << qint64(15172199) << qint64(25172199) << false << year_month_day {} << qint64(0);
    // The start on the 31st lands payment 2 on 28 February, the last day of that month. The
    // comparison loan runs all 12 payments to 31 December.
    QTest::newRow("extra clears the balance within a regular payment")
        << "12"
        << "50000" << false << 2 << year_month_day(2027y / February / 28d) << qint64(4221144)
        << qint64(88718) << qint64(10088718) << true << year_month_day(2027y / December / 31d)
        << qint64(410891);
}

void LoanOverviewTest::payoffFacts()
{
    QFETCH(QString, n);
    QFETCH(QString, extra);
    QFETCH(bool, zeroAfterPayoff);

    ScheduleResult schedule
        = scheduleOf(n.toStdString(), "7.5", "100000", extra.toStdString(), 2027y / January / 31d);
    // First confirm that the engine's last row really carries totals after the payoff, so that
    // zeroing them makes this case differ from the next row's.
    if (zeroAfterPayoff) {
        QVERIFY(schedule.rows.back().afterPayoff && schedule.rows.back().totalInterest > 0);
        zeroRowsAfterPayoff(schedule.rows);
        QVERIFY(schedule.rows.back().isZero());
    }
    const auto overview = schedule::overviewOf(schedule);
    QVERIFY(overview);
    const schedule::PayoffFacts& facts = overview->facts;

    QTEST(facts.payoff.period, "period");
    QTEST(facts.payoff.date, "date");
    // numberOfPayments reports the loan's term, not the payoff period.
    QCOMPARE(facts.numberOfPayments, n.toInt());
    QTEST(qint64(facts.finalPayment), "finalPayment");
    QTEST(qint64(facts.totalInterest), "totalInterest");
    QTEST(qint64(facts.totalPaid), "totalPaid");
    QTEST(facts.payoffWithoutExtra.has_value(), "hasWithout");
    if (facts.payoffWithoutExtra) {
        QTEST(facts.payoffWithoutExtra->date, "dateWithout");
        // The comparison without extra always runs the full term, so its payoff period is n.
        QCOMPARE(facts.payoffWithoutExtra->period, n.toInt());
        QTEST(qint64(facts.totalInterestWithoutExtra), "interestWithout");
        // The engine's own figure of what the extra saves agrees.
        QCOMPARE(facts.totalInterestWithoutExtra - facts.totalInterest,
            schedule::centsOf(schedule.summary.interestSaved));
    }
    // withExtra holds one entry per paid period, with nothing for the rows after the payoff, and
    // its last balance is zero.
    QCOMPARE(overview->withExtra.size(), std::size_t(facts.payoff.period));
    QCOMPARE(overview->withExtra.back().balance, 0);
}

void LoanOverviewTest::lastPaidRowWhateverFollows()
{
    ScheduleResult schedule = scheduleOf("24", "6", "1000", "200", 2025y / March / 1d);
    // Taken before the trailing rows are zeroed and compared after, so lastPaidRow must not depend
    // on their totals.
    const auto lastPaid = schedule::lastPaidRow(schedule.rows);
    zeroRowsAfterPayoff(schedule.rows);
    QCOMPARE(schedule::lastPaidRow(schedule.rows), lastPaid);
    // lastPaid is a zero-based row index; below 23 means the 24-payment loan is repaid before its
    // last row, so the index + 1 used below stays in range.
    QVERIFY(lastPaid && *lastPaid < 23);
    QVERIFY(schedule.rows[*lastPaid].principal == 0); // the balance left
    // The row before still has a balance, so lastPaid is the first row whose balance reaches zero.
    QVERIFY(schedule.rows[*lastPaid - 1].principal != 0);
    QVERIFY(schedule.rows[*lastPaid + 1].afterPayoff);
}

// firstYearPayments counts the payments that fall in the start's calendar year, and yearCount the
// calendar years touched. A July start leaves July to December, 6 payments, and spreads 360
// payments over 31 years. The extra-100 loan pays off at 245: 240 payments fill 20 years and 5
// more fall in a 21st.
void LoanOverviewTest::yearlyTotalsAddUp_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<year_month_day>("start");
    QTest::addColumn<int>("firstYearPayments");
    QTest::addColumn<int>("yearCount");

    QTest::newRow("from January, 30 years")
        << "360"
        << "0" << year_month_day(2027y / January / 1d) << 12 << 30;
    QTest::newRow("from mid-year: 31 calendar years")
        << "360"
        << "0" << year_month_day(2027y / July / 15d) << 6 << 31;
    QTest::newRow("paid off early by the extra")
        << "360"
        << "100" << year_month_day(2027y / January / 31d) << 12 << 21;
    // From June the first year holds 7 payments. The 1200 payments then reach into a 101st
    // calendar year.
    QTest::newRow("1200 payments from June: 101 calendar years")
        << "1200"
        << "0" << year_month_day(2030y / June / 30d) << 7 << 101;
}

void LoanOverviewTest::yearlyTotalsAddUp()
{
    QFETCH(QString, n);
    QFETCH(QString, extra);
    QFETCH(year_month_day, start);

    const ScheduleResult schedule
        = scheduleOf(n.toStdString(), "7.5", "100000", extra.toStdString(), start);
    const auto overview = schedule::overviewOf(schedule);
    QVERIFY(overview);
    const auto& years = overview->years;
    QTEST(years.front().payments, "firstYearPayments");
    QTEST(int(years.size()), "yearCount");
    // Consecutive years with no gaps, even across a partial first and last year.
    for (std::size_t i = 1; i < years.size(); ++i)
        QCOMPARE(years[i].year, years[i - 1].year + 1);

    // The payoff row sits at index period - 1; its running totals are what the overview's total
    // must reproduce in cents.
    const ScheduleRow& payoff = schedule.rows[std::size_t(overview->facts.payoff.period - 1)];
    const schedule::YearTotals& total = overview->total;
    QCOMPARE(total.payments, overview->facts.payoff.period);
    QCOMPARE(total.principal, schedule::centsOf(payoff.totalPrincipal));
    QCOMPARE(total.interest, schedule::centsOf(payoff.totalInterest));
    QCOMPARE(total.extra, schedule::centsOf(payoff.totalExtra));
    // Regular principal and extra together repay exactly the 100000 borrowed, 10000000 cents.
    QCOMPARE(total.principal + total.extra, 10000000);
    QCOMPARE(total.balance, 0);
    QCOMPARE(years.back().balance, 0);
    // A year's balance is the balance after its last payment.
    const ScheduleRow& endOfFirstYear = schedule.rows[std::size_t(years.front().payments - 1)];
    // The row's principal field is the balance left after that payment, not the principal applied.
    QCOMPARE(years.front().balance, schedule::centsOf(endOfFirstYear.principal));
}

// The overview's withoutExtra series must match a separate run of the same loan with extra 0,
// entry for entry over all 120 payments. This holds even though the loan with the extra pays off
// earlier.
void LoanOverviewTest::withoutExtraFollowsTheRegularLoan()
{
    const ScheduleResult withExtra = scheduleOf("120", "5", "20000", "75", 2026y / May / 31d);
    const ScheduleResult plain = scheduleOf("120", "5", "20000", "0", 2026y / May / 31d);
    const auto overview = schedule::overviewOf(withExtra);
    QVERIFY(overview);
    QCOMPARE(overview->withoutExtra.size(), std::size_t(120));
    for (std::size_t i = 0; i < 120; ++i) {
        QCOMPARE(overview->withoutExtra[i].date, plain.rows[i].date);
        QCOMPARE(overview->withoutExtra[i].balance, schedule::centsOf(plain.rows[i].principal));
        QCOMPARE(overview->withoutExtra[i].totalInterest,
            schedule::centsOf(plain.rows[i].totalInterest));
    }
}

// A result with no rows, and one whose rows are all default, both have no paid row, so there is no
// overview and no yearly totals.
void LoanOverviewTest::noPaidRowNoOverview()
{
    ScheduleResult empty;
    QVERIFY(!schedule::overviewOf(empty));
    empty.rows.resize(12); // rows of zeros only
    QVERIFY(!schedule::overviewOf(empty));
    QVERIFY(schedule::yearlyTotals(empty.rows).empty());
}

// The comparison drops the plan's extras as well as the field's, and keeps
// the rhythm, the rate steps and the interest-only rows.
void LoanOverviewTest::withoutExtrasKeepsTheLoansChanges()
{
    // A biweekly loan with 26 interest-only payments, a step to 8 % at payment 131 and a yearly
    // prepayment of 3000, with the extra field left empty.
    loan::LoanSettings settings;
    settings.frequency = loan::Frequency::Biweekly;
    settings.interestOnlyPayments = 26;
    settings.rateChanges = { { 131, "8" } };
    settings.prepayments = { { loan::PrepaymentKind::EveryYear, "3000", 26, 0 } };
    const ScheduleResult withPlan
        = scheduleOf("520", "6", "200000", "", 2027y / March / 1d, settings);
    // The second run differs only by the prepayment plan, so it is the loan the comparison must
    // reproduce.
    settings.prepayments.clear();
    const ScheduleResult plain = scheduleOf("520", "6", "200000", "", 2027y / March / 1d, settings);

    const auto overview = schedule::overviewOf(withPlan);
    QVERIFY(overview);
    // The prepayments shorten the loan; the comparison still runs all 520 payments.
    QVERIFY(overview->facts.payoff.period < 520);
    QVERIFY(overview->facts.payoffWithoutExtra);
    QCOMPARE(overview->facts.payoffWithoutExtra->period, 520);
    QCOMPARE(overview->facts.payoffWithoutExtra->date, plain.rows.back().date);
    QCOMPARE(overview->facts.totalInterestWithoutExtra,
        schedule::centsOf(plain.rows.back().totalInterest));
    // Entry 200 lies past both the interest-only rows and the rate step at 131, so both have to be
    // kept for the balances to agree.
    QCOMPARE(
        overview->withoutExtra.at(200).balance, schedule::centsOf(plain.rows.at(200).principal));
}

// Each step the loan reaches, with the balance the rows before it left; a
// step after the payoff is none.
void LoanOverviewTest::rateStepsUpToThePayoff()
{
    loan::LoanSettings settings;
    // Listed out of payment order; the overview's first step is still payment 61, so the steps
    // come sorted by payment.
    settings.rateChanges = { { 300, "5" }, { 61, "7.25" } };
    const ScheduleResult full
        = scheduleOf("360", "6.25", "100000", "", 2027y / March / 1d, settings);
    const auto overview = schedule::overviewOf(full);
    QVERIFY(overview);
    QCOMPARE(overview->rateSteps.size(), std::size_t(2));
    const schedule::RateStepPoint& first = overview->rateSteps.front();
    QCOMPARE(first.fromPayment, 61);
    QCOMPARE(first.ratePercent, 7.25);
    // Payment 61 is row index 60. Its balanceBefore is the balance row index 59 left, that is
    // after payment 60.
    QCOMPARE(first.date, full.rows.at(60).date);
    QCOMPARE(first.balanceBefore, schedule::centsOf(full.rows.at(59).principal));
    // Likewise the step at 300 takes the balance after row index 298, payment 299.
    QCOMPARE(
        overview->rateSteps.back().balanceBefore, schedule::centsOf(full.rows.at(298).principal));

    // A one-off prepayment of 60000 repays the loan before payment 300, so only the step at 61
    // remains.
    settings.prepayments = { { loan::PrepaymentKind::Once, "60000", 100, 0 } };
    const ScheduleResult early
        = scheduleOf("360", "6.25", "100000", "", 2027y / March / 1d, settings);
    const auto shortened = schedule::overviewOf(early);
    QVERIFY(shortened && shortened->facts.payoff.period < 300);
    QCOMPARE(shortened->rateSteps.size(), std::size_t(1));
}

// Runs the slots under a QCoreApplication; these tests open no widgets.
QTEST_GUILESS_MAIN(LoanOverviewTest)
#include "loan_overview_test.moc"
