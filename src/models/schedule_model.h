#pragma once

// The schedule grid's model: one row per payment over the plain rows the
// Schedule command yields. It formats at the edge (locale currency, short
// dates) and colours the rows alternately, white and light cyan; the payoff
// row is bold and the rows after it grey.

#include "schedule/latest_schedule.h"

#include <QAbstractTableModel>

#include <vector>

namespace schedule {

class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The last row that pays, in bold: where the loan is repaid.
    bool isPayoffRow(int row) const;

    // Shows the schedule's rows, replacing every row in one reset however
    // many there are; null shows none.
    void setSchedule(SharedSchedule latest);
    // A schedule of these rows alone.
    void setRows(std::vector<ScheduleRow> rows);
    void clear();
    const std::vector<ScheduleRow>& rows() const;

private:
    QString displayText(const ScheduleRow& row, int column) const;
    QVariantList widestRows(int column) const;

    SharedSchedule schedule_;
};

} // namespace schedule
