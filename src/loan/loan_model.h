#pragma once

// A loan as numbers: its terms, its rhythm and the changes along the way.
// The Schedule command reads it from the fields and the loan's settings; the
// engine composes it into one schedule.

#include "loan_rhythm.h"
#include "loan_settings.h"
#include "notice.h"

#include <vector>

namespace loan {

// From payment `fromPayment` on, the loan runs at `ratePercent` a year.
struct RateStep {
    int fromPayment = 0;
    double ratePercent = 0;

    bool operator==(const RateStep&) const = default;
};

// One entry of the prepayment plan, as numbers; toPayment 0 is the end.
struct PlannedExtra {
    PrepaymentKind kind = PrepaymentKind::Once;
    double amount = 0;
    int fromPayment = 0;
    int toPayment = 0;

    bool operator==(const PlannedExtra&) const = default;
};

struct LoanModel {
    double principal = 0;
    double ratePercent = 0; // the Interest Rate field's rate: the first rate
    int numberOfPayments = 0;
    double extraPrincipal = 0; // added to every payment
    Rhythm rhythm;
    int interestOnlyPayments = 0; // rows 1 to this pay interest only
    std::vector<RateStep> rateSteps; // ascending, each from payment 2 to n
    std::vector<PlannedExtra> prepayments;
    AfterPrepayment afterPrepayment = AfterPrepayment::Shorten;

    bool operator==(const LoanModel&) const = default;

    // The rate of payment k: the first rate until the first step.
    double rateAt(int payment) const;

    // Whether anything is paid beyond the regular payments.
    bool hasExtras() const;

    // The loan to measure the savings against: the same terms, steps and
    // interest-only rows without any extra, an accelerated loan at its plain
    // frequency.
    LoanModel withoutExtras() const;
};

// The settings' rate changes, interest-only payments and prepayment plan into
// `model`, whose numberOfPayments is already read. Notices: RateChangeInvalid
// for a rate that does not read or is −100 % or less, a step outside 2 to n
// or two steps at one payment; InterestOnlyNotFewer for a count below 0 or
// not below n; PrepaymentInvalid for an amount that does not read or is not
// above 0, From Payment outside 1 to n, To Payment before From Payment or
// beyond n. Steps are put in payment order.
Outcome readLoanSettings(const LoanSettings& settings, LoanModel& model);

} // namespace loan
