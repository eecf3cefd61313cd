#pragma once

// Two grids set up by the main window's own grid set-up (titles, twip widths,
// 16-pixel rows), filled from QStandardItemModel so the printing code is
// tested without the schedule models, and the printed logo.

#include "screen/grid_columns.h"
#include "screen/grid_setup.h"

#include <QDate>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTableView>

#include <span>

namespace print_test {

// The column titles a grid model brings, as the schedule models bring them.
inline void setTitles(QStandardItemModel& model, std::span<const schedule::GridColumn> columns)
{
    model.setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        model.setHeaderData(c, Qt::Horizontal, QString::fromLatin1(columns[c].title));
        model.setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
}

// The period number and the date of a schedule row (1-based).
inline QString periodText(int period)
{
    return QString::number(period);
}
inline QString dateText(int period)
{
    // Short enough to fit its column in any common font: an elided date
    // could not be read back from the page.
    return QDate(2024, 1, 15).addMonths(period - 1).toString(QStringLiteral("M/d/yy"));
}

struct ScheduleGrids {
    QStandardItemModel scheduleModel;
    QStandardItemModel summaryModel;
    QTableView schedule;
    QTableView summary;
    QSvgRenderer logo { QStringLiteral(":/logo.svg") };

    explicit ScheduleGrids(int rows)
    {
        setTitles(scheduleModel, schedule::ScheduleColumns);
        setTitles(summaryModel, schedule::SummaryColumns);
        setUpGrid(schedule, scheduleModel, schedule::ScheduleColumns);
        setUpGrid(summary, summaryModel, schedule::SummaryColumns);
        fill(rows);
        summaryModel.appendRow({ new QStandardItem("S-360"), new QStandardItem("7.50%"),
            new QStandardItem("$100,000.00"), new QStandardItem("$699.21"),
            new QStandardItem("S-Date"), new QStandardItem("$0.00"), new QStandardItem("$0.00"),
            new QStandardItem("0") });
    }

    void fill(int rows)
    {
        scheduleModel.setRowCount(0);
        for (int period = 1; period <= rows; ++period) {
            QList<QStandardItem*> items { new QStandardItem(periodText(period)),
                new QStandardItem(dateText(period)) };
            for (int c = 2; c < scheduleModel.columnCount(); ++c) {
                auto* item = new QStandardItem(
                    QString("$%1.%2").arg(period * 37 + c).arg(c, 2, 10, QChar('0')));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                items.append(item);
            }
            items[0]->setTextAlignment(Qt::AlignCenter);
            if (period % 12 == 0) {
                for (QStandardItem* item : items)
                    item->setBackground(QColor(255, 255, 192));
            }
            scheduleModel.appendRow(items);
        }
    }
};

} // namespace print_test
