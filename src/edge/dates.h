#pragma once

// Dates at the user-interface edge: the core's calendar dates as QDate and
// back, and the locale's short date with a four-digit year. A two-digit year
// would show the first and the last row of a 100-year schedule as the same
// year, and leave a spreadsheet to guess the century.

#include <QDate>
#include <QLocale>
#include <QString>

#include <chrono>
#include <functional>

namespace edge {

QDate toQDate(std::chrono::year_month_day date);
std::chrono::year_month_day toYmd(QDate date);

// The locale's short date format with its year widened to four digits, in
// the locale's order and separators: M/d/yyyy under English settings,
// dd.MM.yyyy under German.
QString shortDateFormat(const QLocale& locale = QLocale());

QString shortDateText(std::chrono::year_month_day date, const QLocale& locale = QLocale());
QString shortDateText(QDate date, const QLocale& locale = QLocale());

// Where the short date is wider than the room a field has, the narrow form
// every locale reads.
inline constexpr char NarrowDateFormat[] = "yyyy-MM-dd";

// The short date format when its widest date of a year fits in `room` as
// `width` measures it, else NarrowDateFormat.
QString dateFormatForWidth(const std::function<qreal(const QString&)>& width, qreal room);

} // namespace edge
