#pragma once

// The Print and Print Preview commands: each checks that there is a schedule,
// then asks for a printer or shows the pages, and prints the schedule under
// the loan summary.

#include "schedule/latest_schedule.h"

#include <QString>

#include <functional>

class QPrinter;
class QSvgRenderer;
class QTableView;
class QWidget;

namespace print {

// What the print dialog offers beyond the printer's own settings.
struct PrintChoices {
    int pageCount = 0; // pages as the printer stands, the range's first end
    int lastPage = 0; // the highest page number the range may name; 0: no limit
    bool currentPage = false; // whether "Current Page" is offered
};

// The standard print dialog over printer, offering only what printing
// honours: the printer, print to file, copies and collation (which the
// printer does), the page size, orientation and margins, a page range and,
// where choices says so, the current page; never a selection. False when the
// user cancels it or it cannot be shown.
bool showPrintDialog(QPrinter& printer, QWidget* parent, const PrintChoices& choices = {});

// What the printed pages show: the schedule as built, up to its payoff row,
// under its summary and payoff line.
struct PrintedSchedule {
    schedule::SharedSchedule latest;
    QString payoffLine; // the loan's payoff facts as the window words them; none when empty
    int currentRow = -1; // the row the user stands on, for the dialog's current page; -1: none
};

enum class PrintOutcome {
    Printed,
    Cancelled, // the user cancelled the dialog or closed the preview: nothing printed
    NoSchedule, // the schedule has no rows; no dialog was shown
    Failed, // printing failed part-way and the document was abandoned
};

// The name a print queue lists the job under, in the user's language.
QString documentName();

// Prints the schedule under the loan summary and the logo, with the
// schedule's title row on every page, in the orientation chosen in the
// dialog. Without askForPrinter the print dialog is shown, its page range
// up to the schedule's page count and its current page the page of the
// schedule's current row. When the user cancels the dialog nothing is
// printed and the schedule is not scrolled. payoffLine (the loan's payoff
// facts, as the window words them) is printed under the summary on every
// page; an empty one leaves no line.
// closingLine, when not empty, stands under the last row of the last page.
PrintOutcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const std::function<bool(QPrinter&, QWidget*)>& askForPrinter = {},
    const QString& payoffLine = {}, const QString& closingLine = {});

// printSchedule and previewSchedule of the schedule value: the grids are
// made from it (see PrintedGrids), and the pages end with the payoff row and
// a line that names the payments not needed.
PrintOutcome printSchedule(QWidget* parent, const PrintedSchedule& printed, QSvgRenderer& logo,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter = {});
PrintOutcome previewSchedule(QWidget* parent, const PrintedSchedule& printed, QSvgRenderer& logo);

// The objectName of the Print Preview window.
inline constexpr const char* PreviewDialogName = "dlgPrintPreview";

// Shows the pages that Print gives in a modal print preview, from which the
// user may print them: Printed when the user did, Cancelled when the preview
// was closed, Failed when the last drawing of the pages, for the preview or
// for the printer, failed, NoSchedule (and no preview) without rows.
PrintOutcome previewSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const QString& payoffLine = {}, const QString& closingLine = {});

} // namespace print
