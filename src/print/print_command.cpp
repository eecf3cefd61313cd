#include "print_command.h"

#include "flex_grid_print.h"
#include "paper_size.h"
#include "printed_grids.h"
#include "schedule_pages.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

namespace print {

namespace {

constexpr int TitleRows = 1; // the schedule's single title row

bool hasRows(const QTableView& schedule)
{
    const QAbstractItemModel* model = schedule.model();
    return model && model->rowCount(schedule.rootIndex()) > 0;
}

// The choices for the printer as it stands. The dialog may turn the sheet,
// so the page range may reach as far as the longer of the two layouts.
PrintChoices choicesFor(QPrinter& printer, const QTableView& schedule, const QTableView& summary,
    const QString& payoffLine, const QString& closingLine)
{
    PrintChoices choices;
    const QPageLayout::Orientation current = printer.pageLayout().orientation();
    for (const auto orientation : { QPageLayout::Portrait, QPageLayout::Landscape }) {
        QPageLayout layout = printer.pageLayout();
        layout.setOrientation(orientation);
        const SchedulePages pages(schedule, summary, TitleRows, sheetTwips(layout),
            marginsTwips(printer), QDate::currentDate(), payoffLine, closingLine);
        if (!pages.isValid())
            continue;
        choices.lastPage = qMax(choices.lastPage, pages.pageCount());
        if (orientation == current)
            choices.pageCount = pages.pageCount();
    }
    choices.currentPage = schedule.currentIndex().isValid();
    return choices;
}

} // namespace

QString documentName()
{
    return QCoreApplication::translate("print", "Amortization Schedule");
}

bool showPrintDialog(QPrinter& printer, QWidget* parent, const PrintChoices& choices)
{
    // "Pages from 1 to" the last page, until the user narrows it. The range
    // is read only when the user picks it.
    if (choices.pageCount > 0 && printer.printRange() == QPrinter::AllPages)
        printer.setFromTo(1, choices.pageCount);
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies
        | QAbstractPrintDialog::PrintShowPageSize;
    if (choices.currentPage)
        options |= QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(options);
    if (choices.lastPage > 0)
        dialog.setMinMax(1, qMax(choices.lastPage, choices.pageCount));
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const std::function<bool(QPrinter&, QWidget*)>& askForPrinter,
    const QString& payoffLine, const QString& closingLine)
{
    if (!hasRows(schedule))
        return PrintOutcome::NoSchedule;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName());
    printer.setPageSize(QPageSize(defaultPaper()));
    const bool chosen = askForPrinter
        ? askForPrinter(printer, parent)
        : showPrintDialog(
            printer, parent, choicesFor(printer, schedule, summary, payoffLine, closingLine));
    if (!chosen)
        return PrintOutcome::Cancelled;

    // The orientation chosen in the dialog is the one printed.
    if (!FlexGridPrint(printer, schedule, summary, logo, printer.pageLayout().orientation(),
            TitleRows, payoffLine, closingLine))
        return PrintOutcome::Failed;
    return PrintOutcome::Printed;
}

PrintOutcome previewSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const QString& payoffLine, const QString& closingLine)
{
    if (!hasRows(schedule))
        return PrintOutcome::NoSchedule;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName());
    printer.setPageSize(QPageSize(defaultPaper()));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QLatin1String(PreviewDialogName));
    // The preview draws the pages afresh whenever the user turns the sheet or
    // prints; only the last drawing's failure is worth a notice.
    bool failed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        failed = !FlexGridPrint(*target, schedule, summary, logo,
            target->pageLayout().orientation(), TitleRows, payoffLine, closingLine);
    });
    // The preview closes itself, accepted, once the user has printed from it.
    const bool printed = dialog.exec() == QDialog::Accepted;
    if (failed)
        return PrintOutcome::Failed;
    return printed ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

PrintOutcome printSchedule(QWidget* parent, const PrintedSchedule& printed, QSvgRenderer& logo,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter)
{
    PrintedGrids grids(printed.latest, printed.currentRow);
    return printSchedule(parent, grids.schedule(), grids.summary(), logo, askForPrinter,
        printed.payoffLine, grids.closingLine());
}

PrintOutcome previewSchedule(QWidget* parent, const PrintedSchedule& printed, QSvgRenderer& logo)
{
    PrintedGrids grids(printed.latest, printed.currentRow);
    return previewSchedule(
        parent, grids.schedule(), grids.summary(), logo, printed.payoffLine, grids.closingLine());
}

} // namespace print
