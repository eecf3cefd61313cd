#pragma once

// What every schedule must satisfy, whether it comes from the Schedule
// command or straight from the engine: rows numbered 1 to n, finite figures,
// each payment the sum of its applied principal and interest to the cent,
// balances and running totals that follow from the payments, the balance 0
// after the last paid period and only all-zero rows after it.

#include "findings.h"

#include "schedule/schedule_result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

// `rate` is the rate a paid row shows; `principalCents` the loan in cents.
// Complaints start with `context`, which says what made the rows.
void checkScheduleRows(const std::vector<schedule::ScheduleRow>& rows, std::int64_t principalCents,
    double rate, const std::string& context, Findings& findings);

// The same for a loan whose rate changes: `rateOf(k)` is the rate row k shows.
void checkScheduleRows(const std::vector<schedule::ScheduleRow>& rows, std::int64_t principalCents,
    const std::function<double(int)>& rateOf, const std::string& context, Findings& findings);

} // namespace fuzz
