#include "number_of_payments_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms)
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

    if (terms.InterestRate == 0)
        return fail(Notice::InterestRateZero);
    if (terms.PaymentAmount == 0 || terms.Principal == 0)
        return fail(Notice::PaymentsNeedPaymentAndPrincipal);

    // Twelve payments a year are built in here, not taken from PaymentsPerYear.
    const double i = terms.InterestRate / 1200;

    // x = i ÷ (P ÷ L − i) + 1, which is P ÷ (P − i·L).
    const double ratio = terms.PaymentAmount / terms.Principal;
    if (!std::isfinite(ratio))
        return fail(Notice::OutOfRange);
    const double margin = ratio - i;
    // A payment of exactly one month's interest never repays the loan; it ends
    // as silently as a smaller one does below.
    if (margin == 0)
        return {};
    const double x = i / margin + 1;
    if (!(i > -1 && x > 0))
        return {};
    if (!std::isfinite(x))
        return fail(Notice::OutOfRange);

    const double perPayment = std::log(i + 1);
    if (perPayment == 0) // a rate so small that 1 + i is 1
        return fail(Notice::OutOfRange);
    const double exact = std::log(x) / perPayment;

    // The count goes through years rounded to two decimals, as separate steps:
    // the first rounding keeps five decimals of a year, the second two.
    double years = exact / 12;
    years = years * 1000;
    years = RoundToPlaces(years, terms.DecimalPlaces);
    years = years / 1000;
    const double count = 12 * RoundToPlaces(years, terms.DecimalPlaces);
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
