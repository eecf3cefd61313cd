#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

#include <cstdint>
#include <optional>

namespace loan {

// The periodic rate, as a fraction, at which `payments` payments of `payment`
// repay `principal`, to the precision of a double: bisection between 0 and
// P ÷ L, which bounds it. Expects principal and payment not zero and payments
// that add up to the principal or more (the rate is then 0 or above); the
// count may be a fraction. nullopt when the double arithmetic fails.
std::optional<double> solvePeriodicRate(double payment, double principal, double payments);

// The Interest Rate command: payment amount, principal and number of payments
// in, the nominal annual rate in percent under the rhythm's compounding,
// rounded to the nearest thousandth, into the Interest Rate field. An
// accelerated payment stands for its monthly payment over n × 12 / p months.
// InterestRate in `terms` is not changed.
Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solveInterestRate(LoanFields& fields, LoanTerms& terms);

} // namespace loan
