#include "number_of_payments_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms)
{
    return solveNumberOfPayments(fields, terms, Rhythm {});
}

Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms, Rhythm rhythm)
{
    ZeroIfEmpty(fields.paymentAmount);
    ZeroIfEmpty(fields.principal);
    ZeroIfEmpty(fields.interestRate);

    FieldReader read;
    read.number(fields.paymentAmount, Field::PaymentAmount, terms.PaymentAmount)
        .number(fields.principal, Field::Principal, terms.Principal)
        .number(fields.interestRate, Field::InterestRate, terms.InterestRate);
    if (!read.ok())
        return read.outcome();

    if (terms.PaymentAmount == 0 || terms.Principal == 0)
        return fail(Notice::PaymentsNeedPaymentAndPrincipal);

    // An accelerated payment is counted as the monthly loan it comes from.
    const int perYear = paymentsPerYear(rhythm.frequency);
    double payment = terms.PaymentAmount;
    int periodsPerYear = perYear;
    Rhythm periods = rhythm;
    if (isAccelerated(rhythm.frequency)) {
        payment = payment * accelerationDivisor(rhythm.frequency);
        periodsPerYear = 12;
        periods = monthlyOf(rhythm);
    }
    const double i = periodicRate(terms.InterestRate, periods);

    // x = i ÷ (P ÷ L − i) + 1, which is P ÷ (P − i·L).
    const double ratio = payment / terms.Principal;
    if (!std::isfinite(ratio))
        return fail(Notice::OutOfRange);
    double exact = 0;
    if (i == 0) {
        exact = 1 / ratio;
        if (!(exact > 0))
            return fail(Notice::PaymentDoesNotCoverInterest);
    } else {
        const double margin = ratio - i;
        // A payment of exactly one period's interest, or less, never repays the loan.
        if (margin == 0)
            return fail(Notice::PaymentDoesNotCoverInterest);
        const double x = i / margin + 1;
        if (!(i > -1 && x > 0))
            return fail(Notice::PaymentDoesNotCoverInterest);
        if (!std::isfinite(x))
            return fail(Notice::OutOfRange);

        const double perPayment = std::log(i + 1);
        if (perPayment == 0) // a rate so small that 1 + i is 1
            return fail(Notice::OutOfRange);
        exact = std::log(x) / perPayment;
    }

    // The count goes through years rounded to two decimals, as separate steps:
    // the first rounding keeps five decimals of a year, the second two.
    double years = exact / periodsPerYear;
    years = years * 1000;
    years = RoundToPlaces(years, terms.DecimalPlaces);
    years = years / 1000;
    const double count = perYear * RoundToPlaces(years, terms.DecimalPlaces);
    if (!std::isfinite(count))
        return fail(Notice::OutOfRange);

    fields.numberOfPayments = NumberText(count);
    fields.scheduleEnabled = true;
    if (std::trunc(count) != count)
        fields.scheduleEnabled = false;
    ReformatField(fields.principal);
    ReformatField(fields.paymentAmount);
    return {};
}

} // namespace loan
