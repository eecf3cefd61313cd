/*
 * Serves yearly loan totals to Qt views as a flat table. setYears replaces the data in one model
 * reset. rowCount adds a row for the stored total after the years. data picks either a year or the
 * total by row and formats each column from the same cents figures for display and copying.
 * headerData supplies translated column titles.
 */
#include "yearly_model.h"

#include "edge/locale_text.h"

#include <QCoreApplication>
#include <QFont>

namespace overview {

namespace {

// The money a column shows, in whole cents; the display and the copied cell
// read it from here so that they cannot pick different figures.
std::int64_t cents(const schedule::YearTotals& totals, int column)
{
    // Balance, and any column without its own case, reads the balance. Callers only pass the money
    // columns from Principal on.
    switch (column) {
    case YearlyModel::Principal:
        return totals.principal;
    case YearlyModel::Interest:
        return totals.interest;
    case YearlyModel::Extra:
        return totals.extra;
    default:
        return totals.balance;
    }
}

} // namespace

int YearlyModel::rowCount(const QModelIndex& parent) const
{
    // Without years there is no total row either, so an empty model shows an empty grid.
    if (parent.isValid() || years_.empty())
        return 0;
    // The extra row is the total, placed after the last year.
    return static_cast<int>(years_.size()) + 1;
}

int YearlyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant YearlyModel::data(const QModelIndex& index, int role) const
{
    // Rejects rows past the total so that years_ is never indexed out of range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The row right after the last year is the total row. For example, with 3 years, row 3 reads
    // total_.
    const bool isTotal = index.row() == static_cast<int>(years_.size());
    const schedule::YearTotals& totals = isTotal ? total_ : years_[std::size_t(index.row())];

    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Year:
            return isTotal ? QCoreApplication::translate("overview", "Total")
                           : QString::number(totals.year);
        case Payments:
            return QString::number(totals.payments);
        }
        // Principal, Interest, Extra and Balance show locale currency formatted from whole cents.
        return edge::moneyText(cents(totals, index.column()));
    case CopyRole:
        // Columns follow the enum order, so Principal and every column after it are money columns.
        // Year and Payments copy their display text, which is "Total" on the last row.
        if (index.column() >= Principal)
            return edge::spreadsheetMoney(cents(totals, index.column()), QLocale());
        return data(index, Qt::DisplayRole);
    case Qt::TextAlignmentRole:
        // Year and Payments are centred, and money is right-aligned.
        return int(
            Qt::AlignVCenter | (index.column() <= Payments ? Qt::AlignHCenter : Qt::AlignRight));
    case Qt::FontRole:
        // Only the total row has its own font, a default font made bold. Other rows return no
        // font, so the view's font applies.
        if (isTotal) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant YearlyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // QT_TRANSLATE_NOOP only marks the titles for extraction. They are translated at each call
    // below, so a language change made while running is picked up.
    static const char* const titles[ColumnCount] = { QT_TRANSLATE_NOOP("overview", "Year"),
        QT_TRANSLATE_NOOP("overview", "Payments"), QT_TRANSLATE_NOOP("overview", "Principal"),
        QT_TRANSLATE_NOOP("overview", "Interest"), QT_TRANSLATE_NOOP("overview", "Extra"),
        QT_TRANSLATE_NOOP("overview", "Balance at Year End") };
    if (section < 0 || section >= ColumnCount)
        return {};
    return QCoreApplication::translate("overview", titles[section]);
}

void YearlyModel::setYears(
    std::vector<schedule::YearTotals> years, const schedule::YearTotals& total)
{
    // The reset tells attached views that every row, the total row included, may have changed.
    beginResetModel();
    years_ = std::move(years);
    total_ = total;
    endResetModel();
}

} // namespace overview
