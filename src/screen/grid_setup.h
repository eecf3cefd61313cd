#pragma once

#include "grid_columns.h"

#include <QColor>
#include <QtGlobal>

#include <span>

class QAbstractItemModel;
class QModelIndex;
class QPalette;
class QTableView;

// The header data role under which a grid's model may name the rows that
// hold a column's widest texts (a QVariantList of row numbers), found from
// its values, so that fitting the columns measures those rows alone.
inline constexpr int WidestRowsRole = Qt::UserRole + 1;

// Gives a table view the look of the program's grids: the column titles as a
// centred title row, the columns' widths spread over the grid's width,
// 240-twip rows, cells on the palette's base colour with light grey grid
// lines, and no row header.
// The grid is one stop in the focus order: Tab leaves it, the arrows and
// Page Up/Down move within it.
void setUpGrid(
    QTableView& grid, QAbstractItemModel& model, std::span<const schedule::GridColumn> columns);

// What a cell without a colour of its own is painted on, on screen and on
// the printed page: the desktop's base colour, which also fills the grid
// below its last row.
QColor cellGround();

// What a grid paints a cell in: its text colour on its background. A
// selected cell keeps its own colour under a translucent highlight, made
// readable behind the cell's text.
struct CellColours {
    QColor text;
    QColor background;
};
CellColours cellColours(const QPalette& grid, const QModelIndex& index, bool selected);

// Gives every column its designed width, or more where its title or its
// widest cell needs it, so that no figure is ever cut short; a grid wider
// than its columns shares the room among them, now and whenever it is
// resized. Run after the model's rows change. See WidestRowsRole.
void fitColumns(const QTableView& grid, std::span<const schedule::GridColumn> columns);

// A column's width as fitColumns fitted it, before any room was shared out:
// what the column needs, whatever the window's size.
int fittedColumnWidth(const QTableView& grid, int column);
