/*
 * Tests the user's rate steps and prepayment rows in row order and returns only the first problem
 * found, as a SettingsIssue carrying the problem, its 1-based row (0 for the interest-only field)
 * and, for some problems, the column. Both checks share beyondTerm, so a loan length of 0 or less
 * leaves the upper-bound tests out. readPaymentNumber turns typed payment numbers into ints.
 * Amounts and rates are read with ReadNumber from rules.h.
 */
#include "settings_check.h"

#include "rules.h"

#include <algorithm>
#include <cstdint>

namespace loan {

namespace {

SettingsIssue issue(SettingsProblem problem, int row, SettingsColumn column = SettingsColumn::None)
{
    return { problem, row, column };
}

// A length of 0 or less is unknown, so nothing lies beyond it: payment 361 of 360 is beyond,
// payment 361 of 0 is not.
bool beyondTerm(int payment, int numberOfPayments)
{
    return numberOfPayments > 0 && payment > numberOfPayments;
}

} // namespace

std::optional<int> readPaymentNumber(std::string_view text)
{
    if (text.empty())
        return 0;
    // More digits than any loan has payments would only overflow.
    if (text.size() > 6
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // At most six digits, so the largest value is 999999, well inside an int.
    int number = 0;
    for (const char digit : text)
        number = number * 10 + (digit - '0');
    return number;
}

// Each row is tested in order: its from-payment first, then the duplicate test, then its rate. A
// duplicate is reported at the later row, since each step is compared only with rows above it:
// steps at 13 and 13 report row 2.
SettingsIssue checkRateChanges(
    const std::vector<RateChangeEntry>& steps, int interestOnlyPayments, int numberOfPayments)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const RateChangeEntry& step = steps[i];
        const int row = static_cast<int>(i) + 1;
        // From payment 1 on the loan's own rate is the Interest Rate field's.
        if (step.fromPayment <= 1)
            return issue(SettingsProblem::StepNotAfterFirstPayment, row);
        if (beyondTerm(step.fromPayment, numberOfPayments))
            return issue(SettingsProblem::PaymentBeyondTerm, row, SettingsColumn::FromPayment);
        for (std::size_t j = 0; j < i; ++j)
            if (steps[j].fromPayment == step.fromPayment)
                return issue(SettingsProblem::StepsAtSamePayment, row);
        const std::optional<double> rate = ReadNumber(step.rate);
        if (!rate)
            return issue(SettingsProblem::NotANumber, row, SettingsColumn::AnnualRate);
        // A rate of exactly 0 passes.
        if (*rate < 0)
            return issue(SettingsProblem::RateNegative, row);
    }
    // Interest only to the end would never repay the principal.
    if (numberOfPayments > 0 && interestOnlyPayments >= numberOfPayments)
        return issue(SettingsProblem::InterestOnlyNotFewer, 0, SettingsColumn::InterestOnly);
    return {};
}

// Each row's amount is taken in whole cents, rounded as FormatAmount rounds, so 0.004 reads as 0
// cents and is refused as not positive, not as unreadable.
SettingsIssue checkPrepayments(const std::vector<PrepaymentEntry>& plan, int numberOfPayments)
{
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PrepaymentEntry& entry = plan[i];
        const int row = static_cast<int>(i) + 1;
        const std::optional<double> amount = ReadNumber(entry.amount);
        const std::optional<std::int64_t> cents = amount ? toCents(*amount) : std::nullopt;
        if (!cents)
            return issue(SettingsProblem::NotANumber, row, SettingsColumn::Amount);
        // An amount that rounds to no cent pays nothing.
        if (*cents <= 0)
            return issue(SettingsProblem::AmountNotPositive, row);
        if (entry.fromPayment <= 0)
            return issue(SettingsProblem::FromPaymentZero, row);
        if (beyondTerm(entry.fromPayment, numberOfPayments))
            return issue(SettingsProblem::PaymentBeyondTerm, row, SettingsColumn::FromPayment);
        // A one-time prepayment has no range; a to-payment of 0 is not compared with the
        // from-payment.
        if (entry.kind != PrepaymentKind::Once && entry.toPayment != 0
            && entry.toPayment < entry.fromPayment)
            return issue(SettingsProblem::ToBeforeFrom, row);
    }
    return {};
}

} // namespace loan
