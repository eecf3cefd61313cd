#pragma once

// The Print command: checks that there is a schedule, asks for a printer and
// prints the schedule under the loan summary.

#include <functional>

class QPrinter;
class QSvgRenderer;
class QTableView;
class QWidget;

namespace print {

// The standard print dialog over printer; false when the user cancels it or
// it cannot be shown.
bool showPrintDialog(QPrinter& printer, QWidget* parent);

enum class PrintOutcome {
    Printed,
    Cancelled, // the user cancelled the dialog: nothing printed, the schedule not scrolled
    NoSchedule, // the schedule has no rows; no dialog was shown
    Failed, // printing failed part-way and the document was abandoned
};

// Prints the schedule under the loan summary and the logo, portrait, with the
// schedule's title row on every page.
PrintOutcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter = showPrintDialog);

} // namespace print
