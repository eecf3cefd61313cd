#pragma once

// The amortization engine behind the Schedule command. Calculate works out
// the whole schedule at once, in whole cents, so that every row adds up to
// the cent and every later query is a lookup:
//
//   - the regular payment is the Payment Amount command's annuity payment;
//   - each month's interest is balance × yearly rate ÷ payments per year,
//     rounded to the cent with an exact half cent charged in full;
//   - payment = applied principal + applied interest; the extra principal is
//     paid on top, never more than is still owed;
//   - the last payment (period n, or the one that reaches zero earlier) is the
//     remaining balance plus its interest, so the balance ends at exactly 0;
//   - every period after the payoff reads 0 in all eight period figures.
//
// Plain C++, no Qt: the window owns one instance and the Schedule command
// queries it row by row.

#include <chrono>
#include <cstdint>
#include <vector>

namespace schedule {

enum class EngineError {
    None,
    RateOutOfRange,         // -100 % a year or less, or too small or large to compute with
    PaymentCountOutOfRange, // n outside 1 to 1200, or years × payments per year is not n
    AmountOutOfRange,       // principal or extra not finite or beyond exact cents
    BalanceOverflow,        // a figure of the schedule grows beyond exact cents
    PaymentUnavailable,     // the annuity formula fails for these terms
    NonZeroFutureValue,     // the loan always amortizes to 0
};

class AmortizationEngine {
public:
    // Forgets the loan: every figure reads 0 until the next Calculate.
    void Reset();

    // Works out the schedule of n = years × paymentsPerYear payments. The
    // sixth argument is the value left after the last payment, which must be
    // 0. On an error the engine holds no loan, as after Reset.
    EngineError Calculate(double annualRatePercent, int years, int paymentsPerYear,
                          double principal, double extraPrincipal, double zero,
                          int numberOfPayments);

    // The figures of period 1 to n; any other period (also a fraction) and
    // every period after the payoff read 0.
    double PeriodTotalPrincipal(double period) const;
    double PeriodTotalExtra(double period) const;
    double PeriodTotalInterest(double period) const;
    double PeriodAppliedInterest(double period) const;
    double PeriodAppliedPrincipal(double period) const;
    double PeriodPayment(double period) const; // without the extra principal
    double PeriodInterestRate(double period) const; // percent a year
    double PeriodPrincipal(double period) const;    // balance after the period

    // Total interest without the extra principal minus total interest with it.
    double InterestSaved() const;

    // The day a stepped row date falls on: the start day of the schedule, or
    // the last day of the row date's month when that month is shorter.
    static int CorrectedDay(std::chrono::year_month_day rowDate, std::chrono::day startDay);

    // The number of periods with a payment (the payoff period), 0 without a loan.
    int PaidPeriods() const { return static_cast<int>(periods_.size()); }

private:
    struct Period {
        std::int64_t principal = 0; // balance after the payment
        std::int64_t payment = 0;
        std::int64_t appliedPrincipal = 0;
        std::int64_t appliedInterest = 0;
        std::int64_t totalInterest = 0;
        std::int64_t totalPrincipal = 0;
        std::int64_t totalExtra = 0;
    };

    const Period* find(double period) const;

    std::vector<Period> periods_; // paid periods only; later periods read 0
    double annualRatePercent_ = 0;
    std::int64_t interestSaved_ = 0;
};

} // namespace schedule
