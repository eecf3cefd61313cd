#pragma once

// The loan summary grid's model: one row of eight cells, empty until the
// Schedule command hands it a summary. Printing puts it above the schedule.

#include "schedule/latest_schedule.h"

#include <QAbstractTableModel>

#include <optional>

namespace schedule {

class SummaryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setSummary(const LoanSummary& summary);
    // The schedule's summary; null empties the row.
    void setSchedule(const SharedSchedule& latest);
    const std::optional<LoanSummary>& summary() const { return summary_; }

private:
    QString displayText(int column) const;

    std::optional<LoanSummary> summary_;
};

} // namespace schedule
