#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Balloon command: number of payments, principal, rate and payment amount
// in, the balance still owed after the last payment into the Balloon field.
// It walks the loan month by month, charging each month's interest rounded to
// the cent with halves up; a negative balloon means the payments repay more
// than the loan. Leaves the Schedule button as it is.
// Under a rhythm the walk goes period by period at its periodic rate (an
// accelerated payment is paid as often as its plain frequency).
Outcome solveBalloon(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solveBalloon(LoanFields& fields, LoanTerms& terms);

} // namespace loan
