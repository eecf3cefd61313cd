#include "print_command.h"

#include "flex_grid_print.h"

#include <QAbstractItemModel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

namespace print {

bool showPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintOutcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const std::function<bool(QPrinter&, QWidget*)>& askForPrinter)
{
    const QAbstractItemModel* model = schedule.model();
    if (!model || model->rowCount(schedule.rootIndex()) == 0)
        return PrintOutcome::NoSchedule;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Amortization Schedule"));
    if (!askForPrinter(printer, parent))
        return PrintOutcome::Cancelled;

    constexpr int TitleRows = 1;
    if (!FlexGridPrint(printer, schedule, summary, logo, QPageLayout::Portrait, TitleRows))
        return PrintOutcome::Failed;
    return PrintOutcome::Printed;
}

} // namespace print
