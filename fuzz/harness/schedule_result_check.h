#pragma once

// What a successful Schedule command yields, checked against the fields it
// read: one row per payment on dates a month apart, rows that add up (see
// schedule_rows_check.h), the engine's payment in the Payment Amount field and
// a summary that repeats the fields and counts the all-zero rows.

#include "findings.h"

#include "loan/loan_fields.h"
#include "schedule/schedule_result.h"

#include <chrono>
#include <string>

namespace fuzz {

// `read` holds the fields as the command read them (zeros filled in).
void checkScheduleResult(const loan::LoanFields& read, const loan::LoanFields& after,
    std::chrono::year_month_day startDate, const schedule::ScheduleResult& result,
    const std::string& context, Findings& findings);

bool sameResult(const schedule::ScheduleResult& a, const schedule::ScheduleResult& b);

} // namespace fuzz
