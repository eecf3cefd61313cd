#pragma once

// What the Schedule command yields for the window: the rows of the schedule
// grid and the one-row loan summary, as plain figures. The Qt models format
// them (currency, percent, dates) at the edge.

#include "loan/loan_model.h"

#include <chrono>
#include <string>
#include <vector>

namespace schedule {

struct ScheduleRow {
    int period = 0;
    std::chrono::year_month_day date;
    // The eight figures as the grid shows them: the rate rounded to six
    // decimals, the money rounded to the cent.
    double interestRate = 0;
    double principal = 0;
    double payment = 0;
    double appliedPrincipal = 0;
    double appliedInterest = 0;
    double totalInterest = 0;
    double totalPrincipal = 0;
    double totalExtra = 0;
    // A row after the loan is repaid: it pays nothing and carries the final
    // running totals, which the engine reports as 0.
    bool afterPayoff = false;

    bool isZero() const
    {
        return interestRate == 0 && principal == 0 && payment == 0 && appliedPrincipal == 0
            && appliedInterest == 0 && totalInterest == 0 && totalPrincipal == 0 && totalExtra == 0;
    }
};

// From payment `fromPayment` on `date`, the loan pays `payment` at
// `ratePercent` a year: where a rate step begins or the interest-only rows end.
struct PaymentChange {
    int fromPayment = 0;
    std::chrono::year_month_day date;
    double payment = 0;
    double ratePercent = 0;
};

struct LoanSummary {
    std::string numberOfPayments; // the field's text, unchanged
    double interestRate = 0; // percent a year, as the field reads
    double principal = 0;
    double paymentAmount = 0;
    std::chrono::year_month_day startDate;
    double extraPrincipal = 0;
    double interestSaved = 0;
    int paymentsSaved = 0;
    // The loan's rhythm and what changes along the way, for the payoff line.
    loan::Frequency frequency = loan::Frequency::Monthly;
    loan::Compounding compounding = loan::Compounding::WithPayments;
    int interestOnlyPayments = 0;
    std::vector<PaymentChange> paymentChanges;
    double totalPrepaid = 0; // every extra paid: the field's and the plan's
};

struct ScheduleResult {
    std::vector<ScheduleRow> rows;
    LoanSummary summary;
    // The running row date once more stepped past the last row: the date the
    // row after the schedule would fall on.
    std::chrono::year_month_day dateAfterLastRow;
    // The loan the rows were worked out from.
    loan::LoanModel loan;
};

} // namespace schedule
