#pragma once

#include "loan_fields.h"
#include "loan_terms.h"
#include "notice.h"

namespace loan {

// The Principal command: number of payments, rate and payment amount in, the
// present value of the payments into the Principal field. The number of
// payments is range-tested as a whole number but enters the formula as
// written, so a count of 10.56 left by the Number of Payments command counts
// as 10.56 payments. Principal and PaymentAmount in `terms` are not changed.
Outcome solvePrincipal(LoanFields& fields, LoanTerms& terms);

} // namespace loan
