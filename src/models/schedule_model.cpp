#include "schedule_model.h"

#include "edge/dates.h"
#include "edge/locale_text.h"
#include "screen/grid_columns.h"
#include "screen/grid_setup.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace schedule {

namespace {

const QColor OddRowColor(255, 255, 255);
const QColor EvenRowColor(128, 255, 255);
// The rows' own light colours carry their own dark text, whatever the
// desktop's theme gives the rest of the grid.
const QColor RowTextColor(0, 0, 0);
// Rows after the payoff are written in a quieter grey, so that the payoff
// row stands out; it still reads at a contrast of 5.8:1 on light cyan and
// 7:1 on white, clear of the 4.5:1 that normal text needs even where
// antialiasing lightens the strokes.
const QColor AfterPayoffTextColor(89, 89, 89);

QFont payoffFont()
{
    // Only the weight: the grid's own font gives the rest.
    QFont bold;
    bold.setBold(true);
    return bold;
}

} // namespace

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows().size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ScheduleColumns.size());
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ScheduleRow& row = rows()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::BackgroundRole:
        return row.period % 2 == 0 ? EvenRowColor : OddRowColor;
    case Qt::ForegroundRole:
        return row.afterPayoff ? AfterPayoffTextColor : RowTextColor;
    case Qt::FontRole:
        return isPayoffRow(index.row()) ? QVariant(payoffFont()) : QVariant();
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

bool ScheduleModel::isPayoffRow(int row) const
{
    const std::size_t at = static_cast<std::size_t>(row);
    return row >= 0 && at < rows().size() && !rows()[at].afterPayoff
        && (at + 1 == rows().size() || rows()[at + 1].afterPayoff);
}

QString ScheduleModel::displayText(const ScheduleRow& row, int column) const
{
    switch (column) {
    case 0:
        return QString::number(row.period);
    case 1:
        return edge::shortDateText(row.date);
    case 2:
        // No rate applies once the loan is repaid; a 0 would read as a
        // rate of nothing.
        return row.afterPayoff ? QString() : edge::localNumberText(row.interestRate);
    case 3:
        return edge::currencyText(row.principal);
    case 4:
        return edge::currencyText(row.payment);
    case 5:
        return edge::currencyText(row.appliedPrincipal);
    case 6:
        return edge::currencyText(row.appliedInterest);
    case 7:
        return edge::currencyText(row.totalInterest);
    case 8:
        return edge::currencyText(row.totalPrincipal);
    case 9:
        return edge::currencyText(row.totalExtra);
    }
    return {};
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0
        || section >= static_cast<int>(ScheduleColumns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate(
            "GridColumns", ScheduleColumns[static_cast<std::size_t>(section)].title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role == WidestRowsRole) {
        QVariantList picks = widestRows(section);
        // The payoff row is bold, and so may be wider than a larger value.
        for (int row = rowCount() - 1; row >= 0; --row)
            if (isPayoffRow(row)) {
                picks << row;
                break;
            }
        return picks;
    }
    return {};
}

// Figures in one font are as wide as their digits, signs and separators:
// a column's widest text is its largest or its smallest value's. Dates of
// a numeric short format differ by their month and day, which the first
// year of rows holds every kind of; a rate's text by its decimals, so each
// rate the schedule changes to is measured.
QVariantList ScheduleModel::widestRows(int column) const
{
    QVariantList picks;
    if (rows().empty())
        return picks;
    const int last = static_cast<int>(rows().size()) - 1;
    if (column == 1) {
        for (int row = 0; row <= std::min(last, 12); ++row)
            picks << row;
        picks << last;
        return picks;
    }
    if (column == 2) {
        for (int row = 0; row <= last; ++row)
            if (row == 0
                || rows()[std::size_t(row)].interestRate
                    != rows()[std::size_t(row) - 1].interestRate)
                picks << row;
        return picks;
    }
    const auto value = [this, column](std::size_t row) -> double {
        const ScheduleRow& r = rows()[row];
        const double values[]
            = { double(r.period), 0, r.interestRate, r.principal, r.payment, r.appliedPrincipal,
                  r.appliedInterest, r.totalInterest, r.totalPrincipal, r.totalExtra };
        return values[column];
    };
    std::size_t largest = 0, smallest = 0;
    for (std::size_t row = 1; row < rows().size(); ++row) {
        if (value(row) > value(largest))
            largest = row;
        if (value(row) < value(smallest))
            smallest = row;
    }
    picks << int(largest) << int(smallest) << 0 << last;
    return picks;
}

void ScheduleModel::setSchedule(SharedSchedule latest)
{
    beginResetModel();
    schedule_ = std::move(latest);
    endResetModel();
}

void ScheduleModel::setRows(std::vector<ScheduleRow> rows)
{
    auto latest = std::make_shared<LatestSchedule>();
    latest->result.rows = std::move(rows);
    setSchedule(std::move(latest));
}

void ScheduleModel::clear()
{
    setSchedule(nullptr);
}

const std::vector<ScheduleRow>& ScheduleModel::rows() const
{
    static const std::vector<ScheduleRow> none;
    return schedule_ ? schedule_->result.rows : none;
}

} // namespace schedule
