#pragma once

// The Print and Print Preview commands: each checks that there is a schedule,
// then asks for a printer or shows the pages, and prints the schedule under
// the loan summary.

#include "loan/notice.h"

#include <functional>

class QPrinter;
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
// printer does), the page size and orientation, a page range and, where
// choices says so, the current page; never a selection. False when the user
// cancels it or it cannot be shown.
bool showPrintDialog(QPrinter& printer, QWidget* parent, const PrintChoices& choices = {});

// NoScheduleToPrint when the schedule has no rows (no dialog is shown then);
// success, silently, when the user cancels the dialog, in which case nothing
// is printed and the schedule is not scrolled; PrintFailed when printing
// failed part-way. Without askForPrinter the print dialog is shown, its page
// range up to the schedule's page count and its current page the page of
// the schedule's current row.
loan::Outcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter = {});

// The objectName of the Print Preview window.
inline constexpr const char* PreviewDialogName = "dlgPrintPreview";

// Shows the pages that Print gives in a modal print preview, from which the
// user may print them. NoScheduleToPrint when the schedule has no rows (no
// preview then); PrintFailed when the last drawing of the pages, for the
// preview or for the printer, failed.
loan::Outcome previewSchedule(QWidget* parent, QTableView& schedule, QTableView& summary);

} // namespace print
