#pragma once

#include "loan_fields.h"
#include "loan_rhythm.h"
#include "loan_terms.h"
#include "notice.h"

#include <optional>

namespace loan {

// The level payment for principal L at R percent a year over n monthly
// payments: L·i / (1 − (1 + i)^−n) with i = R / 1200, rounded half to even to
// the cent; for a rate of 0 or below L / n, unrounded. nullopt when the double
// arithmetic fails (a rate so small that 1 + i is 1, an overflow).
std::optional<double> annuityPayment(
    double principal, double ratePercent, int payments, const LoanTerms& constants = {});

// L·i / (1 − (1 + i)^−n) at the periodic rate i, unrounded; n may be a
// fraction. L / n for i = 0. nullopt when the double arithmetic fails.
std::optional<double> levelPayment(double principal, double i, double periods);

// The regular payment of a loan under its rhythm, rounded half to even to
// `places` decimals: the level payment at the periodic rate; for a rate of 0
// L / n; for an accelerated loan the unrounded payment of the monthly loan
// over n × 12 / p months divided by 2 (biweekly) or 4 (weekly). A negative
// rate repays L in n equal parts without interest, unrounded, as
// annuityPayment does.
std::optional<double> regularPayment(
    double principal, double ratePercent, double payments, Rhythm rhythm, int places = 2);

// The Payment Amount command: number of payments, principal and rate in,
// the payment into the Payment Amount field. Monthly payments that compound
// monthly without a rhythm.
Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms, Rhythm rhythm);
Outcome solvePaymentAmount(LoanFields& fields, LoanTerms& terms);

} // namespace loan
