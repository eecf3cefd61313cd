#pragma once

#include "loan_fields.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Balloon command: number of payments, principal, rate and payment amount
// in, the balance still owed after the last payment into the Balloon field.
// It walks the loan month by month, charging each month's interest rounded to
// the cent with halves up; a negative balloon means the payments repay more
// than the loan. Leaves the Schedule button as it is.
Outcome solveBalloon(LoanFields& fields, LoanTerms& terms);

} // namespace loan
