#pragma once

// The tests on the loan's changes along the way, as the dialogs that edit
// them make them before they apply anything: the first problem found, with
// the row it lies in, so that the user is told where to look. The words the
// user reads are the user interface's (app/settings_notice.h).

#include "loan_settings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace loan {

enum class SettingsProblem {
    None,
    NotANumber, // names the column
    RateNegative,
    AmountNotPositive,
    StepNotAfterFirstPayment,
    PaymentBeyondTerm, // names the column
    StepsAtSamePayment,
    InterestOnlyNotFewer,
    FromPaymentZero,
    ToBeforeFrom,
};

// The columns and fields a problem can lie in.
enum class SettingsColumn {
    None,
    FromPayment,
    ToPayment,
    AnnualRate,
    Amount,
    InterestOnly,
};

struct SettingsIssue {
    SettingsProblem problem = SettingsProblem::None;
    int row = 0; // counted from 1; 0 when the problem is not in a row
    SettingsColumn column = SettingsColumn::None;

    bool ok() const { return problem == SettingsProblem::None; }
    bool operator==(const SettingsIssue&) const = default;
};

// A payment number as typed: digits only, an empty text reads 0; nullopt
// for anything else, and for a number beyond any loan's length.
std::optional<int> readPaymentNumber(std::string_view text);

// The rate steps (in any order) and the interest-only payments of a loan of
// `numberOfPayments` payments. A count of 0 or less stands for a loan whose
// length is not known yet: the tests against it are left out.
SettingsIssue checkRateChanges(
    const std::vector<RateChangeEntry>& steps, int interestOnlyPayments, int numberOfPayments);

// The prepayment plan of a loan of `numberOfPayments` payments (0 or less:
// not known yet, as above).
SettingsIssue checkPrepayments(const std::vector<PrepaymentEntry>& plan, int numberOfPayments);

} // namespace loan
