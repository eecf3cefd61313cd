#include "amortization_engine.h"

#include "loan/loan_terms.h"
#include "loan/payment_amount_solver.h"
#include "loan/rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace schedule {

namespace {

using Int128 = __int128;

// Every figure stays within 2^50 cents (some 11 trillion): the period
// operations return cents ÷ 100 as a double, and the Schedule command rounds
// that to the cent again; beyond 2^50 cents the two steps no longer give back
// the cent the engine booked, and the rows would stop adding up.
constexpr std::int64_t MaxCents = std::int64_t { 1 } << 50;

constexpr int MaxPaymentsPerYear = 12;
constexpr std::int64_t MaxRateNumerator = 1'000'000'000'000'000'000; // 10^18 % a year
constexpr int MaxPeriods = 1200;

bool inRange(std::int64_t cents)
{
    return cents >= -MaxCents && cents <= MaxCents;
}

Int128 floorDiv(Int128 a, Int128 b) // b > 0
{
    Int128 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

std::int64_t floorDiv64(std::int64_t a, std::int64_t b) // b > 0
{
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

bool fitsIn64(Int128 x)
{
    return x >= std::numeric_limits<std::int64_t>::min()
        && x <= std::numeric_limits<std::int64_t>::max();
}

Int128 powerOfTen(int exponent)
{
    Int128 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// A period's interest on a balance: balance × num ÷ den cents, rounded to the
// cent with halves up. The rate is the exact decimal the user typed, not the
// binary double nearest to it, so 25.00 at 6 % is exactly 12.5 cents and is
// charged as 13.
struct PeriodRate {
    Int128 num = 0;
    Int128 den = 1;

    // nullopt when the interest leaves the range of exact cents.
    std::optional<std::int64_t> interest(std::int64_t balance) const
    {
        // floor((balance × num ÷ den) + 1/2) = floor((2 × balance × num + den) ÷ 2den)
        const Int128 twiceDen = 2 * den;
        const Int128 numerator = 2 * Int128 { balance } * num + den;
        Int128 cents;
        if (fitsIn64(numerator) && fitsIn64(twiceDen)) // the usual case, and a far faster division
            cents = floorDiv64(
                static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(twiceDen));
        else
            cents = floorDiv(numerator, twiceDen);
        if (cents < -MaxCents || cents > MaxCents)
            return std::nullopt;
        return static_cast<std::int64_t>(cents);
    }
};

// The rate in percent a year as an exact fraction per period, from the
// shortest decimal text that reads back as the double (7.5 -> 75/10).
std::optional<PeriodRate> periodRate(double annualRatePercent, int paymentsPerYear)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(
        buffer, buffer + sizeof buffer, annualRatePercent, std::chars_format::scientific);
    if (ec != std::errc())
        return std::nullopt;

    // d.ddde±XX: the digits as a whole number and the power of ten to scale it by.
    std::int64_t mantissa = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        mantissa = mantissa * 10 + (*p - '0');
        if (inFraction)
            ++fractionDigits;
    }
    // The exponent is read within the text: to_chars leaves no terminating zero.
    int exponent = 0;
    if (p != end) {
        const char* digits = p + 1;
        if (digits != end && *digits == '+')
            ++digits;
        if (std::from_chars(digits, end, exponent).ec != std::errc())
            return std::nullopt;
    }
    exponent -= fractionDigits;
    if (negative)
        mantissa = -mantissa;

    PeriodRate rate;
    // percent a year ÷ (100 × payments per year) is the fraction per period
    const Int128 percentPerPeriod = Int128 { 100 } * paymentsPerYear;
    if (exponent >= 0) {
        // Beyond 10^18 % a year no balance keeps a cent of precision.
        if (exponent > 18)
            return std::nullopt;
        rate.num = Int128 { mantissa } * powerOfTen(exponent);
        if (rate.num > MaxRateNumerator || rate.num < -MaxRateNumerator)
            return std::nullopt;
        rate.den = percentPerPeriod;
    } else if (exponent >= -32) {
        rate.num = mantissa;
        rate.den = powerOfTen(-exponent) * percentPerPeriod;
    } else {
        // So small a rate is less than half a cent on any balance in range.
        rate.num = 0;
        rate.den = percentPerPeriod;
    }
    return rate;
}

// The interest of one period on a balance: the exact decimal fraction when
// the loan compounds once a payment, else the compounded periodic rate.
struct RowRate {
    PeriodRate fraction;
    bool exact = true;
    long double factor = 0;
    double percent = 0;

    std::optional<std::int64_t> interest(std::int64_t balance) const
    {
        if (exact)
            return fraction.interest(balance);
        const long double cents = std::floor(static_cast<long double>(balance) * factor + 0.5L);
        if (!(cents >= -MaxCents && cents <= MaxCents))
            return std::nullopt;
        return static_cast<std::int64_t>(cents);
    }
};

std::optional<RowRate> rowRate(double annualRatePercent, loan::Rhythm rhythm)
{
    if (!std::isfinite(annualRatePercent) || annualRatePercent <= -100)
        return std::nullopt;
    const int perYear = loan::paymentsPerYear(rhythm.frequency);
    RowRate rate;
    rate.percent = annualRatePercent;
    if (loan::compoundingsPerYear(rhythm) == perYear) {
        const auto fraction = periodRate(annualRatePercent, perYear);
        if (!fraction)
            return std::nullopt;
        rate.fraction = *fraction;
        return rate;
    }
    const double i = loan::periodicRate(annualRatePercent, rhythm);
    if (!std::isfinite(i) || std::fabs(i) > 1e15)
        return std::nullopt;
    rate.exact = false;
    rate.factor = i;
    return rate;
}

std::optional<std::int64_t> exactCents(double amount)
{
    const auto cents = loan::toCents(amount);
    if (!cents || !inRange(*cents))
        return std::nullopt;
    return cents;
}

// One loan as the walk through its periods needs it, in cents.
struct Walk {
    int periods = 0;
    std::int64_t principal = 0;
    std::int64_t extra = 0; // with every payment
    std::int64_t firstPayment = 0;
    int interestOnly = 0;
    struct Step {
        int fromPayment = 1;
        RowRate rate;
    };
    std::vector<Step> rates; // the first from payment 1
    std::vector<std::int64_t> planned; // the plan's extras by period (index 1 to n), or empty
    bool lowerPayment = false;
    loan::Rhythm rhythm; // for the recalculated payments
};

struct Sums {
    std::int64_t totalInterest = 0;
};

enum class WalkResult { Done, OutOfCents, NoPayment };

// One pass through the loan. Appends the paid periods to `out` and the
// recalculated payments to `changes` when given.
template <typename Period>
WalkResult amortize(const Walk& walk, std::vector<Period>* out,
    std::vector<EnginePaymentChange>* changes, Sums& sums)
{
    // A negative principal is a loan in the other direction: compare amounts
    // along the loan's sign so that "owed" and "paid off" keep their meaning.
    const std::int64_t sign = walk.principal < 0 ? -1 : 1;
    // Extra principal against the loan's direction would lend more; it is not paid.
    const std::int64_t extraAlong = std::max<std::int64_t>(sign * walk.extra, 0);
    const int n = walk.periods;
    const int m = walk.interestOnly;

    std::int64_t balance = walk.principal;
    std::int64_t regularPayment = walk.firstPayment;
    std::int64_t totalInterest = 0, totalPrincipal = 0, totalExtra = 0;
    std::size_t rateIndex = 0;
    bool lowerNext = false;
    for (int k = 1; k <= n; ++k) {
        bool stepHere = false;
        while (rateIndex + 1 < walk.rates.size() && walk.rates[rateIndex + 1].fromPayment <= k) {
            ++rateIndex;
            stepHere = true;
        }
        const RowRate& rate = walk.rates[rateIndex].rate;
        const auto periodInterest = rate.interest(balance);
        if (!periodInterest)
            return WalkResult::OutOfCents;
        const std::int64_t interest = *periodInterest;
        const std::int64_t owed = balance + interest;
        if (!inRange(owed))
            return WalkResult::OutOfCents;

        const bool interestOnlyEnds = m > 0 && k == m + 1;
        if (k <= m) {
            regularPayment = interest;
        } else if (interestOnlyEnds || stepHere || lowerNext) {
            const auto payment = loan::regularPayment(
                static_cast<double>(balance) / 100.0, rate.percent, n - k + 1, walk.rhythm);
            const auto cents = payment ? exactCents(*payment) : std::nullopt;
            if (!cents)
                return WalkResult::NoPayment;
            regularPayment = *cents;
        }
        lowerNext = false;
        if (changes && (interestOnlyEnds || stepHere))
            changes->push_back({ k, static_cast<double>(regularPayment) / 100.0, rate.percent });

        std::int64_t payment = regularPayment;
        std::int64_t appliedPrincipal = 0;
        std::int64_t paidExtra = 0;
        if (k == n || sign * regularPayment >= sign * owed) {
            // The last payment clears the balance with its interest.
            payment = owed;
            appliedPrincipal = balance;
            balance = 0;
        } else {
            appliedPrincipal = regularPayment - interest;
            balance -= appliedPrincipal;
            std::int64_t due = extraAlong;
            if (!walk.planned.empty())
                due += walk.planned[static_cast<std::size_t>(k)];
            paidExtra = sign * std::min(due, sign * balance);
            balance -= paidExtra;
            lowerNext = walk.lowerPayment && paidExtra != 0 && balance != 0;
        }

        totalInterest += interest;
        totalPrincipal += appliedPrincipal;
        totalExtra += paidExtra;
        if (!inRange(balance) || !inRange(appliedPrincipal) || !inRange(totalInterest)
            || !inRange(totalPrincipal) || !inRange(totalExtra))
            return WalkResult::OutOfCents;

        if (out)
            out->push_back({ balance, payment, appliedPrincipal, interest, totalInterest,
                totalPrincipal, totalExtra, rate.percent });
        if (balance == 0)
            break;
    }
    sums.totalInterest = totalInterest;
    return WalkResult::Done;
}

// The walk of a loan model; an engine error when its figures do not fit.
EngineError walkOf(const loan::LoanModel& loan, Walk& walk)
{
    const int n = loan.numberOfPayments;
    if (n < 1 || n > MaxPeriods || !loan::hasWholeMonths(n, loan.rhythm.frequency)
        || loan.interestOnlyPayments < 0 || loan.interestOnlyPayments >= std::max(n, 1))
        return EngineError::PaymentCountOutOfRange;

    const auto principal = exactCents(loan.principal);
    const auto extra = exactCents(loan.extraPrincipal);
    if (!principal || !extra)
        return EngineError::AmountOutOfRange;

    walk = {};
    walk.periods = n;
    walk.principal = *principal;
    walk.extra = *extra;
    walk.interestOnly = loan.interestOnlyPayments;
    walk.lowerPayment = loan.afterPrepayment == loan::AfterPrepayment::LowerPayment;
    walk.rhythm = loan.rhythm;

    const auto first = rowRate(loan.ratePercent, loan.rhythm);
    if (!first)
        return EngineError::RateOutOfRange;
    walk.rates.push_back({ 1, *first });
    for (const loan::RateStep& step : loan.rateSteps) {
        const auto rate = rowRate(step.ratePercent, loan.rhythm);
        if (!rate)
            return EngineError::RateOutOfRange;
        if (step.fromPayment <= walk.rates.back().fromPayment || step.fromPayment > n)
            return EngineError::PaymentCountOutOfRange;
        walk.rates.push_back({ step.fromPayment, *rate });
    }

    if (!loan.prepayments.empty()) {
        walk.planned.assign(static_cast<std::size_t>(n) + 1, 0);
        const int perYear = loan::paymentsPerYear(loan.rhythm.frequency);
        for (const loan::PlannedExtra& entry : loan.prepayments) {
            const auto amount = exactCents(entry.amount);
            if (!amount || *amount < 0)
                return EngineError::AmountOutOfRange;
            const int last = entry.kind == loan::PrepaymentKind::Once
                ? entry.fromPayment
                : (entry.toPayment == 0 ? n : std::min(entry.toPayment, n));
            const int every = entry.kind == loan::PrepaymentKind::EveryYear ? perYear : 1;
            for (int k = std::max(entry.fromPayment, 1); k <= last; k += every) {
                auto& due = walk.planned[static_cast<std::size_t>(k)];
                due += *amount;
                if (!inRange(due))
                    return EngineError::AmountOutOfRange;
            }
        }
    }

    const auto payment = loan::regularPayment(loan.principal, loan.ratePercent, n, loan.rhythm);
    if (!payment)
        return EngineError::PaymentUnavailable;
    const auto paymentCents = exactCents(*payment);
    if (!paymentCents)
        return EngineError::BalanceOverflow;
    walk.firstPayment = *paymentCents;
    return EngineError::None;
}

EngineError errorOf(WalkResult result)
{
    switch (result) {
    case WalkResult::Done:
        return EngineError::None;
    case WalkResult::NoPayment:
        return EngineError::PaymentUnavailable;
    case WalkResult::OutOfCents:
        break;
    }
    return EngineError::BalanceOverflow;
}

} // namespace

void AmortizationEngine::Reset()
{
    periods_.clear();
    changes_.clear();
    interestSaved_ = 0;
}

EngineError AmortizationEngine::Calculate(double annualRatePercent, int years, int paymentsPerYear,
    double principal, double extraPrincipal, double zero, int numberOfPayments)
{
    Reset();

    if (!std::isfinite(annualRatePercent) || annualRatePercent <= -100)
        return EngineError::RateOutOfRange;
    if (numberOfPayments < 1 || numberOfPayments > MaxPeriods || years < 1 || years > MaxPeriods
        || paymentsPerYear < 1 || paymentsPerYear > MaxPaymentsPerYear
        || years * paymentsPerYear != numberOfPayments)
        return EngineError::PaymentCountOutOfRange;
    if (zero != 0)
        return EngineError::NonZeroFutureValue;

    const auto principalCents = exactCents(principal);
    const auto extraCents = exactCents(extraPrincipal);
    if (!principalCents || !extraCents)
        return EngineError::AmountOutOfRange;

    const auto rate = periodRate(annualRatePercent, paymentsPerYear);
    if (!rate)
        return EngineError::RateOutOfRange;

    loan::LoanTerms constants;
    constants.PaymentsPerYear = static_cast<std::int16_t>(paymentsPerYear);
    const auto payment
        = loan::annuityPayment(principal, annualRatePercent, numberOfPayments, constants);
    if (!payment)
        return EngineError::PaymentUnavailable;
    const auto paymentCents = exactCents(*payment);
    if (!paymentCents)
        return EngineError::BalanceOverflow;

    Walk walk;
    walk.periods = numberOfPayments;
    walk.principal = *principalCents;
    walk.extra = *extraCents;
    walk.firstPayment = *paymentCents;
    RowRate rowRate;
    rowRate.fraction = *rate;
    rowRate.percent = annualRatePercent;
    walk.rates.push_back({ 1, rowRate });

    // Built in place: the storage of the last schedule is reused, so that a
    // new schedule costs no allocation.
    periods_.reserve(static_cast<std::size_t>(numberOfPayments));
    Sums withExtra, withoutExtra;
    WalkResult result = amortize(walk, &periods_, nullptr, withExtra);
    if (result == WalkResult::Done && walk.extra == 0) {
        withoutExtra = withExtra;
    } else if (result == WalkResult::Done) {
        walk.extra = 0;
        result = amortize<Period>(walk, nullptr, nullptr, withoutExtra);
    }
    if (result != WalkResult::Done) {
        Reset();
        return EngineError::BalanceOverflow;
    }

    interestSaved_ = withoutExtra.totalInterest - withExtra.totalInterest;
    return EngineError::None;
}

EngineError AmortizationEngine::Calculate(const loan::LoanModel& loan)
{
    Reset();

    Walk walk;
    if (const EngineError error = walkOf(loan, walk); error != EngineError::None)
        return error;

    periods_.reserve(static_cast<std::size_t>(walk.periods));
    Sums withExtras, withoutExtras;
    WalkResult result = amortize(walk, &periods_, &changes_, withExtras);
    const bool sameLoan = !loan.hasExtras() && !loan::isAccelerated(loan.rhythm.frequency);
    if (result == WalkResult::Done && sameLoan) {
        withoutExtras = withExtras;
    } else if (result == WalkResult::Done) {
        Walk plain;
        if (const EngineError error = walkOf(loan.withoutExtras(), plain);
            error != EngineError::None) {
            Reset();
            return error;
        }
        result = amortize<Period>(plain, nullptr, nullptr, withoutExtras);
    }
    if (result != WalkResult::Done) {
        const EngineError error = errorOf(result);
        Reset();
        return error;
    }

    interestSaved_ = withoutExtras.totalInterest - withExtras.totalInterest;
    return EngineError::None;
}

double AmortizationEngine::InterestSaved() const
{
    return money(interestSaved_);
}

int AmortizationEngine::CorrectedDay(std::chrono::year_month_day rowDate, std::chrono::day startDay)
{
    using namespace std::chrono;
    if (!rowDate.year().ok() || !rowDate.month().ok())
        return static_cast<int>(static_cast<unsigned>(startDay));
    const day last = year_month_day_last(rowDate.year(), month_day_last(rowDate.month())).day();
    return static_cast<int>(static_cast<unsigned>(std::min(startDay, last)));
}

} // namespace schedule
