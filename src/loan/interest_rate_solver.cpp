#include "interest_rate_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

namespace {

// Payments that add up to less than the principal, signs taken into account
// (a negative principal repaid by negative payments is an ordinary loan).
bool fallsShort(double payment, double principal, std::int16_t payments)
{
    const double total = payment * payments;
    return principal > 0 ? total < principal : total > principal;
}

} // namespace

std::optional<double> solvePeriodicRate(double payment, double principal, double payments)
{
    const double q = payment / principal;
    if (!std::isfinite(q) || !(q > 0))
        return std::nullopt;
    // Payments per unit lent at rate r: r ÷ ((1 + r)^n − 1) + r, rising with r
    // from 1 ÷ n at 0; at r = q it exceeds q, so q bounds the rate.
    const auto perUnit = [payments](double r) {
        if (r == 0)
            return 1 / payments;
        return r / (std::pow(1 + r, payments) - 1) + r;
    };
    double low = 0;
    double high = q;
    if (!(perUnit(low) < q))
        return 0.0;
    for (int step = 0; step < 2000; ++step) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        const double f = perUnit(middle);
        if (std::isnan(f))
            return std::nullopt;
        if (f < q)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2;
}

Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms)
{
    return solveInterestRate(fields, terms, Rhythm {});
}

Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms, Rhythm rhythm)
{
    ZeroIfEmpty(fields.paymentAmount);
    ZeroIfEmpty(fields.principal);
    ZeroIfEmpty(fields.numberOfPayments);

    FieldReader read;
    read.number(fields.paymentAmount, Field::PaymentAmount, terms.PaymentAmount)
        .number(fields.principal, Field::Principal, terms.Principal);
    if (!read.ok())
        return read.outcome();
    fields.balloon.clear();
    if (!read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments).ok())
        return read.outcome();

    const double payment = terms.PaymentAmount;
    const double principal = terms.Principal;
    if (principal == 0 || payment == 0)
        return fail(Notice::RateNeedsPrincipalAndPayment);
    if (auto range = checkPaymentCount(terms.NumberOfPayments); !range.ok())
        return range;
    if (fallsShort(payment, principal, terms.NumberOfPayments))
        return fail(Notice::PaymentTooSmall);

    if (!hasWholeMonths(terms.NumberOfPayments, rhythm.frequency))
        return fail(Notice::AcceleratedNeedsWholeMonths);

    double periods = terms.NumberOfPayments;
    double level = payment;
    Rhythm periodRhythm = rhythm;
    if (isAccelerated(rhythm.frequency)) {
        periods = periods * 12 / paymentsPerYear(rhythm.frequency);
        level = payment * accelerationDivisor(rhythm.frequency);
        periodRhythm = monthlyOf(rhythm);
    }
    const auto periodic = solvePeriodicRate(level, principal, periods);
    if (!periodic)
        return fail(Notice::OutOfRange);

    // Percent a year, to the nearest thousandth: a rate typed with three
    // decimals solves back to itself.
    double rate = nominalRate(*periodic, periodRhythm);
    rate = std::round(rate * 1000) / 1000;
    if (!std::isfinite(rate))
        return fail(Notice::OutOfRange);
    if (rate == 0)
        rate = 0; // no "-0"

    fields.interestRate = NumberText(rate);
    fields.scheduleEnabled = true;
    ReformatField(fields.principal);
    ReformatField(fields.paymentAmount);
    return {};
}

} // namespace loan
