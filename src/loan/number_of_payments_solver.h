#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Number of Payments command: payment amount, principal and rate in, the
// count of payments of the rhythm's frequency into the Number of Payments
// field. The count is p times the years rounded to two decimals, so it may be
// fractional (10.56); the Schedule button is enabled only for a whole count.
// An accelerated payment stands for its monthly payment, and the count is the
// term it is taken from. A payment that does not exceed one period's interest
// repays nothing: PaymentDoesNotCoverInterest, nothing written.
// NumberOfPayments in `terms` is not changed.
Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms);

} // namespace loan
