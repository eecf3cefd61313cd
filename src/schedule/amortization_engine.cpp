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

struct Sums {
    std::int64_t totalInterest = 0;
};

// One pass through the loan. Appends the paid periods to `out` when given.
// False when a figure leaves the range of exact cents.
template <typename Period>
bool amortize(std::int64_t principal, std::int64_t extra, std::int64_t regularPayment,
    const PeriodRate& rate, int periods, std::vector<Period>* out, Sums& sums)
{
    // A negative principal is a loan in the other direction: compare amounts
    // along the loan's sign so that "owed" and "paid off" keep their meaning.
    const std::int64_t sign = principal < 0 ? -1 : 1;
    // Extra principal against the loan's direction would lend more; it is not paid.
    const std::int64_t extraAlong = std::max<std::int64_t>(sign * extra, 0);

    std::int64_t balance = principal;
    std::int64_t totalInterest = 0, totalPrincipal = 0, totalExtra = 0;
    for (int k = 1; k <= periods; ++k) {
        const auto periodInterest = rate.interest(balance);
        if (!periodInterest)
            return false;
        const std::int64_t interest = *periodInterest;
        const std::int64_t owed = balance + interest;
        if (!inRange(owed))
            return false;

        std::int64_t payment = regularPayment;
        std::int64_t appliedPrincipal = 0;
        std::int64_t paidExtra = 0;
        if (k == periods || sign * regularPayment >= sign * owed) {
            // The last payment clears the balance with its interest.
            payment = owed;
            appliedPrincipal = balance;
            balance = 0;
        } else {
            appliedPrincipal = regularPayment - interest;
            balance -= appliedPrincipal;
            paidExtra = sign * std::min(extraAlong, sign * balance);
            balance -= paidExtra;
        }

        totalInterest += interest;
        totalPrincipal += appliedPrincipal;
        totalExtra += paidExtra;
        if (!inRange(balance) || !inRange(appliedPrincipal) || !inRange(totalInterest)
            || !inRange(totalPrincipal) || !inRange(totalExtra))
            return false;

        if (out)
            out->push_back({ balance, payment, appliedPrincipal, interest, totalInterest,
                totalPrincipal, totalExtra });
        if (balance == 0)
            break;
    }
    sums.totalInterest = totalInterest;
    return true;
}

std::optional<std::int64_t> exactCents(double amount)
{
    const auto cents = loan::toCents(amount);
    if (!cents || !inRange(*cents))
        return std::nullopt;
    return cents;
}

} // namespace

void AmortizationEngine::Reset()
{
    periods_.clear();
    annualRatePercent_ = 0;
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

    // Built in place: the storage of the last schedule is reused, so that a
    // new schedule costs no allocation.
    periods_.reserve(static_cast<std::size_t>(numberOfPayments));
    Sums withExtra, withoutExtra;
    bool fits = amortize(
        *principalCents, *extraCents, *paymentCents, *rate, numberOfPayments, &periods_, withExtra);
    if (fits && *extraCents == 0)
        withoutExtra = withExtra;
    else if (fits)
        fits = amortize<Period>(
            *principalCents, 0, *paymentCents, *rate, numberOfPayments, nullptr, withoutExtra);
    if (!fits) {
        Reset();
        return EngineError::BalanceOverflow;
    }

    annualRatePercent_ = annualRatePercent;
    interestSaved_ = withoutExtra.totalInterest - withExtra.totalInterest;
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
