/*
 * Turns the loan's settings into numbers and answers questions about single payments.
 * readLoanSettings checks every rate step and prepayment before storing any of them, and sorts the
 * steps so that rateAt can walk them in order. withoutExtras copies the model into the plain loan
 * that savings are measured against.
 */
#include "loan_model.h"

#include "rules.h"

#include <algorithm>
#include <cmath>

namespace loan {

double LoanModel::rateAt(int payment) const
{
    double rate = ratePercent;
    // The last step whose fromPayment is at or before the payment wins: with steps at 13 (6 %) and
    // 25 (5 %), payment 20 gets 6 and payment 5 gets the first rate.
    for (const RateStep& step : rateSteps) {
        if (step.fromPayment > payment)
            break;
        rate = step.ratePercent;
    }
    return rate;
}

bool LoanModel::hasExtras() const
{
    return extraPrincipal != 0 || !prepayments.empty();
}

LoanModel LoanModel::withoutExtras() const
{
    LoanModel plain = *this;
    plain.extraPrincipal = 0;
    plain.prepayments.clear();
    plain.rhythm = unaccelerated(rhythm);
    return plain;
}

Outcome readLoanSettings(const LoanSettings& settings, LoanModel& model)
{
    const int n = model.numberOfPayments;
    // Rhythm and afterPrepayment are stored before any check, so a failed read still leaves them
    // set.
    model.rhythm = rhythmOf(settings);
    model.afterPrepayment = settings.afterPrepayment;

    std::vector<RateStep> steps;
    steps.reserve(settings.rateChanges.size());
    for (const RateChangeEntry& entry : settings.rateChanges) {
        const auto rate = ReadNumber(entry.rate);
        if (!rate || !(*rate > -100) || entry.fromPayment < 2 || entry.fromPayment > n)
            return fail(Notice::RateChangeInvalid);
        steps.push_back({ entry.fromPayment, *rate });
    }
    std::stable_sort(steps.begin(), steps.end(),
        [](const RateStep& a, const RateStep& b) { return a.fromPayment < b.fromPayment; });
    // After the stable sort, two steps at one payment sit side by side, so one adjacent pass finds
    // any duplicate.
    const auto twice = std::adjacent_find(steps.begin(), steps.end(),
        [](const RateStep& a, const RateStep& b) { return a.fromPayment == b.fromPayment; });
    if (twice != steps.end())
        return fail(Notice::RateChangeInvalid);

    if (settings.interestOnlyPayments < 0 || settings.interestOnlyPayments >= n)
        return fail(Notice::InterestOnlyNotFewer);

    std::vector<PlannedExtra> plan;
    plan.reserve(settings.prepayments.size());
    for (const PrepaymentEntry& entry : settings.prepayments) {
        const auto amount = ReadNumber(entry.amount);
        const bool toFits = entry.kind == PrepaymentKind::Once || entry.toPayment == 0
            || (entry.toPayment >= entry.fromPayment && entry.toPayment <= n);
        if (!amount || !(*amount > 0) || !toCents(*amount) || entry.fromPayment < 1
            || entry.fromPayment > n || !toFits)
            return fail(Notice::PrepaymentInvalid);
        // A Once entry is stored with toPayment 0 whatever was typed.
        plan.push_back({ entry.kind, *amount, entry.fromPayment,
            entry.kind == PrepaymentKind::Once ? 0 : entry.toPayment });
    }

    model.rateSteps = std::move(steps);
    model.interestOnlyPayments = settings.interestOnlyPayments;
    model.prepayments = std::move(plan);
    return {};
}

} // namespace loan
