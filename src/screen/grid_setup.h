#pragma once

#include "grid_columns.h"

#include <span>

class QAbstractItemModel;
class QTableView;

// Gives a table view the look of the program's grids: the column titles as a
// centred title row, the columns' widths, 240-twip rows, white cells on a
// grey background with light grey grid lines, and no row header.
void setUpGrid(
    QTableView& grid, QAbstractItemModel& model, std::span<const schedule::GridColumn> columns);
