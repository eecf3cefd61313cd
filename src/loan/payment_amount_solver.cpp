/*
 * Computes the level payment of a loan and runs the Payment Amount command on it. levelPayment
 * holds the annuity formula. annuityPayment applies it with the monthly constants of LoanTerms,
 * and regularPayment applies it with a rhythm, dividing an accelerated loan's monthly payment.
 * solvePaymentAmount reads the fields, checks the count and writes the rounded payment.
 */
#include "payment_amount_solver.h"

#include "field_reader.h"
#include "rules.h"

#include <cmath>

namespace loan {

std::optional<double> annuityPayment(
    double principal, double ratePercent, int payments, const LoanTerms& constants)
{
    double payment = 0;
    if (ratePercent > 0) {
        const std::optional<double> level
            = levelPayment(principal, simplePeriodRate(ratePercent, constants.PaymentsPerYear),
                static_cast<double>(payments));
        if (!level)
            return std::nullopt;
        payment = RoundToPlaces(*level, constants.DecimalPlaces);
    } else {
        // A negative rate repays the loan in n equal parts without interest.
        payment = principal / payments;
    }
    if (!std::isfinite(payment))
        return std::nullopt;
    return payment;
}

std::optional<double> levelPayment(double principal, double i, double periods)
{
    if (i == 0) {
        const double part = principal / periods;
        if (!std::isfinite(part))
            return std::nullopt;
        return part;
    }
    // The order of the operations is the annuity payment's, to the last bit.
    const double a = i * principal;
    // With P = 1000, i = 0.01 and n = 12, a is 10, g is about 1.1268, d is about 0.11255 and the
    // payment is about 88.85.
    const double g = std::pow(i + 1, periods);
    const double d = 1 - 1 / g;
    // d is 0 when 1 / g comes out as exactly 1, which a tiny rate can cause; dividing by it would
    // give infinity.
    if (d == 0 || !std::isfinite(i))
        return std::nullopt;
    const double payment = a / d;
    if (!std::isfinite(payment))
        return std::nullopt;
    return payment;
}

std::optional<double> regularPayment(
    double principal, double ratePercent, double payments, Rhythm rhythm, int places)
{
    std::optional<double> payment;
    if (isAccelerated(rhythm.frequency)) {
        // Accelerated biweekly with 26 payments is 12 months, so a monthly payment of 500 becomes
        // 250 each time.
        const double months = payments * 12 / paymentsPerYear(rhythm.frequency);
        // Any rate at or below zero is taken as 0 here, so the months share the principal equally.
        const double i = ratePercent > 0 ? periodicRate(ratePercent, monthlyOf(rhythm)) : 0;
        payment = levelPayment(principal, i, months);
        if (payment)
            payment = *payment / accelerationDivisor(rhythm.frequency);
    } else if (ratePercent < 0) {
        const double part = principal / payments;
        return std::isfinite(part) ? std::optional(part) : std::nullopt;
    } else {
        payment = levelPayment(principal, periodicRate(ratePercent, rhythm), payments);
    }
    if (!payment)
        return std::nullopt;
    const double rounded = RoundToPlaces(*payment, places);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return rounded;
}

Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms)
{
    return solvePaymentAmount(fields, terms, Rhythm {});
}

Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms, Rhythm rhythm)
{
    // The Balloon field is cleared before any read, so it is empty even when the command fails.
    fields.balloon.clear();
    ZeroIfEmpty(fields.numberOfPayments);
    ZeroIfEmpty(fields.principal);
    ZeroIfEmpty(fields.interestRate);

    FieldReader read;
    // Number of Payments is read first, so its notice wins over the others.
    read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments)
        .number(fields.principal, Field::Principal, terms.Principal)
        .number(fields.interestRate, Field::InterestRate, terms.InterestRate);
    if (!read.ok())
        return read.outcome();

    if (auto range = checkPaymentCount(terms.NumberOfPayments); !range.ok())
        return range;
    if (!hasWholeMonths(terms.NumberOfPayments, rhythm.frequency))
        return fail(Notice::AcceleratedNeedsWholeMonths);

    const auto payment = regularPayment(
        terms.Principal, terms.InterestRate, terms.NumberOfPayments, rhythm, terms.DecimalPlaces);
    if (!payment || !toCents(*payment))
        return fail(Notice::OutOfRange);

    terms.PaymentAmount = *payment;
    fields.paymentAmount = FormatAmount(terms.PaymentAmount);
    fields.scheduleEnabled = true;
    ReformatField(fields.principal);
    return {};
}

} // namespace loan
