#pragma once

#include "grid_columns.h"

#include <span>

class QAbstractItemModel;
class QTableView;

// Gives a table view the look of the program's grids: the column titles as a
// centred title row, the columns' widths, 240-twip rows, white cells on a
// grey background with light grey grid lines, and no row header.
// The grid is one stop in the focus order: Tab leaves it, the arrows and
// Page Up/Down move within it.
void setUpGrid(
    QTableView& grid, QAbstractItemModel& model, std::span<const schedule::GridColumn> columns);

// Gives every column its designed width, or more where its title or its
// widest cell needs it, so that no figure is ever cut short. Run after the
// model's rows change.
void fitColumns(const QTableView& grid, std::span<const schedule::GridColumn> columns);
