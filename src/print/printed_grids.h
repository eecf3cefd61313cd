#pragma once

// The two grids the printed pages draw, made from the schedule value alone:
// the schedule's rows up to its payoff and the loan summary, through the
// same models as the window's grids, set up and fitted as the window sets up
// its own and in the window's face. Printing draws these and never a widget
// of the window, so the pages show the schedule as it was built, whatever
// the window shows meanwhile.

#include "models/schedule_model.h"
#include "models/summary_model.h"
#include "schedule/latest_schedule.h"

#include <QString>
#include <QTableView>

namespace print {

class PrintedGrids {
public:
    // currentRow (a row of the whole schedule, -1 for none) becomes the
    // printed grid's current row; a row after the payoff counts as the
    // payoff row, the last printed.
    explicit PrintedGrids(const schedule::SharedSchedule& latest, int currentRow = -1);

    QTableView& schedule() { return schedule_; }
    QTableView& summary() { return summary_; }
    bool hasRows() const { return scheduleModel_.rowCount() > 0; }
    // The line after the payoff row when rows after it were left out; empty
    // when the schedule ends with its payoff.
    const QString& closingLine() const { return closingLine_; }

private:
    schedule::ScheduleModel scheduleModel_;
    schedule::SummaryModel summaryModel_;
    QTableView schedule_;
    QTableView summary_;
    QString closingLine_;
};

// "Payments 67 to 1200 are not needed: the loan is repaid with payment 66."
QString closingLineText(int payoffPayment, int lastPayment);

} // namespace print
