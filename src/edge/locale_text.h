#pragma once

// The schedule's figures as the user's regional settings write them: currency,
// percent, short dates and general numbers follow the default QLocale, which
// is the system locale unless a test fixes another.

#include <QString>

#include <chrono>

namespace schedule {

// The locale's currency format with its symbol and two decimals.
QString currencyText(double value);

// fraction × 100 with two decimals and the percent sign, no digit grouping,
// a negative value in parentheses: 0.075 -> "7.50%", -0.075 -> "(7.50%)".
QString percentText(double fraction);

// The locale's short date with a four-digit year, in the locale's order and
// separators: 1/31/2027 under English settings, 31.01.2027 under German.
// A two-digit year would show the first and the last row of a 100-year
// schedule as the same year.
QString shortDateFormat();
QString shortDateText(std::chrono::year_month_day date);

// loan::NumberText with the locale's decimal point.
QString localNumberText(double value);

} // namespace schedule
