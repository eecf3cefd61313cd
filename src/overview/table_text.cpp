/*
 * Turns a Qt item model into clipboard text with one line per row and tab-separated cells.
 * tableText picks the row and column range: the whole grid preceded by its header titles, or the
 * bounding rectangle of the selection. rowText then builds each line from cellText, which prefers
 * the copy role over display text.
 */
#include "table_text.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace overview {

namespace {

QString cellText(const QAbstractItemModel& model, int row, int column, int copyRole)
{
    // A cell with no copyRole value falls back to its display text, so models without a copy role
    // still copy what they show.
    const QVariant copied = model.index(row, column).data(copyRole);
    return copied.isValid() ? copied.toString() : model.index(row, column).data().toString();
}

QString rowText(
    const QAbstractItemModel& model, int row, int firstColumn, int lastColumn, int copyRole)
{
    QStringList cells;
    for (int column = firstColumn; column <= lastColumn; ++column)
        cells << (row < 0 ? model.headerData(column, Qt::Horizontal).toString()
                          : cellText(model, row, column, copyRole));
    return cells.join(u'\t');
}

} // namespace

QString tableText(const QAbstractItemModel& model, const QModelIndexList& selected, int copyRole)
{
    QStringList lines;
    if (selected.isEmpty()) {
        const int lastColumn = model.columnCount() - 1;
        // Starting at -1 puts the header titles before the first data row.
        for (int row = -1; row < model.rowCount(); ++row)
            lines << rowText(model, row, 0, lastColumn, copyRole);
    } else {
        // The rectangle spanning all selected cells is copied, so unselected cells inside it are
        // included. For example, a selection of (2,1) and (4,3) copies rows 2 to 4 and columns 1
        // to 3 as three lines of three cells each.
        int top = selected.front().row(), bottom = top;
        int left = selected.front().column(), right = left;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
        for (int row = top; row <= bottom; ++row)
            lines << rowText(model, row, left, right, copyRole);
    }
    // Every line, the last included, ends in a newline.
    return lines.join(u'\n') + u'\n';
}

} // namespace overview
