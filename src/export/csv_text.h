#pragma once

// The schedule as a CSV file that programs can read back: UTF-8, comma
// separated, quoted after RFC 4180, lines ended by CRLF, the grid's titles as
// the header row and one line per row. Its form is the same under every
// locale: dates in ISO 8601 (2027-01-31), money as plain numbers with a point
// and two decimals, the rate as a plain number.

#include "schedule/schedule_result.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace exporting {

QByteArray csvText(std::span<const schedule::ScheduleRow> rows);

// One field, in double quotes when it holds a comma, a quote, a CR or an LF,
// its quotes doubled.
QString csvField(const QString& text);

} // namespace exporting
