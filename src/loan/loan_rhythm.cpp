/*
 * Maps a frequency and compounding to counts a year, and converts an annual percent to the rate of
 * one period and back. periodicRate and nominalRate share one rule: when compoundings equal
 * payments a year, the rate is split evenly; otherwise it is compounded c times and spread over p
 * periods.
 */
#include "loan_rhythm.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace loan {

int paymentsPerYear(Frequency frequency)
{
    switch (frequency) {
    case Frequency::Monthly:
        return 12;
    case Frequency::SemiMonthly:
        return 24;
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
        return 26;
    case Frequency::Weekly:
    case Frequency::AcceleratedWeekly:
        return 52;
    }
    // Reached only for a value outside the enum, which is then treated as monthly.
    return 12;
}

int compoundingsPerYear(Rhythm rhythm)
{
    switch (rhythm.compounding) {
    case Compounding::WithPayments:
        return paymentsPerYear(rhythm.frequency);
    case Compounding::Monthly:
        return 12;
    case Compounding::SemiAnnually:
        return 2;
    case Compounding::Annually:
        return 1;
    }
    return paymentsPerYear(rhythm.frequency);
}

bool isAccelerated(Frequency frequency)
{
    return frequency == Frequency::AcceleratedBiweekly || frequency == Frequency::AcceleratedWeekly;
}

int accelerationDivisor(Frequency frequency)
{
    switch (frequency) {
    case Frequency::AcceleratedBiweekly:
        return 2;
    case Frequency::AcceleratedWeekly:
        return 4;
    default:
        return 1;
    }
}

Rhythm unaccelerated(Rhythm rhythm)
{
    if (rhythm.frequency == Frequency::AcceleratedBiweekly)
        rhythm.frequency = Frequency::Biweekly;
    else if (rhythm.frequency == Frequency::AcceleratedWeekly)
        rhythm.frequency = Frequency::Weekly;
    return rhythm;
}

Rhythm monthlyOf(Rhythm rhythm)
{
    // "With each payment" of a biweekly loan is 26 compoundings a year; its
    // monthly counterpart compounds with each monthly payment.
    return { Frequency::Monthly, rhythm.compounding };
}

bool hasWholeMonths(double payments, Frequency frequency)
{
    if (!isAccelerated(frequency))
        return true;
    const double months = payments * 12;
    const int p = paymentsPerYear(frequency);
    // For accelerated biweekly (p = 26), 26 payments are 312 ÷ 26 = 12 months and pass; 10
    // payments are 120 ÷ 26 months and fail.
    return std::trunc(payments) == payments && std::fmod(months, p) == 0;
}

double simplePeriodRate(double annualPercent, int perYear)
{
    // For monthly loans the divisor is 1200, so 7.5 % gives 0.00625 a month.
    const auto divisor = static_cast<std::int16_t>(perYear * 100);
    return annualPercent / static_cast<double>(divisor);
}

double periodicRate(double annualPercent, Rhythm rhythm)
{
    const int p = paymentsPerYear(rhythm.frequency);
    const int c = compoundingsPerYear(rhythm);
    if (c == p)
        return simplePeriodRate(annualPercent, p);
    // At 6 % compounded semi-annually with monthly payments, base is 1.03 and the monthly rate is
    // 1.03^(1/6) − 1, about 0.00494.
    const double base = 1 + annualPercent / (100.0 * c);
    if (!(base > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return std::pow(base, static_cast<double>(c) / p) - 1;
}

double nominalRate(double periodic, Rhythm rhythm)
{
    const int p = paymentsPerYear(rhythm.frequency);
    const int c = compoundingsPerYear(rhythm);
    if (c == p)
        return periodic * p * 100;
    // Raising 1.00494 back to the sixth power and scaling by 200 returns the 6 %.
    return 100.0 * c * (std::pow(1 + periodic, static_cast<double>(p) / c) - 1);
}

} // namespace loan
