// The amortization engine on any arguments the Schedule command could hand
// it, and on many it never would: whatever Calculate accepts must describe a
// loan that adds up, whatever it refuses must leave no loan behind.

#include "byte_reader.h"
#include "checks.h"
#include "schedule_rows_check.h"

#include "loan/payment_amount_solver.h"
#include "loan/rules.h"
#include "schedule/amortization_engine.h"

#include <cmath>
#include <limits>
#include <string>

namespace fuzz {

namespace {

using schedule::AmortizationEngine;
using schedule::EngineError;

// Members follow the parameter order of Calculate, and describe prints them in that same order.
struct CalculateArguments {
    double rate;
    int years;
    int paymentsPerYear;
    double principal;
    double extra;
    double zero;
    int numberOfPayments;
};

CalculateArguments readArguments(ByteReader& bytes)
{
    // The rate, principal, extra and payment count are read first, so their bytes do not depend on
    // the shape byte that follows.
    CalculateArguments a;
    a.rate = bytes.number();
    a.principal = bytes.number();
    a.extra = bytes.number();
    a.numberOfPayments = bytes.whole();
    // Mostly the years and payments a year the Schedule command passes.
    const std::uint8_t shape = bytes.byte();
    // A shape with shape % 4 == 0 reads a free year count; otherwise years come from the count, so
    // 360 payments give 30. The residue tests 0 mod 4, 1 mod 8 and 2 mod 16 exclude one another,
    // so at most one extra value is read. For example, shape 0 reads only the years.
    a.years = shape % 4 == 0 ? bytes.whole() : a.numberOfPayments / 12;
    a.paymentsPerYear = shape % 8 == 1 ? bytes.whole() : 12;
    a.zero = shape % 16 == 2 ? bytes.number() : 0;
    return a;
}

std::string describe(const CalculateArguments& a)
{
    char text[200];
    // %.17g prints enough digits to give back each double exactly, so a reported call can be
    // repeated as it stands.
    std::snprintf(text, sizeof text, "Calculate(%.17g, %d, %d, %.17g, %.17g, %.17g, %d)", a.rate,
        a.years, a.paymentsPerYear, a.principal, a.extra, a.zero, a.numberOfPayments);
    return text;
}

// Collects the engine's figures for one period, so checkScheduleRows and isZero can judge them.
// The period member is not set here; checkLoan sets it on the rows it keeps.
schedule::ScheduleRow rowAt(const AmortizationEngine& engine, double period)
{
    schedule::ScheduleRow row;
    row.interestRate = engine.PeriodInterestRate(period);
    row.principal = engine.PeriodPrincipal(period);
    row.payment = engine.PeriodPayment(period);
    row.appliedPrincipal = engine.PeriodAppliedPrincipal(period);
    row.appliedInterest = engine.PeriodAppliedInterest(period);
    row.totalInterest = engine.PeriodTotalInterest(period);
    row.totalPrincipal = engine.PeriodTotalPrincipal(period);
    row.totalExtra = engine.PeriodTotalExtra(period);
    return row;
}

// Periods that are no period of the loan read 0 in every figure.
void checkOtherPeriods(
    const AmortizationEngine& engine, int periods, const std::string& call, Findings& findings)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Zero, negative, fractional, just past the term, huge, NaN and infinite periods. Only the
    // first one with figures is reported.
    for (double period : { 0.0, -1.0, 1.5, periods + 0.5, periods + 1.0, 1e300, nan, infinity })
        if (!rowAt(engine, period).isZero()) {
            findings.add(call + ": period " + std::to_string(period) + " has figures");
            return;
        }
}

void checkLoan(const AmortizationEngine& engine, const CalculateArguments& a,
    const std::string& call, Findings& findings)
{
    const int paid = engine.paidPeriods();
    // A loan that calculates must be paid off within 1 to numberOfPayments periods. Otherwise the
    // row checks below would judge a meaningless table, so they are skipped.
    if (paid < 1 || paid > a.numberOfPayments) {
        findings.add(call + " pays " + std::to_string(paid) + " periods");
        return;
    }
    std::vector<schedule::ScheduleRow> rows;
    // Rows past the payoff are still collected, so the list handed on spans the whole term, and
    // each of them must be all zero.
    for (int k = 1; k <= a.numberOfPayments; ++k) {
        rows.push_back(rowAt(engine, k));
        rows.back().period = k;
        if (k > paid && !rows.back().isZero()) {
            findings.add(
                call + ": period " + std::to_string(k) + ", after the payoff, has figures");
            return;
        }
    }
    const auto principal = loan::toCents(a.principal);
    // toCents gives nothing when the principal does not fit 64-bit cents. The row check needs
    // cents, so that case is reported instead.
    if (!principal) {
        findings.add(call + " takes a principal beyond 64-bit cents");
        return;
    }
    checkScheduleRows(rows, *principal, a.rate, call + ": ", findings);
    checkOtherPeriods(engine, a.numberOfPayments, call, findings);

    // The regular payment is the annuity payment, rounded as the Payment Amount command rounds it.
    if (paid >= 3) {
        // Needs at least three paid periods, so that period 2 is not the last one. Only
        // PaymentsPerYear is set on the terms; the other LoanTerms members keep their defaults.
        loan::LoanTerms constants;
        constants.PaymentsPerYear = static_cast<std::int16_t>(a.paymentsPerYear);
        const auto annuity
            = loan::annuityPayment(a.principal, a.rate, a.numberOfPayments, constants);
        // Compared in cents, so differences smaller than a cent do not count. An annuity that
        // cannot be computed is reported as well.
        if (!annuity || loan::toCents(*annuity) != loan::toCents(engine.PeriodPayment(2)))
            findings.add(call + ": the regular payment is not the annuity payment");
    }
    // With zero extra in cents, any nonzero interest saved, even a fraction of a cent, is a
    // finding.
    if (!std::isfinite(engine.InterestSaved()))
        findings.add(call + ": the interest saved is not finite");
    else if (loan::toCents(a.extra) == 0 && engine.InterestSaved() != 0)
        findings.add(call + ": no extra principal, yet interest is saved");
}

// Builds a date from raw bytes, often an invalid one, and expects CorrectedDay to clamp the start
// day to the month's length.
void checkCorrectedDay(ByteReader& bytes, Findings& findings)
{
    using namespace std::chrono;
    const year y(static_cast<std::int16_t>(bytes.word()));
    const month m(bytes.byte());
    const day d(bytes.byte());
    const day startDay(bytes.byte());
    // Called before the validity test, so invalid dates still run through CorrectedDay.
    const int corrected = AmortizationEngine::CorrectedDay(y / m / d, startDay);
    if (!y.ok() || !m.ok() || !startDay.ok())
        return; // no day to expect; it only must not crash
    const auto last = static_cast<unsigned>(year_month_day_last(y, month_day_last(m)).day());
    // Start day 31 in February 2023 gives min(31, 28) = 28; start day 15 gives 15.
    const auto expected = std::min(static_cast<unsigned>(startDay), last);
    if (corrected != static_cast<int>(expected))
        findings.add("CorrectedDay gives day " + std::to_string(corrected) + " in a month of "
            + std::to_string(last) + " days for start day "
            + std::to_string(static_cast<unsigned>(startDay)));
}

} // namespace

Findings checkEngine(std::string_view input)
{
    Findings findings;
    ByteReader bytes(input);

    // The engine starts with a valid 360-payment loan, so a refused call can be seen to clear it.
    AmortizationEngine engine;
    // A loan from an earlier Calculate, which a refused one must not leave behind.
    engine.Calculate(7.5, 30, 12, 100000, 0, 0, 360);

    const CalculateArguments arguments = readArguments(bytes);
    const std::string call = describe(arguments);
    const EngineError error
        = engine.Calculate(arguments.rate, arguments.years, arguments.paymentsPerYear,
            arguments.principal, arguments.extra, arguments.zero, arguments.numberOfPayments);
    // After a refusal, the paid periods, the figures of period 1 and the interest saved must all
    // be zero.
    if (error == EngineError::None) {
        checkLoan(engine, arguments, call, findings);
    } else if (engine.paidPeriods() != 0 || !rowAt(engine, 1).isZero()
        || engine.InterestSaved() != 0) {
        findings.add(call + " is refused but leaves a loan behind");
    }

    // Uses the bytes left after the Calculate arguments, whether or not Calculate accepted them.
    checkCorrectedDay(bytes, findings);
    return findings;
}

} // namespace fuzz
