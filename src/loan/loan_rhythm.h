#pragma once

// How often a loan is paid and its interest compounded, as numbers: the
// payments and compoundings a year, the rate of one payment period, and the
// way back from a periodic rate to the annual rate the user reads.

#include "loan_settings.h"

namespace loan {

struct Rhythm {
    Frequency frequency = Frequency::Monthly;
    Compounding compounding = Compounding::WithPayments;

    bool operator==(const Rhythm&) const = default;
};

inline Rhythm rhythmOf(const LoanSettings& settings)
{
    return { settings.frequency, settings.compounding };
}

// 12, 24, 26 or 52: accelerated payments come as often as their plain kind.
int paymentsPerYear(Frequency frequency);

// The compoundings a year: the payments a year for "with each payment".
int compoundingsPerYear(Rhythm rhythm);

bool isAccelerated(Frequency frequency);

// An accelerated payment is the monthly payment divided by 2 (biweekly) or
// 4 (weekly); 1 for every other frequency.
int accelerationDivisor(Frequency frequency);

// The plain frequency an accelerated one is paid at (biweekly, weekly);
// any other frequency stays as it is.
Rhythm unaccelerated(Rhythm rhythm);

// The monthly loan an accelerated payment is taken from: monthly payments,
// the same compounding ("with each payment" compounds monthly there).
Rhythm monthlyOf(Rhythm rhythm);

// An accelerated loan of `payments` payments runs over payments × 12 / p
// months, which must be whole; every other loan passes.
bool hasWholeMonths(double payments, Frequency frequency);

// The rate of one of perYear equal periods of a year, as a fraction:
// R / (100 p), the divisor the whole number p × 100 (1200 for monthly
// loans), so that every caller gets the same bits.
double simplePeriodRate(double annualPercent, int perYear);

// The rate of one payment period as a fraction: R / (100 p) when the loan
// compounds once a payment (for monthly loans exactly the figure it always
// was), else (1 + R / (100 c))^(c / p) − 1. Not finite when the rate cannot
// be compounded (R ≤ −100 c).
double periodicRate(double annualPercent, Rhythm rhythm);

// The nominal annual rate, in percent under the rhythm's compounding, of a
// periodic rate: the inverse of periodicRate.
double nominalRate(double periodic, Rhythm rhythm);

} // namespace loan
