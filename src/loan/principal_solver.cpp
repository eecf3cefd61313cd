#include "principal_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>
#include <optional>

namespace loan {

namespace {

// L = P ÷ (i ÷ ((i + 1)^n − 1) + i), then kept to four decimals through
// ×100, RoundToPlaces, ÷100; the order of the operations fixes the last cent.
std::optional<double> presentValue(double payment, double i, double n, int places)
{
    const double growth = std::pow(i + 1, n);
    // A growth factor past the range of a double is no failure: i ÷ (growth − 1)
    // is then far below the precision of i, and the formula is its limit P ÷ i.
    if (std::isnan(growth) || growth - 1 == 0)
        return std::nullopt;
    const double perUnit = i / (growth - 1) + i;
    if (!std::isfinite(perUnit) || perUnit == 0)
        return std::nullopt;
    double principal = payment / perUnit;
    principal = principal * 100;
    principal = RoundToPlaces(principal, places);
    principal = principal / 100;
    if (!std::isfinite(principal))
        return std::nullopt;
    return principal;
}

} // namespace

Outcome solvePrincipal(LoanFields& fields, LoanTerms& terms)
{
    return solvePrincipal(fields, terms, Rhythm {});
}

Outcome solvePrincipal(LoanFields& fields, LoanTerms& terms, Rhythm rhythm)
{
    fields.balloon.clear();
    ZeroIfEmpty(fields.numberOfPayments);
    ZeroIfEmpty(fields.interestRate);
    ZeroIfEmpty(fields.paymentAmount);

    FieldReader read;
    read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments)
        .number(fields.interestRate, Field::InterestRate, terms.InterestRate);
    if (!read.ok())
        return read.outcome();

    if (auto range = checkPaymentCount(terms.NumberOfPayments); !range.ok())
        return range;

    // The formula takes the count as written, a fraction included.
    double payments = 0;
    if (!read.number(fields.numberOfPayments, Field::NumberOfPayments, payments).ok())
        return read.outcome();

    if (!hasWholeMonths(payments, rhythm.frequency))
        return fail(Notice::AcceleratedNeedsWholeMonths);

    double payment = 0;
    if (!read.number(fields.paymentAmount, Field::PaymentAmount, payment).ok())
        return read.outcome();

    Rhythm periods = rhythm;
    if (isAccelerated(rhythm.frequency)) {
        payments = payments * 12 / paymentsPerYear(rhythm.frequency);
        payment = payment * accelerationDivisor(rhythm.frequency);
        periods = monthlyOf(rhythm);
    }
    const double i = periodicRate(terms.InterestRate, periods);

    std::optional<double> principal;
    if (i == 0)
        principal = RoundToPlaces(payment * payments, terms.DecimalPlaces);
    else
        principal = presentValue(payment, i, payments, terms.DecimalPlaces);
    if (!principal || !toCents(*principal))
        return fail(Notice::OutOfRange);

    fields.principal = FormatAmount(*principal);
    fields.scheduleEnabled = true;
    ReformatField(fields.paymentAmount);
    return {};
}

} // namespace loan
