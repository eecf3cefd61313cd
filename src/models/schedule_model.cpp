#include "schedule_model.h"

#include "locale_format.h"
#include "screen/grid_columns.h"

#include <QColor>

namespace schedule {

namespace {

const QColor OddRowColor(255, 255, 255);
const QColor EvenRowColor(128, 255, 255);
// Rows after the payoff are written in a quieter grey, so that the payoff
// row stands out; it still reads at a contrast above 4.5:1 on both row colours.
const QColor AfterPayoffTextColor(105, 105, 105);

} // namespace

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ScheduleColumns.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ScheduleRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::BackgroundRole:
        return row.period % 2 == 0 ? EvenRowColor : OddRowColor;
    case Qt::ForegroundRole:
        return row.afterPayoff ? QVariant(AfterPayoffTextColor) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == 0)
            return QVariant::fromValue(Qt::AlignCenter | Qt::AlignVCenter);
        if (index.column() == 1)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString ScheduleModel::displayText(const ScheduleRow& row, int column) const
{
    switch (column) {
    case 0:
        return QString::number(row.period);
    case 1:
        return shortDateText(row.date);
    case 2:
        return localNumberText(row.interestRate);
    case 3:
        return currencyText(row.principal);
    case 4:
        return currencyText(row.payment);
    case 5:
        return currencyText(row.appliedPrincipal);
    case 6:
        return currencyText(row.appliedInterest);
    case 7:
        return currencyText(row.totalInterest);
    case 8:
        return currencyText(row.totalPrincipal);
    case 9:
        return currencyText(row.totalExtra);
    }
    return {};
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0
        || section >= static_cast<int>(ScheduleColumns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(ScheduleColumns[static_cast<std::size_t>(section)].title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void ScheduleModel::setRows(std::vector<ScheduleRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ScheduleModel::clear()
{
    setRows({});
}

} // namespace schedule
