#pragma once

// The schedule as an Excel workbook (.xlsx), which a spreadsheet under any
// locale opens with numbers as numbers: every figure is a typed number or a
// date cell, dressed in the locale's currency and short date by its number
// format, never text to be parsed.
//
// Sheet "Schedule": the grid's titles in a frozen first row, then one row per
// payment (the rate a number as the grid shows it, left empty after the
// payoff). Sheet "Summary": the loan's terms as the summary grid holds them,
// the payoff facts and the yearly totals with their sum. Sheet and column
// titles are in the program's language.

#include "schedule/loan_overview.h"
#include "schedule/schedule_result.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace exporting {

// Writes the workbook to path, whole or not at all. nullopt on success;
// otherwise the reason, and no file was written and an existing one is left
// as it was. overview is null when the schedule has no paid row; the Summary
// sheet then holds the terms alone.
std::optional<QString> writeScheduleWorkbook(const QString& path,
    const schedule::ScheduleResult& schedule, const schedule::LoanOverview* overview,
    const QLocale& locale);

} // namespace exporting
