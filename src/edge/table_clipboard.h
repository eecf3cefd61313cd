#pragma once

// A grid's rows for the clipboard, one rule for every grid that copies: tab
// separated text, and the same cells as an HTML table for applications that
// paste rich text, both under the grid's title row as its model words it
// (in the user's language).

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

class QAbstractItemModel;
class QItemSelectionModel;

namespace edge {

// What a cell gives the clipboard where it differs from its display text:
// the cell as a spreadsheet of the user's locale reads it back (a plain
// figure without a currency sign or grouping).
inline constexpr int CopyTextRole = Qt::UserRole + 20;
// The value behind an HTML cell, as a QStringList { value, format }: the
// value in C form and a display format a spreadsheet knows, which it takes
// whatever locale it reads the text under. None: the cell carries its text
// alone.
inline constexpr int CopyValueRole = Qt::UserRole + 21;

struct ClipboardText {
    QString plain; // tab separated, one line per row, the title row first
    QString html; // a whole HTML document holding one table
};

// The title row and then each of `rows` of the model, in the order given.
ClipboardText tableClipboard(const QAbstractItemModel& model, std::span<const int> rows);

// The rows of a grid's selection from top to bottom, a row once however many
// of its cells are selected; every row of the model when none is selected.
std::vector<int> rowsToCopy(const QItemSelectionModel& selection);

} // namespace edge
