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

loan::Outcome printSchedule(QWidget* parent, QTableView& schedule, QTableView& summary,
    const std::function<bool(QPrinter&, QWidget*)>& askForPrinter, const QString& summaryLine)
{
    const QAbstractItemModel* model = schedule.model();
    if (!model || model->rowCount(schedule.rootIndex()) == 0)
        return loan::fail(loan::Notice::NoScheduleToPrint);

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Amortization Schedule"));
    if (!askForPrinter(printer, parent))
        return {};

    if (!FlexGridPrint(printer, schedule, summary, PortraitOrientation, 1, summaryLine))
        return loan::fail(loan::Notice::PrintFailed);
    return {};
}

} // namespace print
