#pragma once

#include "loan_fields.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Number of Payments command: payment amount, principal and rate in, the
// count of monthly payments into the Number of Payments field. The count is
// twelve times the years rounded to two decimals, so it may be fractional
// (10.56); the Schedule button is enabled only for a whole count. A payment
// that does not exceed one month's interest ends the command silently:
// nothing is written and no notice is given. NumberOfPayments in `terms` is
// not changed.
Outcome solveNumberOfPayments(LoanFields& fields, LoanTerms& terms);

} // namespace loan
