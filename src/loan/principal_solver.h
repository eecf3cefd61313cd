#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Principal command: number of payments, rate and payment amount in, the
// present value of the payments into the Principal field. The number of
// payments is range-tested as a whole number but enters the formula as
// written, so a count of 10.56 left by the Number of Payments command counts
// as 10.56 payments. Principal and PaymentAmount in `terms` are not changed.
// The payments are of the rhythm's frequency at its periodic rate; an
// accelerated payment stands for its monthly payment (2 or 4 times it) over
// n × 12 / p months. At a rate of 0 the principal is n payments.
Outcome solvePrincipal(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solvePrincipal(LoanFields& fields, LoanTerms& terms);

} // namespace loan
