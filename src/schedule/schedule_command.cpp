#include "schedule_command.h"

#include "loan/field_reader.h"
#include "loan/rules.h"

#include <algorithm>

namespace schedule {

namespace {

// The first payment is always the regular one: no loan of twelve or more
// payments is repaid by it alone, whatever the extra principal. A later
// period may already be the payoff, or past it.
constexpr double RegularPaymentPeriod = 1;

constexpr int RatePlaces = 6;

std::chrono::year_month_day plusOneMonthClamped(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    const year_month next = year_month(date.year(), date.month()) + months(1);
    const day last = year_month_day_last(next.year(), month_day_last(next.month())).day();
    return { next.year(), next.month(), std::min(date.day(), last) };
}

void carryTotals(const ScheduleRow& previous, ScheduleRow& row)
{
    row.afterPayoff = true;
    row.totalInterest = previous.totalInterest;
    row.totalPrincipal = previous.totalPrincipal;
    row.totalExtra = previous.totalExtra;
}

} // namespace

std::chrono::year_month_day nextRowDate(
    std::chrono::year_month_day rowDate, std::chrono::day startDay)
{
    auto next = plusOneMonthClamped(rowDate);
    if (next.day() < startDay) {
        const int corrected = AmortizationEngine::CorrectedDay(next, startDay);
        next = { next.year(), next.month(), std::chrono::day(static_cast<unsigned>(corrected)) };
    }
    return next;
}

loan::Outcome runSchedule(loan::LoanFields& fields, loan::LoanTerms& terms,
    AmortizationEngine& engine, std::chrono::year_month_day startDate, ScheduleResult& result)
{
    using loan::Field;
    using loan::Notice;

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
    fields.balloon.clear();

    const int n = terms.NumberOfPayments;
    if (terms.InterestRate == 0 || n == 0 || terms.Principal == 0)
        return loan::fail(Notice::ScheduleNeedsTerms);
    if (n % 12 != 0)
        return loan::fail(Notice::NotDivisibleByTwelve);

    if (!read.number(fields.extra, Field::Extra, terms.ExtraPrincipal).ok())
        return read.outcome();

    const std::chrono::day startDay = startDate.day();
    engine.Reset();
    const int perYear = terms.PaymentsPerYear;
    if (engine.Calculate(
            terms.InterestRate, n / perYear, perYear, terms.Principal, terms.ExtraPrincipal, 0, n)
        != EngineError::None)
        return loan::fail(Notice::OutOfRange);

    const int places = terms.DecimalPlaces;
    fields.paymentAmount = loan::FormatAmount(
        loan::RoundToPlaces(engine.PeriodPayment(RegularPaymentPeriod), places));
    loan::ReformatField(fields.principal);

    ScheduleResult built;
    built.rows.reserve(static_cast<std::size_t>(n));
    int zeroRows = 0;
    auto rowDate = startDate;
    for (int k = 1; k <= n; ++k) {
        const double period = k;
        ScheduleRow row;
        row.period = k;
        row.date = rowDate;
        rowDate = nextRowDate(rowDate, startDay);
        row.interestRate = loan::RoundToPlaces(engine.PeriodInterestRate(period), RatePlaces);
        row.principal = loan::RoundToPlaces(engine.PeriodPrincipal(period), places);
        row.payment = loan::RoundToPlaces(engine.PeriodPayment(period), places);
        row.appliedPrincipal = loan::RoundToPlaces(engine.PeriodAppliedPrincipal(period), places);
        row.appliedInterest = loan::RoundToPlaces(engine.PeriodAppliedInterest(period), places);
        row.totalInterest = loan::RoundToPlaces(engine.PeriodTotalInterest(period), places);
        row.totalPrincipal = loan::RoundToPlaces(engine.PeriodTotalPrincipal(period), places);
        row.totalExtra = loan::RoundToPlaces(engine.PeriodTotalExtra(period), places);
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
    read.number(fields.interestRate, Field::InterestRate, summary.interestRate)
        .number(fields.principal, Field::Principal, summary.principal)
        .number(fields.paymentAmount, Field::PaymentAmount, summary.paymentAmount)
        .number(fields.extra, Field::Extra, summary.extraPrincipal);
    if (!read.ok())
        return read.outcome();
    summary.startDate = startDate;
    built.dateAfterLastRow = rowDate;
    summary.interestSaved = engine.InterestSaved();
    summary.paymentsSaved = zeroRows;

    result = std::move(built);
    return {};
}

} // namespace schedule
