#pragma once

// The Print command: checks that there is a schedule, asks for a printer and
// prints the schedule under the loan summary.

#include "loan/notice.h"

#include <functional>

#include <QString>

class QPrinter;
class QTableView;
class QWidget;

namespace print {

// The standard print dialog over printer; false when the user cancels it or
// it cannot be shown.
bool showPrintDialog(QPrinter& printer, QWidget* parent);

// NoScheduleToPrint when the schedule has no rows (no dialog is shown then);
// success, silently, when the user cancels the dialog, in which case nothing
// is printed and the schedule is not scrolled; PrintFailed when printing
// failed part-way. summaryLine is printed under the summary on every page.
loan::Outcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter = showPrintDialog,
    const QString& summaryLine = {});

} // namespace print
