/*
 * Builds both clipboard forms of a grid's rows in one pass. For each cell, a single multiData call
 * fetches the copy text, the display text and the copy value. The cell then goes onto the
 * tab-separated line and is also written as an HTML cell. The title row comes from the model's
 * horizontal header data. rowsToCopy supplies the row list, sorted and without repeats, that
 * tableClipboard walks.
 */
#include "table_clipboard.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>

namespace edge {

namespace {

void appendTitles(ClipboardText& text, const QStringList& titles)
{
    text.plain += titles.join(u'\t') + u'\n';
    text.html += QLatin1String("<tr>");
    for (const QString& title : titles)
        text.html += QLatin1String("<th>") + title.toHtmlEscaped() + QLatin1String("</th>");
    text.html += QLatin1String("</tr>\n");
}

// The HTML cells carry the value behind their text with a display format,
// in the attributes that spreadsheets read from a pasted table.
void appendCell(QString& html, const QString& text, const QVariant& value)
{
    const QStringList valueAndFormat = value.toStringList();
    // When the value lacks a format, or the value is empty, the cell falls back to a plain HTML
    // cell holding only its escaped text.
    if (valueAndFormat.size() != 2 || valueAndFormat.front().isEmpty()) {
        html += QLatin1String("<td>") + text.toHtmlEscaped() + QLatin1String("</td>");
        return;
    }
    // The cell shows its text, while the sdval and sdnum attributes carry the value and the format
    // exactly as CopyValueRole gave them.
    html += QLatin1String("<td sdval=\"") + valueAndFormat[0] + QLatin1String("\" sdnum=\"1033;0;")
        + valueAndFormat[1] + QLatin1String("\">") + text.toHtmlEscaped() + QLatin1String("</td>");
}

} // namespace

ClipboardText tableClipboard(const QAbstractItemModel& model, std::span<const int> rows)
{
    const int columns = model.columnCount();
    QStringList titles;
    for (int column = 0; column < columns; ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();

    ClipboardText text;
    // About 100 characters a row of text, and 800 of HTML with its values:
    // room for all of it at once, so the text is never moved as it grows.
    text.plain.reserve(static_cast<qsizetype>(rows.size() + 1) * 120);
    text.html.reserve(static_cast<qsizetype>(rows.size() + 1) * 800);
    text.html += QLatin1String("<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n");
    appendTitles(text, titles);

    QStringList cells;
    for (int row : rows) {
        cells.clear();
        text.html += QLatin1String("<tr>");
        for (int column = 0; column < columns; ++column) {
            std::array<QModelRoleData, 3> roles { QModelRoleData(CopyTextRole),
                QModelRoleData(Qt::DisplayRole), QModelRoleData(CopyValueRole) };
            model.multiData(model.index(row, column), roles);
            // A copy text, where the model gives one, wins over the display text. The plain line
            // and the HTML cell therefore show the figure a spreadsheet reads back.
            const QString cell = roles[0].data().isValid() ? roles[0].data().toString()
                                                           : roles[1].data().toString();
            cells << cell;
            appendCell(text.html, cell, roles[2].data());
        }
        text.html += QLatin1String("</tr>\n");
        text.plain += cells.join(u'\t') + u'\n';
    }
    text.html += QLatin1String("</table>\n</body></html>\n");
    return text;
}

std::vector<int> rowsToCopy(const QItemSelectionModel& selection)
{
    std::vector<int> rows;
    for (const QModelIndex& index : selection.selectedIndexes())
        rows.push_back(index.row());
    // selectedIndexes lists every selected cell with no promised order. Sorting and then unique
    // keeps each row once, from top to bottom.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With nothing selected, every row of the model is copied: for a model of 3 rows the list is
    // 0, 1, 2.
    if (rows.empty() && selection.model()) {
        rows.resize(static_cast<std::size_t>(selection.model()->rowCount()));
        std::iota(rows.begin(), rows.end(), 0);
    }
    return rows;
}

} // namespace edge
