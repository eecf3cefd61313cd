/*
 * Serves the loan summary as a one-row table for the summary grid. setSchedule takes the summary
 * from a schedule result, or drops it when given null. setSummary stores a copy and signals a
 * change across the whole row. The row always exists, so while no summary is held every cell reads
 * empty. Column titles come from SummaryColumns through translation, and figures are formatted by
 * the edge helpers.
 */
#include "summary_model.h"

#include "edge/dates.h"
#include "edge/locale_text.h"
#include "screen/grid_columns.h"

#include <QCoreApplication>

namespace schedule {

int SummaryModel::rowCount(const QModelIndex& parent) const
{
    // One row whether or not a summary is held, so the grid never changes shape.
    return parent.isValid() ? 0 : 1;
}

int SummaryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(SummaryColumns.size());
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayText(index.column());
    case Qt::TextAlignmentRole:
        // Columns 0, 4 and 7 are centred; every other column is right-aligned.
        switch (index.column()) {
        case 0:
        case 4:
        case 7:
            return QVariant::fromValue(Qt::AlignCenter | Qt::AlignVCenter);
        default:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
    default:
        return {};
    }
}

QString SummaryModel::displayText(int column) const
{
    if (!summary_)
        return {};
    const LoanSummary& s = *summary_;
    switch (column) {
    case 0:
        // The number of payments is stored as text and is shown unchanged, with no locale
        // formatting.
        return QString::fromStdString(s.numberOfPayments);
    case 1:
        // The rate is held in percent and percentText takes a fraction: 7.5 becomes 0.075.
        return edge::percentText(s.interestRate / 100);
    case 2:
        return edge::currencyText(s.principal);
    case 3:
        return edge::currencyText(s.paymentAmount);
    case 4:
        return edge::shortDateText(s.startDate);
    case 5:
        return edge::currencyText(s.extraPrincipal);
    case 6:
        return edge::currencyText(s.interestSaved);
    case 7:
        return QString::number(s.paymentsSaved);
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0
        || section >= static_cast<int>(SummaryColumns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate(
            "GridColumns", SummaryColumns[static_cast<std::size_t>(section)].title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void SummaryModel::setSummary(const LoanSummary& summary)
{
    summary_ = summary;
    // The row count never changes, so signalling a change across the single row is enough; no
    // model reset is needed.
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
}

void SummaryModel::setSchedule(const SharedSchedule& latest)
{
    if (latest) {
        setSummary(latest->result.summary);
        return;
    }
    // Dropping the summary also signals a change, so the views redraw the row as empty cells.
    summary_.reset();
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
}

} // namespace schedule
