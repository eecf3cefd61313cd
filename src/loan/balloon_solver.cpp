/*
 * Finds the balloon, the balance left after NumberOfPayments payments of PaymentAmount. It walks
 * the payments one by one and rounds each period's interest to the cent. Empty fields count as
 * zero, and FieldReader parses every field, returning its outcome on the first failure. On success
 * the balloon field is written and the principal and payment fields are reformatted. The
 * two-argument overload uses a default Rhythm.
 */
#include "balloon_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

Outcome solveBalloon(LoanFields& fields, LoanTerms& terms)
{
    return solveBalloon(fields, terms, Rhythm {});
}

Outcome solveBalloon(LoanFields& fields, LoanTerms& terms, Rhythm rhythm)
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

    // The walk starts from the whole principal.
    terms.Balloon = terms.Principal;
    const int perYear = paymentsPerYear(rhythm.frequency);
    // When compounding matches the payment frequency, the yearly rate is divided by the payments
    // per year; otherwise periodicRate gives the rate per payment.
    if (compoundingsPerYear(rhythm) == perYear) {
        const double a = terms.InterestRate / 100; // yearly, divided per period below
        const double paymentsPerPeriod = perYear;
        for (std::int16_t payment = 1; payment <= terms.NumberOfPayments; ++payment) {
            // Int(x × 100 + 0.5) ÷ 100: the cent rounded with halves up, also below zero.
            const double interest
                = std::floor(((terms.Balloon * a) / paymentsPerPeriod) * 100 + 0.5) / 100;
            // For example a balance of 10000 at 6% paid monthly gives floor(5000.5) / 100 = 50.00
            // interest. A 200 payment then lowers the balance to 9850, and a payment smaller than
            // the interest raises it.
            const double principalPart = terms.PaymentAmount - interest;
            terms.Balloon = terms.Balloon - principalPart;
        }
    } else {
        const double i = periodicRate(terms.InterestRate, rhythm);
        for (std::int16_t payment = 1; payment <= terms.NumberOfPayments; ++payment) {
            const double interest = std::floor(terms.Balloon * i * 100 + 0.5) / 100;
            terms.Balloon = terms.Balloon - (terms.PaymentAmount - interest);
        }
    }
    // An overflow anywhere in the walk leaves the balance infinite or NaN.
    if (!toCents(terms.Balloon))
        return fail(Notice::OutOfRange);

    // The balloon is written only after the range check, so the field never shows an infinite or
    // NaN balance.
    fields.balloon = FormatAmount(terms.Balloon);
    ReformatField(fields.principal);
    ReformatField(fields.paymentAmount);
    return {};
}

} // namespace loan
