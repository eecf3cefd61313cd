#pragma once

// The payoff line of the status bar and the printed page, in the locale's
// currency and short dates.

#include "schedule/latest_schedule.h"

#include <QString>

namespace overview {

// "Paid off 5/31/2047 with payment 245 of 360 · final payment $399.24 ·
// total interest $95,406.48 · total paid $195,406.48", followed by
// " · without the extra: 12/31/2056, total interest $151,721.99" when extra
// principal was paid.
QString payoffText(const schedule::PayoffFacts& facts);

// The payoff line of the schedule; empty for none, or for one without a
// paid row.
QString payoffLine(const schedule::SharedSchedule& latest);

} // namespace overview
