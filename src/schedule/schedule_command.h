#pragma once

// The Schedule command: reads the loan terms from the fields, hands them to
// the engine, writes the engine's payment into the Payment Amount field and
// yields one row per payment and the loan summary. The window shows the rows
// and the summary, and writes Interest Saved and Payments Saved as locale
// currency and digits.

#include "amortization_engine.h"
#include "schedule_result.h"

#include "loan/loan_fields.h"
#include "loan/loan_settings.h"
#include "loan/loan_terms.h"
#include "loan/notice.h"

#include <chrono>

namespace schedule {

// On a notice the fields keep what the command did up to it (zeros filled in,
// a cleared Balloon field) and `result` is left as it was. The command never
// touches fields.interestSaved, fields.paymentsSaved or fields.scheduleEnabled.
// `settings` give the loan's rhythm and its changes along the way; the rows
// are dated by its frequency.
loan::Outcome runSchedule(loan::LoanFields& fields, loan::LoanTerms& terms,
    const loan::LoanSettings& settings, AmortizationEngine& engine,
    std::chrono::year_month_day startDate, ScheduleResult& result);

// The date of row `index` + 1 of a schedule whose first row is on `start`:
// monthly on the start day (the last day of a shorter month); every 14 or 7
// days; semi-monthly on the start day d and, when d ≤ 15, day d + 15 of the
// same month (its last day when shorter), else day d − 15 of the next month.
std::chrono::year_month_day rowDate(
    std::chrono::year_month_day start, loan::Frequency frequency, int index);

// The date of the row after one on rowDate: a calendar month later, on the
// start day or the last day of a shorter month, so that the dates never drift.
std::chrono::year_month_day nextRowDate(
    std::chrono::year_month_day rowDate, std::chrono::day startDay);

} // namespace schedule
