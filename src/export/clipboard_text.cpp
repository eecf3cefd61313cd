#include "clipboard_text.h"

#include "edge/dates.h"
#include "row_figures.h"
#include "screen/grid_columns.h"

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <array>

namespace exporting {

namespace {

// A row's figures as numbers a spreadsheet reads back: the period, the date
// as days counted from 1899-12-30 as spreadsheets count them, the rate with
// every digit that NumberText keeps, and the money with two decimals; under
// `locale`. The HTML cells' values are the same in C form, the date as a
// day number; the text cells show the locale's short date.
enum class DateAs { DayNumber, ShortDate };

QStringList values(const schedule::ScheduleRow& row, const QLocale& locale, DateAs dateAs)
{
    static const QDate DayZero(1899, 12, 30);
    const QDate date = edge::toQDate(row.date);
    QLocale ungrouped(locale);
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringList { ungrouped.toString(row.period),
        dateAs == DateAs::DayNumber ? QString::number(DayZero.daysTo(date))
                                    : edge::shortDateText(date, locale) }
    + rowFigures(row, locale);
}

// The display format of each column's value in the HTML cells.
// Spreadsheets take only display formats they already know for such a
// value, and the ISO date is the one every locale knows; the plain text
// keeps the locale's own short date.
constexpr std::array<const char*, 10> ValueFormats { "0", "YYYY-MM-DD", "General", "0.00", "0.00",
    "0.00", "0.00", "0.00", "0.00", "0.00" };

// The rows as the clipboard reads them: each cell's copy text, and the value
// behind it in C form, the date as a day number. Made for one copy.
class CopiedRows : public QAbstractTableModel {
public:
    CopiedRows(std::span<const schedule::ScheduleRow> rows, const QLocale& locale)
        : rows_(rows)
        , locale_(locale)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(schedule::ScheduleColumns.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The grid's own titles, in the user's language as the grid shows them.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= columnCount())
            return {};
        return QCoreApplication::translate(
            "GridColumns", schedule::ScheduleColumns[std::size_t(section)].title);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != edge::CopyValueRole)
            return {};
        return cells(index.row(), role)[index.column()];
    }
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override
    {
        for (QModelRoleData& roleData : roleDataSpan)
            roleData.setData(data(index, roleData.role()));
    }

private:
    // A row's cells are made once for the ten cells asked in turn.
    const QVariantList& cells(int row, int role) const
    {
        const bool values = role == edge::CopyValueRole;
        Cache& cache = values ? valueCache_ : textCache_;
        if (cache.row != row) {
            cache.row = row;
            cache.cells.clear();
            const schedule::ScheduleRow& r = rows_[std::size_t(row)];
            if (values) {
                static const QStringList formats(ValueFormats.begin(), ValueFormats.end());
                const QStringList figures = exporting::clipboardValues(r);
                for (qsizetype c = 0; c < figures.size(); ++c)
                    cache.cells << QStringList { figures[c], formats[c] };
            } else {
                for (const QString& cell : clipboardCells(r, locale_))
                    cache.cells << cell;
            }
        }
        return cache.cells;
    }

    struct Cache {
        int row = -1;
        QVariantList cells;
    };
    std::span<const schedule::ScheduleRow> rows_;
    QLocale locale_;
    mutable Cache textCache_;
    mutable Cache valueCache_;
};

} // namespace

QStringList clipboardCells(const schedule::ScheduleRow& row, const QLocale& locale)
{
    return values(row, locale, DateAs::ShortDate);
}

QStringList clipboardValues(const schedule::ScheduleRow& row)
{
    return values(row, QLocale::c(), DateAs::DayNumber);
}

ClipboardText clipboardText(
    std::span<const schedule::ScheduleRow> rows, std::span<const int> picks, const QLocale& locale)
{
    const CopiedRows model(rows, locale);
    return edge::tableClipboard(model, picks);
}

} // namespace exporting
