/*
 * Turns the loan fields into a schedule. runSchedule fills empty fields with zeros, reads the
 * terms, checks the count and the settings, and runs the engine. It writes the engine's regular
 * payment back into the Payment Amount field, then builds one row per payment with dated, rounded
 * figures, and a summary read again from the fields as they were left. Monthly rows are dated from
 * the previous row through nextRowDate; other rhythms are dated by rowDate, counted from the start
 * date. `result` is assigned only at the very end, so any notice leaves it as it was.
 */
#include "schedule_command.h"

#include "loan/field_reader.h"
#include "loan/loan_model.h"
#include "loan/rules.h"

#include <algorithm>

namespace schedule {

namespace {

// The first payment is always the regular one (interest only, for a loan
// that starts so): it is paid before any extra. A later period may already
// be the payoff, or past it.
constexpr double RegularPaymentPeriod = 1;

constexpr int RatePlaces = 6;

// The same day a month on, or that month's last day when it is shorter: the 31st of January gives
// the last day of February.
std::chrono::year_month_day plusOneMonthClamped(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    const year_month next = year_month(date.year(), date.month()) + months(1);
    const day last = year_month_day_last(next.year(), month_day_last(next.month())).day();
    return { next.year(), next.month(), std::min(date.day(), last) };
}

// The engine reports 0 for a paid-off row's running totals. Each such row copies them from the row
// before, which has already copied its own, so the final totals run to the end of the schedule.
void carryTotals(const ScheduleRow& previous, ScheduleRow& row)
{
    row.afterPayoff = true;
    row.totalInterest = previous.totalInterest;
    row.totalPrincipal = previous.totalPrincipal;
    row.totalExtra = previous.totalExtra;
}

// The day clamped to the month's length: day 31 in April gives the 30th.
std::chrono::year_month_day onDayOrLast(std::chrono::year_month month, unsigned day)
{
    using namespace std::chrono;
    const auto last = static_cast<unsigned>(
        year_month_day_last(month.year(), month_day_last(month.month())).day());
    return { month.year(), month.month(), std::chrono::day(std::min(day, last)) };
}

} // namespace

std::chrono::year_month_day rowDate(
    std::chrono::year_month_day start, loan::Frequency frequency, int index)
{
    using namespace std::chrono;
    const year_month startMonth(start.year(), start.month());
    const auto d = static_cast<unsigned>(start.day());
    switch (frequency) {
    case loan::Frequency::Monthly:
        return onDayOrLast(startMonth + months(index), d);
    // Two rows per month. With start day 10, indexes 0, 1 and 2 fall on the 10th, on the 25th of
    // the same month, and on the 10th of the next month. With start day 20, index 1 falls on the
    // 5th of the next month.
    case loan::Frequency::SemiMonthly: {
        const year_month month = startMonth + months(index / 2);
        if (index % 2 == 0)
            return onDayOrLast(month, d);
        if (d <= 15)
            return onDayOrLast(month, d + 15);
        return onDayOrLast(month + months(1), d - 15);
    }
    case loan::Frequency::Biweekly:
    case loan::Frequency::AcceleratedBiweekly:
        // Counted in whole days from the start date, so no month clamping applies.
        return year_month_day(sys_days(start) + days(14 * index));
    case loan::Frequency::Weekly:
    case loan::Frequency::AcceleratedWeekly:
        return year_month_day(sys_days(start) + days(7 * index));
    }
    return start;
}

std::chrono::year_month_day nextRowDate(
    std::chrono::year_month_day rowDate, std::chrono::day startDay)
{
    auto next = plusOneMonthClamped(rowDate);
    // Only a day below startDay, which clamping into a shorter month produces, goes to
    // CorrectedDay; any other clamped date stands as it is.
    if (next.day() < startDay) {
        const int corrected = AmortizationEngine::CorrectedDay(next, startDay);
        next = { next.year(), next.month(), std::chrono::day(static_cast<unsigned>(corrected)) };
    }
    return next;
}

loan::Outcome runSchedule(loan::LoanFields& fields, loan::LoanTerms& terms,
    const loan::LoanSettings& settings, AmortizationEngine& engine,
    std::chrono::year_month_day startDate, ScheduleResult& result)
{
    using loan::Field;
    using loan::Notice;

    // The zeros stay in the fields even when a later step returns a notice.
    loan::ZeroIfEmpty(fields.interestRate);
    loan::ZeroIfEmpty(fields.principal);
    loan::ZeroIfEmpty(fields.paymentAmount);
    loan::ZeroIfEmpty(fields.numberOfPayments);
    if (fields.extra.empty())
        fields.extra = "0.00";

    loan::FieldReader read;
    read.number(fields.interestRate, Field::InterestRate, terms.InterestRate)
        .number(fields.principal, Field::Principal, terms.Principal)
        .number(fields.paymentAmount, Field::PaymentAmount, terms.PaymentAmount)
        .wholeNumber(fields.numberOfPayments, terms.NumberOfPayments);
    if (!read.ok())
        return read.outcome();
    // Cleared only once the four terms have read, so a read notice leaves the Balloon field
    // untouched.
    fields.balloon.clear();

    const int n = terms.NumberOfPayments;
    // An empty rate reads 0: a loan without interest.
    if (n == 0 || terms.Principal == 0)
        return loan::fail(Notice::ScheduleNeedsTerms);

    // The extra is read only after the terms check, so missing terms give ScheduleNeedsTerms even
    // when the extra is bad.
    if (!read.number(fields.extra, Field::Extra, terms.ExtraPrincipal).ok())
        return read.outcome();

    // The engine refuses a count beyond its range; the settings are read
    // against a count it takes.
    if (n < 1 || n > loan::MaxPayments) {
        // This failure and a failed Calculate both leave the engine reset. The settings and
        // whole-months notices return with the engine unchanged.
        engine.Reset();
        return loan::fail(Notice::OutOfRange);
    }

    loan::LoanModel model;
    model.principal = terms.Principal;
    model.ratePercent = terms.InterestRate;
    model.numberOfPayments = n;
    model.extraPrincipal = terms.ExtraPrincipal;
    if (auto settingsRead = loan::readLoanSettings(settings, model); !settingsRead.ok())
        return settingsRead;
    // This check follows readLoanSettings because the frequency comes from the settings.
    if (!loan::hasWholeMonths(n, model.rhythm.frequency))
        return loan::fail(Notice::AcceleratedNeedsWholeMonths);

    engine.Reset();
    if (engine.Calculate(model) != EngineError::None)
        return loan::fail(Notice::OutOfRange);

    const int places = terms.DecimalPlaces;
    // Period 1 is paid before any extra, so its payment is the loan's regular one, rounded to the
    // terms' decimal places.
    fields.paymentAmount = loan::FormatAmount(
        loan::RoundToPlaces(engine.PeriodPayment(RegularPaymentPeriod), places));
    loan::ReformatField(fields.principal);

    ScheduleResult built;
    built.rows.reserve(static_cast<std::size_t>(n));
    // Counts the paid-off rows, which become paymentsSaved. Three hundred sixty payments repaid at
    // the 300th leave 60.
    int zeroRows = 0;
    const loan::Frequency frequency = model.rhythm.frequency;
    const bool monthly = frequency == loan::Frequency::Monthly;
    const std::chrono::day startDay = startDate.day();
    auto date = startDate;
    for (int k = 1; k <= n; ++k) {
        const double period = k;
        ScheduleRow row;
        row.period = k;
        row.date = date;
        // Monthly dates step from row to row as they always have; the other
        // rhythms are counted from the start date.
        date = monthly ? nextRowDate(date, startDay) : rowDate(startDate, frequency, k);
        row.interestRate = loan::RoundToPlaces(engine.PeriodInterestRate(period), RatePlaces);
        row.principal = loan::RoundToPlaces(engine.PeriodPrincipal(period), places);
        row.payment = loan::RoundToPlaces(engine.PeriodPayment(period), places);
        row.appliedPrincipal = loan::RoundToPlaces(engine.PeriodAppliedPrincipal(period), places);
        row.appliedInterest = loan::RoundToPlaces(engine.PeriodAppliedInterest(period), places);
        row.totalInterest = loan::RoundToPlaces(engine.PeriodTotalInterest(period), places);
        row.totalPrincipal = loan::RoundToPlaces(engine.PeriodTotalPrincipal(period), places);
        row.totalExtra = loan::RoundToPlaces(engine.PeriodTotalExtra(period), places);
        // This test runs before carryTotals; once carried totals are set, the row would no longer
        // read as zero.
        if (row.isZero()) {
            // Paid off: the row pays nothing, and the running totals stay
            // at what the loan cost in the end.
            ++zeroRows;
            if (!built.rows.empty())
                carryTotals(built.rows.back(), row);
        }
        built.rows.push_back(row);
    }

    // The summary shows the fields as the command leaves them: the principal
    // reformatted, the engine's payment, "0.00" for an empty extra principal.
    LoanSummary& summary = built.summary;
    summary.numberOfPayments = fields.numberOfPayments;
    // Read again from the fields, so the summary shows the reformatted principal and the engine's
    // payment. A failed read here returns before `result` is touched.
    read.number(fields.interestRate, Field::InterestRate, summary.interestRate)
        .number(fields.principal, Field::Principal, summary.principal)
        .number(fields.paymentAmount, Field::PaymentAmount, summary.paymentAmount)
        .number(fields.extra, Field::Extra, summary.extraPrincipal);
    if (!read.ok())
        return read.outcome();
    summary.startDate = startDate;
    built.dateAfterLastRow = date;
    summary.interestSaved = engine.InterestSaved();
    summary.paymentsSaved = zeroRows;
    summary.frequency = model.rhythm.frequency;
    summary.compounding = model.rhythm.compounding;
    summary.interestOnlyPayments = model.interestOnlyPayments;
    // Periods count from 1, so a change in period k is dated by rows[k - 1].
    for (const EnginePaymentChange& change : engine.paymentChanges())
        summary.paymentChanges.push_back(
            { change.period, built.rows[static_cast<std::size_t>(change.period - 1)].date,
                loan::RoundToPlaces(change.payment, places), change.ratePercent });
    summary.totalPrepaid
        = loan::RoundToPlaces(engine.PeriodTotalExtra(engine.paidPeriods()), places);
    built.loan = std::move(model);

    result = std::move(built);
    return {};
}

} // namespace schedule
