#pragma once

// The latest schedule as one value that every reader takes: the grids, Copy,
// Export, Save as PDF, Print and Print Preview, the payoff line and the Loan
// Overview. It is made once per Schedule command and never changed after;
// a reader keeps it for as long as it needs it, whatever the window does next.

#include "loan_overview.h"
#include "schedule_result.h"

#include "loan/loan_fields.h"
#include "loan/loan_terms.h"

#include <memory>
#include <optional>
#include <utility>

namespace schedule {

struct LatestSchedule {
    ScheduleResult result; // the engine's rows and the loan summary
    std::optional<LoanOverview> overview; // nullopt when no row is paid
    loan::LoanTerms terms; // the terms the schedule was built from
    loan::LoanFields fields; // and the fields, as the command left them
};

using SharedSchedule = std::shared_ptr<const LatestSchedule>;

inline SharedSchedule makeLatestSchedule(
    ScheduleResult result, const loan::LoanTerms& terms, const loan::LoanFields& fields)
{
    auto latest = std::make_shared<LatestSchedule>();
    latest->overview = overviewOf(result);
    latest->result = std::move(result);
    latest->terms = terms;
    latest->fields = fields;
    return latest;
}

} // namespace schedule
