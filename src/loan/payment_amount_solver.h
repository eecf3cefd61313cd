#pragma once

#include "loan_fields.h"
#include "loan_terms.h"
#include "notice.h"

#include <optional>

namespace loan {

// The level payment for principal L at R percent a year over n monthly
// payments: L·i / (1 − (1 + i)^−n) with i = R / 1200, rounded half to even to
// the cent; for a negative rate L / n, unrounded. nullopt when the double
// arithmetic fails (a rate so small that 1 + i is 1, an overflow). R must not be 0.
std::optional<double> annuityPayment(
    double principal, double ratePercent, int payments, const LoanTerms& constants = {});

// The Payment Amount command: number of payments, principal and rate in,
// the payment into the Payment Amount field.
Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms);

} // namespace loan
