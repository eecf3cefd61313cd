#include "printed_grids.h"

#include "screen/grid_columns.h"
#include "screen/grid_setup.h"
#include "screen/layout_font.h"

#include <QCoreApplication>

#include <algorithm>

namespace print {

namespace {

// The rows up to the payoff: paper stops where the loan is repaid, as the
// rows after it would only repeat the final totals page after page.
int payoffRowCount(const schedule::LatestSchedule& latest)
{
    const auto& rows = latest.result.rows;
    const auto after = std::find_if(
        rows.begin(), rows.end(), [](const schedule::ScheduleRow& row) { return row.afterPayoff; });
    return static_cast<int>(after - rows.begin());
}

} // namespace

PrintedGrids::PrintedGrids(const schedule::SharedSchedule& latest, int currentRow)
{
    // The window's face before the grids' set-up, which sizes rows and
    // titles by it.
    schedule_.setFont(layoutFont());
    summary_.setFont(layoutFont());
    setUpGrid(schedule_, scheduleModel_, schedule::ScheduleColumns);
    setUpGrid(summary_, summaryModel_, schedule::SummaryColumns);
    if (!latest)
        return;

    const int allRows = static_cast<int>(latest->result.rows.size());
    const int printedRows = payoffRowCount(*latest);
    if (printedRows > 0 && printedRows < allRows) {
        auto upToPayoff = std::make_shared<schedule::LatestSchedule>(*latest);
        upToPayoff->result.rows.resize(static_cast<std::size_t>(printedRows));
        scheduleModel_.setSchedule(std::move(upToPayoff));
        closingLine_ = closingLineText(latest->result.rows[std::size_t(printedRows) - 1].period,
            latest->result.rows.back().period);
    } else {
        scheduleModel_.setSchedule(latest);
    }
    summaryModel_.setSchedule(latest);
    fitColumns(schedule_, schedule::ScheduleColumns);
    fitColumns(summary_, schedule::SummaryColumns);

    if (currentRow >= 0 && scheduleModel_.rowCount() > 0)
        schedule_.setCurrentIndex(
            scheduleModel_.index(std::min(currentRow, scheduleModel_.rowCount() - 1), 0));
}

QString closingLineText(int payoffPayment, int lastPayment)
{
    return QCoreApplication::translate(
        "print", "Payments %1 to %2 are not needed: the loan is repaid with payment %3.")
        .arg(payoffPayment + 1)
        .arg(lastPayment)
        .arg(payoffPayment);
}

} // namespace print
