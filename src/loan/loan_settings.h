#pragma once

// The loan's settings beyond its four terms: how often it is paid and its
// interest compounded, and the changes along the way (rate steps,
// interest-only payments at the start, a plan of extra payments). This is
// the form the window, the dialogs and the loan file hold: figures as the
// user typed them, with "." as the decimal point. The Schedule command reads
// them into numbers and the engine composes them into one schedule.

#include <string>
#include <vector>

namespace loan {

enum class Frequency {
    Monthly,
    SemiMonthly,
    Biweekly,
    Weekly,
    AcceleratedBiweekly,
    AcceleratedWeekly,
};

enum class Compounding {
    WithPayments, // once per payment period
    Monthly,
    SemiAnnually,
    Annually,
};

// What follows an extra payment: the same payment and an earlier payoff, or
// the same last payment and a lower payment from the next row on.
enum class AfterPrepayment {
    Shorten,
    LowerPayment,
};

// From payment `fromPayment` on, the loan runs at `rate` percent a year.
struct RateChangeEntry {
    int fromPayment = 0;
    std::string rate;

    bool operator==(const RateChangeEntry&) const = default;
};

enum class PrepaymentKind {
    EveryPayment, // each payment from fromPayment to toPayment
    EveryYear, // at fromPayment and every year's worth of payments after it
    Once, // at fromPayment only
};

struct PrepaymentEntry {
    PrepaymentKind kind = PrepaymentKind::Once;
    std::string amount;
    int fromPayment = 0;
    int toPayment = 0; // 0: to the end of the loan; not used by Once

    bool operator==(const PrepaymentEntry&) const = default;
};

struct LoanSettings {
    Frequency frequency = Frequency::Monthly;
    Compounding compounding = Compounding::WithPayments;
    int interestOnlyPayments = 0;
    std::vector<RateChangeEntry> rateChanges; // in payment order
    std::vector<PrepaymentEntry> prepayments;
    AfterPrepayment afterPrepayment = AfterPrepayment::Shorten;

    bool operator==(const LoanSettings&) const = default;
};

} // namespace loan
