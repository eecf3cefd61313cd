#include "payment_amount_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

namespace {

double monthlyRate(double ratePercent, const LoanTerms& constants)
{
    // The divisor is the whole number PaymentsPerYear × 100 (1200).
    const auto divisor = static_cast<std::int16_t>(constants.PaymentsPerYear * 100);
    return ratePercent / static_cast<double>(divisor);
}

} // namespace

std::optional<double> annuityPayment(
    double principal, double ratePercent, int payments, const LoanTerms& constants)
{
    double payment = 0;
    if (ratePercent > 0) {
        const double i = monthlyRate(ratePercent, constants);
        const double a = i * principal;
        const double g = std::pow(i + 1, static_cast<double>(payments));
        const double d = 1 - 1 / g;
        if (d == 0)
            return std::nullopt;
        payment = RoundToPlaces(a / d, constants.DecimalPlaces);
    } else {
        // A negative rate repays the loan in n equal parts without interest.
        payment = principal / payments;
    }
    if (!std::isfinite(payment))
        return std::nullopt;
    return payment;
}

Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms)
{
    fields.balloon.clear();
    ZeroIfEmpty(fields.numberOfPayments);
    ZeroIfEmpty(fields.principal);
    ZeroIfEmpty(fields.interestRate);

    FieldReader read;
    read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments)
        .number(fields.principal, Field::Principal, terms.Principal)
        .number(fields.interestRate, Field::InterestRate, terms.InterestRate);
    if (!read.ok())
        return read.outcome();

    if (terms.InterestRate == 0)
        return fail(Notice::InterestRateZero);
    if (auto range = checkPaymentCount(terms.NumberOfPayments); !range.ok())
        return range;

    const auto payment
        = annuityPayment(terms.Principal, terms.InterestRate, terms.NumberOfPayments, terms);
    if (!payment || !toCents(*payment))
        return fail(Notice::OutOfRange);

    terms.PaymentAmount = *payment;
    fields.paymentAmount = FormatAmount(terms.PaymentAmount);
    fields.scheduleEnabled = true;
    ReformatField(fields.principal);
    return {};
}

} // namespace loan
