#pragma once

// The pieces that the CSV file and the clipboard write alike, before either
// dresses them for its reader.

#include <QDate>
#include <QString>

#include <chrono>

namespace exporting {

// Money as a plain number with a point and two decimals; a negative zero
// left by the rounding writes as "0.00", not "-0.00".
inline QString plainMoney(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'f', 2);
}

inline QDate toQDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()));
}

} // namespace exporting
