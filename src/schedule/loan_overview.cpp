#include "loan_overview.h"

#include "amortization_engine.h"

#include "loan/rules.h"

#include <cmath>

namespace schedule {

namespace {

constexpr int MoneyPlaces = 2;

std::int64_t extraPaidIn(const std::vector<ScheduleRow>& rows, std::size_t index)
{
    const std::int64_t before = index > 0 ? centsOf(rows[index - 1].totalExtra) : 0;
    return centsOf(rows[index].totalExtra) - before;
}

bool paysSomething(const std::vector<ScheduleRow>& rows, std::size_t index)
{
    const ScheduleRow& row = rows[index];
    // A row after the payoff reads 0 throughout, or keeps the final totals
    // with nothing paid; only the figures of the period itself tell.
    if (row.isZero())
        return false;
    return row.payment != 0 || row.appliedPrincipal != 0 || row.appliedInterest != 0
        || extraPaidIn(rows, index) != 0;
}

int yearOf(std::chrono::year_month_day date)
{
    return static_cast<int>(date.year());
}

// The same loan with no extra principal, as the engine works it out. Empty
// when the engine refuses the terms, which the Schedule command accepted
// with the extra, so only for figures at the edge of its range.
std::vector<LoanPoint> loanWithoutExtra(const ScheduleResult& schedule)
{
    const int n = static_cast<int>(schedule.rows.size());
    // A schedule built by hand, without its loan, is a monthly loan of its summary's terms.
    loan::LoanModel plain;
    if (schedule.loan.numberOfPayments == n) {
        plain = schedule.loan.withoutExtras();
    } else {
        plain.principal = schedule.summary.principal;
        plain.ratePercent = schedule.summary.interestRate;
        plain.numberOfPayments = n;
    }
    AmortizationEngine engine;
    if (engine.Calculate(plain) != EngineError::None)
        return {};

    std::vector<LoanPoint> points;
    points.reserve(static_cast<std::size_t>(engine.paidPeriods()));
    for (int k = 1; k <= engine.paidPeriods(); ++k) {
        const double period = k;
        points.push_back({ schedule.rows[static_cast<std::size_t>(k - 1)].date,
            centsOf(loan::RoundToPlaces(engine.PeriodPrincipal(period), MoneyPlaces)),
            centsOf(loan::RoundToPlaces(engine.PeriodTotalInterest(period), MoneyPlaces)) });
    }
    return points;
}

// The rate steps the schedule's loan takes before it is repaid; none for a
// schedule built by hand without its loan.
std::vector<RateStepPoint> rateStepsOf(const ScheduleResult& schedule, std::size_t lastPaid)
{
    std::vector<RateStepPoint> steps;
    const std::vector<ScheduleRow>& rows = schedule.rows;
    if (schedule.loan.numberOfPayments != static_cast<int>(rows.size()))
        return steps;
    for (const loan::RateStep& step : schedule.loan.rateSteps) {
        const auto index = static_cast<std::size_t>(step.fromPayment - 1);
        if (step.fromPayment < 2 || index > lastPaid)
            continue;
        steps.push_back({ step.fromPayment, rows[index].date, step.ratePercent,
            centsOf(rows[index - 1].principal) });
    }
    return steps;
}

} // namespace

std::int64_t centsOf(double amount)
{
    // The rows hold money rounded to the cent and within 2^50 cents, where
    // amount × 100 is exact to well under half a cent.
    return std::llround(amount * 100);
}

std::optional<std::size_t> lastPaidRow(const std::vector<ScheduleRow>& rows)
{
    for (std::size_t i = rows.size(); i-- > 0;)
        if (paysSomething(rows, i))
            return i;
    return std::nullopt;
}

std::vector<YearTotals> yearlyTotals(const std::vector<ScheduleRow>& rows)
{
    std::vector<YearTotals> years;
    const auto last = lastPaidRow(rows);
    if (!last)
        return years;
    for (std::size_t i = 0; i <= *last; ++i) {
        const ScheduleRow& row = rows[i];
        const int year = yearOf(row.date);
        if (years.empty() || years.back().year != year)
            years.push_back({ .year = year });
        YearTotals& totals = years.back();
        ++totals.payments;
        totals.principal += centsOf(row.appliedPrincipal);
        totals.interest += centsOf(row.appliedInterest);
        totals.extra += extraPaidIn(rows, i);
        totals.balance = centsOf(row.principal);
    }
    return years;
}

YearTotals sumOfYears(const std::vector<YearTotals>& years)
{
    YearTotals total;
    for (const YearTotals& year : years) {
        total.payments += year.payments;
        total.principal += year.principal;
        total.interest += year.interest;
        total.extra += year.extra;
        total.balance = year.balance;
    }
    return total;
}

std::optional<LoanOverview> overviewOf(const ScheduleResult& schedule)
{
    const std::vector<ScheduleRow>& rows = schedule.rows;
    const auto last = lastPaidRow(rows);
    if (!last)
        return std::nullopt;

    LoanOverview overview;
    overview.withExtra.reserve(*last + 1);
    for (std::size_t i = 0; i <= *last; ++i)
        overview.withExtra.push_back(
            { rows[i].date, centsOf(rows[i].principal), centsOf(rows[i].totalInterest) });
    overview.years = yearlyTotals(rows);
    overview.rateSteps = rateStepsOf(schedule, *last);
    overview.total = sumOfYears(overview.years);

    const ScheduleRow& payoffRow = rows[*last];
    PayoffFacts& facts = overview.facts;
    facts.payoff = { payoffRow.period, payoffRow.date };
    facts.numberOfPayments = static_cast<int>(rows.size());
    facts.finalPayment = centsOf(payoffRow.payment) + extraPaidIn(rows, *last);
    facts.totalInterest = centsOf(payoffRow.totalInterest);
    facts.totalPaid = centsOf(loan::RoundToPlaces(schedule.summary.principal, MoneyPlaces))
        + facts.totalInterest;

    if (centsOf(payoffRow.totalExtra) != 0) {
        overview.withoutExtra = loanWithoutExtra(schedule);
        if (!overview.withoutExtra.empty()) {
            const std::size_t lastWithout = overview.withoutExtra.size() - 1;
            facts.payoffWithoutExtra = Payoff { static_cast<int>(lastWithout) + 1,
                overview.withoutExtra[lastWithout].date };
            facts.totalInterestWithoutExtra = overview.withoutExtra[lastWithout].totalInterest;
        }
    }
    return overview;
}

} // namespace schedule
