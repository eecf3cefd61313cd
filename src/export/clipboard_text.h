#pragma once

// The schedule rows as a spreadsheet takes them from the clipboard: tab
// separated text, and the same cells as an HTML table for applications that
// paste rich text. The cells are written for a spreadsheet of the user's own
// locale to read as numbers and dates: figures with the locale's decimal
// separator, no currency symbol and no digit grouping, dates as the locale's
// short date with a four-digit year.

#include "edge/table_clipboard.h"
#include "schedule/schedule_result.h"

#include <QLocale>
#include <QString>

#include <span>

namespace exporting {

using edge::ClipboardText;

// The title row and then rows[i] for each i of picks, in the order given,
// through the one rule every grid copies by (edge::tableClipboard).
ClipboardText clipboardText(
    std::span<const schedule::ScheduleRow> rows, std::span<const int> picks, const QLocale& locale);

// One row's ten cells as clipboardText writes them.
QStringList clipboardCells(const schedule::ScheduleRow& row, const QLocale& locale);
// The values behind them in the HTML table: C numbers, the date as a day
// number counted as spreadsheets count them.
QStringList clipboardValues(const schedule::ScheduleRow& row);

} // namespace exporting
