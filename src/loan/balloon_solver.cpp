#include "balloon_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

Outcome solveBalloon(LoanFields& fields, LoanTerms& terms)
{
    ZeroIfEmpty(fields.numberOfPayments);
    ZeroIfEmpty(fields.principal);
    ZeroIfEmpty(fields.interestRate);
    ZeroIfEmpty(fields.paymentAmount);

    FieldReader read;
    read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments)
        .number(fields.principal, Field::Principal, terms.Principal)
        .number(fields.interestRate, Field::InterestRate, terms.InterestRate)
        .number(fields.paymentAmount, Field::PaymentAmount, terms.PaymentAmount);
    if (!read.ok())
        return read.outcome();

    if (auto range = checkPaymentCount(terms.NumberOfPayments); !range.ok())
        return range;

    const double a = terms.InterestRate / 100; // yearly, divided per month below
    terms.Balloon = terms.Principal;
    const double paymentsPerYear = terms.PaymentsPerYear;
    for (std::int16_t payment = 1; payment <= terms.NumberOfPayments; ++payment) {
        // Int(x × 100 + 0.5) ÷ 100: the cent rounded with halves up, also below zero.
        const double interest
            = std::floor(((terms.Balloon * a) / paymentsPerYear) * 100 + 0.5) / 100;
        const double principalPart = terms.PaymentAmount - interest;
        terms.Balloon = terms.Balloon - principalPart;
    }
    // An overflow anywhere in the walk leaves the balance infinite or NaN.
    if (!toCents(terms.Balloon))
        return fail(Notice::OutOfRange);

    fields.balloon = FormatAmount(terms.Balloon);
    ReformatField(fields.principal);
    ReformatField(fields.paymentAmount);
    return {};
}

} // namespace loan
