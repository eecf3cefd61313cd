#pragma once

// The loan at a glance, worked out from a finished schedule: when it is paid
// off and what it costs, the same loan without any extra payment, the
// balance and interest paid over time, and the totals of each calendar year.
//
// All money is in whole cents, taken from the rows the Schedule command
// yields, so that sums are exact: the yearly columns add up to the
// schedule's running totals to the cent.
//
// The last paid row is found by what was paid in it, never by a running
// total going to 0: rows after the payoff may read 0 throughout or may
// carry the loan's final totals, and either way they are no payments.

#include "schedule_result.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace schedule {

// One point of the loan's course: after the payment on `date`.
struct LoanPoint {
    std::chrono::year_month_day date;
    std::int64_t balance = 0; // cents still owed
    std::int64_t totalInterest = 0; // cents of interest paid so far
};

struct Payoff {
    int period = 0; // the number of the last paid row
    std::chrono::year_month_day date;
};

struct PayoffFacts {
    Payoff payoff;
    int numberOfPayments = 0;
    std::int64_t finalPayment = 0; // the last paid row's payment with its extra principal
    std::int64_t totalInterest = 0;
    std::int64_t totalPaid = 0; // principal + total interest
    // The same loan without any extra (field or plan); set only when extra
    // principal was paid.
    std::optional<Payoff> payoffWithoutExtra;
    std::int64_t totalInterestWithoutExtra = 0;
};

struct YearTotals {
    int year = 0; // 0 in the "Total" row
    int payments = 0;
    std::int64_t principal = 0; // applied principal
    std::int64_t interest = 0;
    std::int64_t extra = 0;
    std::int64_t balance = 0; // after the year's last payment
};

// A step of the rate: from payment `fromPayment` on `date` the loan runs at
// `ratePercent`, and `balanceBefore` is what was left before that payment.
struct RateStepPoint {
    int fromPayment = 0;
    std::chrono::year_month_day date;
    double ratePercent = 0;
    std::int64_t balanceBefore = 0;
};

struct LoanOverview {
    PayoffFacts facts;
    std::vector<RateStepPoint> rateSteps; // the steps up to the payoff
    std::vector<LoanPoint> withExtra; // paid rows only
    std::vector<LoanPoint> withoutExtra; // paid rows only; empty without extra
    std::vector<YearTotals> years; // calendar years with a payment
    YearTotals total;
};

// Money as the Schedule command rounds it, in cents.
std::int64_t centsOf(double amount);

// The index of the last row with a payment or an extra principal paid;
// nullopt when no row pays anything.
std::optional<std::size_t> lastPaidRow(const std::vector<ScheduleRow>& rows);

// The totals of each calendar year of the paid rows, and their sum.
std::vector<YearTotals> yearlyTotals(const std::vector<ScheduleRow>& rows);
YearTotals sumOfYears(const std::vector<YearTotals>& years);

// The overview of a schedule the Schedule command built. The loan without
// any extra (the field's or the plan's) comes from an engine of its own, so that the window's
// engine keeps the loan the user scheduled. nullopt for a schedule without
// rows or with no paid row.
std::optional<LoanOverview> overviewOf(const ScheduleResult& schedule);

} // namespace schedule
