#pragma once

// The payoff line of the status bar, the printed pages and the command line's
// summary, in the locale's currency, rates and short dates: one line of facts
// that edge::wrappedFacts may break between them.

#include "schedule/latest_schedule.h"

#include <QString>

namespace overview {

// "Paid off 5/31/2047 with payment 245 of 360 · final payment $399.24 ·
// total interest $95,406.48 · total paid $195,406.48", followed by
// " · without the extra: 12/31/2056, total interest $151,721.99" when extra
// principal was paid.
QString payoffText(const schedule::PayoffFacts& facts);

// The whole line of a schedule: its rhythm first when it is not monthly
// payments compounded with each payment ("Payments: Biweekly · Compounding:
// Semi-annually · "), then the payoff facts, what changes along the way
// (" · payment $520.83, from payment 121 (1/31/2037) $730.93", a rate step
// naming its rate before the new payment) and " · prepaid $31,800.00" when
// anything was paid beyond the regular payments.
QString payoffText(const schedule::ScheduleResult& result, const schedule::LoanOverview& overview);

// The payoff line of the schedule; empty for none, or for one without a
// paid row.
QString payoffLine(const schedule::SharedSchedule& latest);

// The names the window's combos give the loan's rhythm.
QString frequencyName(loan::Frequency frequency);
QString compoundingName(loan::Compounding compounding);

} // namespace overview
