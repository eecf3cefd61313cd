#pragma once

// The Yearly Totals grid: one row per calendar year of the payments and a
// last row "Total", money in the locale's currency to the cent.

#include "edge/table_clipboard.h"
#include "schedule/loan_overview.h"

#include <QAbstractTableModel>

#include <vector>

namespace overview {

class YearlyModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Year, Payments, Principal, Interest, Extra, Balance, ColumnCount };

    // A cell as copied for a spreadsheet: figures with the locale's decimal
    // separator and no currency symbol or digit grouping, as the schedule
    // grid copies them, so that they paste as numbers.
    static constexpr int CopyRole = edge::CopyTextRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the rows in one reset; an empty list leaves the grid empty,
    // without a total row.
    void setYears(std::vector<schedule::YearTotals> years, const schedule::YearTotals& total);

private:
    std::vector<schedule::YearTotals> years_;
    schedule::YearTotals total_;
};

} // namespace overview
