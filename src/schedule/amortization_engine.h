#pragma once

// The amortization engine behind the Schedule command. Calculate works out
// the whole schedule at once, in whole cents, so that every row adds up to
// the cent and every later query is a lookup:
//
//   - the regular payment is the Payment Amount command's payment;
//   - each period's interest is balance × the periodic rate, rounded to the
//     cent with an exact half cent charged in full; when the loan compounds
//     once a payment, the rate is the exact decimal R ÷ (100 p);
//   - interest-only rows pay their interest; at the first row after them,
//     at each rate step, and (keeping the term) after a row whose extra
//     leaves a balance, the payment becomes the annuity of the balance over
//     the rows left at the row's rate;
//   - payment = applied principal + applied interest; the extra principal
//     and the plan's extras due in the row are paid on top, never more than
//     is still owed;
//   - the last payment (period n, or the one that reaches zero earlier) is the
//     remaining balance plus its interest, so the balance ends at exactly 0;
//   - every period after the payoff reads 0 in all eight period figures.
//
// Plain C++, no Qt: the window owns one instance and the Schedule command
// queries it row by row.

#include "loan/loan_model.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace schedule {

enum class EngineError {
    None,
    RateOutOfRange, // -100 % a year or less, or too small or large to compute with
    PaymentCountOutOfRange, // n outside 1 to 1200, or years × payments per year is not n
    AmountOutOfRange, // principal or extra not finite or beyond exact cents
    BalanceOverflow, // a figure of the schedule grows beyond exact cents
    PaymentUnavailable, // the annuity formula fails for these terms
    NonZeroFutureValue, // the loan always amortizes to 0
};

// A payment recalculated where the rate steps or the interest-only rows end.
struct EnginePaymentChange {
    int period = 0;
    double payment = 0;
    double ratePercent = 0;

    bool operator==(const EnginePaymentChange&) const = default;
};

class AmortizationEngine {
public:
    // Forgets the loan: every figure reads 0 until the next Calculate.
    void Reset();

    // Works out the schedule of n = years × paymentsPerYear payments. The
    // sixth argument is the value left after the last payment, which must be
    // 0. On an error the engine holds no loan, as after Reset.
    EngineError Calculate(double annualRatePercent, int years, int paymentsPerYear,
        double principal, double extraPrincipal, double zero, int numberOfPayments);

    // Works out the schedule of the loan: its rhythm, rate steps,
    // interest-only rows and extras composed. Interest Saved compares with
    // loan.withoutExtras(). PaymentCountOutOfRange also for an accelerated
    // loan whose term is not whole months. On an error the engine holds no
    // loan, as after Reset.
    EngineError Calculate(const loan::LoanModel& loan);

    // The payments recalculated along the loan, in period order.
    const std::vector<EnginePaymentChange>& paymentChanges() const { return changes_; }

    // The figures of period 1 to n; any other period (also a fraction) and
    // every period after the payoff read 0. Lookups, defined below.
    double PeriodTotalPrincipal(double period) const;
    double PeriodTotalExtra(double period) const;
    double PeriodTotalInterest(double period) const;
    double PeriodAppliedInterest(double period) const;
    double PeriodAppliedPrincipal(double period) const;
    double PeriodPayment(double period) const; // without the extra principal
    double PeriodInterestRate(double period) const; // percent a year
    double PeriodPrincipal(double period) const; // balance after the period

    // Total interest without the extras minus total interest with them.
    double InterestSaved() const;

    // The day a stepped row date falls on: the start day of the schedule, or
    // the last day of the row date's month when that month is shorter.
    static int CorrectedDay(std::chrono::year_month_day rowDate, std::chrono::day startDay);

    // The number of periods with a payment (the payoff period), 0 without a loan.
    int paidPeriods() const { return static_cast<int>(periods_.size()); }

private:
    struct Period {
        std::int64_t principal = 0; // balance after the payment
        std::int64_t payment = 0;
        std::int64_t appliedPrincipal = 0;
        std::int64_t appliedInterest = 0;
        std::int64_t totalInterest = 0;
        std::int64_t totalPrincipal = 0;
        std::int64_t totalExtra = 0;
        double ratePercent = 0;
    };

    const Period* find(double period) const
    {
        // Written so that NaN fails as well.
        if (!(period >= 1 && period <= static_cast<double>(periods_.size())))
            return nullptr;
        const auto index = static_cast<std::size_t>(period); // truncates
        if (static_cast<double>(index) != period)
            return nullptr;
        return &periods_[index - 1];
    }

    static double money(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }
    double figure(double period, std::int64_t Period::*field) const
    {
        const Period* p = find(period);
        return p ? money(p->*field) : 0;
    }

    std::vector<Period> periods_; // paid periods only; later periods read 0
    std::vector<EnginePaymentChange> changes_;
    std::int64_t interestSaved_ = 0;
};

// The period lookups are inline: the Schedule command asks for eight figures
// of up to 1200 periods in a row.
inline double AmortizationEngine::PeriodTotalPrincipal(double period) const
{
    return figure(period, &Period::totalPrincipal);
}
inline double AmortizationEngine::PeriodTotalExtra(double period) const
{
    return figure(period, &Period::totalExtra);
}
inline double AmortizationEngine::PeriodTotalInterest(double period) const
{
    return figure(period, &Period::totalInterest);
}
inline double AmortizationEngine::PeriodAppliedInterest(double period) const
{
    return figure(period, &Period::appliedInterest);
}
inline double AmortizationEngine::PeriodAppliedPrincipal(double period) const
{
    return figure(period, &Period::appliedPrincipal);
}
inline double AmortizationEngine::PeriodPayment(double period) const
{
    return figure(period, &Period::payment);
}
inline double AmortizationEngine::PeriodInterestRate(double period) const
{
    const Period* p = find(period);
    return p ? p->ratePercent : 0;
}
inline double AmortizationEngine::PeriodPrincipal(double period) const
{
    return figure(period, &Period::principal);
}

} // namespace schedule
