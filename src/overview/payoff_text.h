#pragma once

// The payoff line of the status bar and the printed page, in the locale's
// currency and short dates.

#include "schedule/loan_overview.h"

#include <QString>

namespace overview {

// "Paid off 5/31/2047 with payment 245 of 360 · final payment $399.24 ·
// total interest $95,406.48 · total paid $195,406.48", followed by
// " · without the extra: 12/31/2056, total interest $151,721.99" when extra
// principal was paid.
QString payoffText(const schedule::PayoffFacts& facts);

// Whole cents as the locale's currency text.
QString centsText(std::int64_t cents);

} // namespace overview
