#pragma once

// The Schedule command: reads the loan terms from the fields, hands them to
// the engine, writes the engine's payment into the Payment Amount field and
// yields one row per payment and the loan summary. The window shows the rows
// and the summary, and writes Interest Saved and Payments Saved as locale
// currency and digits.

#include "amortization_engine.h"
#include "schedule_result.h"

#include "loan/loan_fields.h"
#include "loan/loan_terms.h"
#include "loan/notice.h"

#include <chrono>

namespace schedule {

// On a notice the fields keep what the command did up to it (zeros filled in,
// a cleared Balloon field) and `result` is left as it was. The command never
// touches fields.interestSaved, fields.paymentsSaved or fields.scheduleEnabled.
loan::Outcome runSchedule(loan::LoanFields& fields, loan::LoanTerms& terms,
    AmortizationEngine& engine, std::chrono::year_month_day startDate, ScheduleResult& result);

// The date of the row after one on rowDate: a calendar month later, on the
// start day or the last day of a shorter month, so that the dates never drift.
std::chrono::year_month_day nextRowDate(
    std::chrono::year_month_day rowDate, std::chrono::day startDay);

} // namespace schedule
