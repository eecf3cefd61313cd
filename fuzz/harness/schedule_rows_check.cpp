/*
 * Checks the rows of any schedule in whole cents. A first pass demands the right period numbers
 * and finite figures, and finds the last paid row. A second pass walks the paid rows, carrying the
 * previous row's cents in before, so each balance and running total must follow from the row
 * above. A third pass checks that later rows pay nothing and keep the final totals. The
 * constant-rate overload only wraps its rate for the general one.
 */
#include "schedule_rows_check.h"

#include "loan/rules.h"

#include <cmath>
#include <string>

namespace fuzz {

namespace {

// The seven money figures of a row in whole cents, so the sums below are exact; the rate stays a
// double.
struct RowCents {
    std::int64_t principal, payment, appliedPrincipal, appliedInterest, totalInterest,
        totalPrincipal, totalExtra;
};

std::optional<RowCents> centsOf(const schedule::ScheduleRow& row)
{
    const auto principal = loan::toCents(row.principal);
    const auto payment = loan::toCents(row.payment);
    const auto appliedPrincipal = loan::toCents(row.appliedPrincipal);
    const auto appliedInterest = loan::toCents(row.appliedInterest);
    const auto totalInterest = loan::toCents(row.totalInterest);
    const auto totalPrincipal = loan::toCents(row.totalPrincipal);
    const auto totalExtra = loan::toCents(row.totalExtra);
    // One figure that toCents refuses makes the whole row unusable for the sums.
    if (!principal || !payment || !appliedPrincipal || !appliedInterest || !totalInterest
        || !totalPrincipal || !totalExtra)
        return std::nullopt;
    return RowCents { *principal, *payment, *appliedPrincipal, *appliedInterest, *totalInterest,
        *totalPrincipal, *totalExtra };
}

} // namespace

void checkScheduleRows(const std::vector<schedule::ScheduleRow>& rows, std::int64_t principalCents,
    double rate, const std::string& context, Findings& findings)
{
    checkScheduleRows(
        rows, principalCents, [rate](int) { return rate; }, context, findings);
}

void checkScheduleRows(const std::vector<schedule::ScheduleRow>& rows, std::int64_t principalCents,
    const std::function<double(int)>& rateOf, const std::string& context, Findings& findings)
{
    std::size_t paid = 0; // rows up to the last one with a payment
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& row = rows[k];
        const std::string name = context + "row " + std::to_string(k + 1);
        if (row.period != static_cast<int>(k + 1))
            findings.add(name + " is numbered " + std::to_string(row.period));
        for (double figure : { row.interestRate, row.principal, row.payment, row.appliedPrincipal,
                 row.appliedInterest, row.totalInterest, row.totalPrincipal, row.totalExtra })
            if (!std::isfinite(figure)) {
                findings.add(name + " has a non-finite figure");
                // A non-finite figure ends the check, since no cents can be taken from it.
                return;
            }
        // paid ends one past the last row that is neither all zero nor flagged after the payoff;
        // all-zero rows before it are reported in the next loop.
        if (!row.isZero() && !row.afterPayoff)
            paid = k + 1;
    }

    // The row before row 1 owes the whole principal and has no totals, so row 1's balance is the
    // principal less its applied principal and extra.
    RowCents before { principalCents, 0, 0, 0, 0, 0, 0 };
    for (std::size_t k = 0; k < paid; ++k) {
        const auto& row = rows[k];
        const std::string name = context + "row " + std::to_string(k + 1);
        const auto cents = centsOf(row);
        if (!cents) {
            findings.add(name + " has a figure beyond 64-bit cents");
            return;
        }
        if (row.isZero())
            findings.add(name + " reads all zero before the loan is paid off");
        if (row.interestRate != rateOf(static_cast<int>(k + 1)))
            findings.add(name + " shows the rate " + std::to_string(row.interestRate));
        if (cents->payment != cents->appliedPrincipal + cents->appliedInterest)
            findings.add(name + ": the payment is not applied principal plus applied interest");
        // Extra principal is the rise of the running total. Example: principal 100000 cents,
        // applied principal 5000 and totalExtra rising from 0 to 1000 give a balance of 94000.
        const std::int64_t extra = cents->totalExtra - before.totalExtra;
        if (before.principal - cents->appliedPrincipal - extra != cents->principal)
            findings.add(name + ": the balance does not follow from the payment");
        if (cents->totalInterest != before.totalInterest + cents->appliedInterest)
            findings.add(name + ": the total interest does not add up");
        if (cents->totalPrincipal != before.totalPrincipal + cents->appliedPrincipal)
            findings.add(name + ": the total principal does not add up");
        // Only the last paid row may bring the balance to exactly 0.
        if (k + 1 < paid && cents->principal == 0)
            findings.add(name + " leaves nothing owed, yet later rows are paid");
        if (k + 1 == paid && cents->principal != 0)
            findings.add(name + ", the last paid row, leaves a balance");
        before = *cents;
        if (!findings.empty())
            return; // one broken row makes every later one wrong too
    }

    // After the payoff a row reads all zero, as the engine reports it, or, as
    // the Schedule command shows it, pays nothing and keeps the final totals.
    for (std::size_t k = paid; k < rows.size(); ++k) {
        const auto& row = rows[k];
        const std::string name = context + "row " + std::to_string(k + 1);
        // Engine-style zero rows pass as they are; a row flagged afterPayoff is held to the checks
        // below even if it reads all zero.
        if (row.isZero() && !row.afterPayoff)
            continue;
        if (row.principal != 0 || row.payment != 0 || row.appliedPrincipal != 0
            || row.appliedInterest != 0)
            findings.add(name + ", after the payoff, pays something");
        // before holds the last paid row, or the opening principal with zero totals when no row
        // was paid.
        const auto cents = centsOf(row);
        if (!cents || cents->totalInterest != before.totalInterest
            || cents->totalPrincipal != before.totalPrincipal
            || cents->totalExtra != before.totalExtra)
            findings.add(name + ", after the payoff, does not keep the final totals");
        if (!findings.empty())
            return;
    }
}

} // namespace fuzz
