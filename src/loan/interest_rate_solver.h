#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

#include <cstdint>
#include <optional>

namespace loan {

// The monthly rate, as a fraction, at which `payments` payments of `payment`
// repay `principal`: a scan upward from zero in steps of 0.008333333 that,
// each time a trial rate is too high, steps back and scans again ten times
// finer. It lies below the loan's rate by less than 0.008333333 ÷ 10^5.
// nullopt when the double arithmetic fails. Expects principal and payment not
// zero, at least two payments, and payments that add up to the principal or
// more (the rate is then 0 or above).
std::optional<double> searchMonthlyRate(double payment, double principal, std::int16_t payments);

// The periodic rate, as a fraction, at which `payments` payments of `payment`
// repay `principal`, to the precision of a double: bisection between 0 and
// P ÷ L, which bounds it. The same expectations as searchMonthlyRate; the
// count may be a fraction.
std::optional<double> solvePeriodicRate(double payment, double principal, double payments);

// The Interest Rate command: payment amount, principal and number of payments
// in, the nominal annual rate in percent under the rhythm's compounding,
// rounded to the nearest thousandth, into the Interest Rate field. An
// accelerated payment stands for its monthly payment over n × 12 / p months.
// InterestRate in `terms` is not changed.
Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms);

} // namespace loan
