#include "pdf_file.h"

#include "edge/whole_file.h"

#include "print/print_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace exporting {

std::optional<QString> writeSchedulePdf(QWidget* parent, const schedule::SharedSchedule& latest,
    const QString& payoffLine, QSvgRenderer& logo, const QString& path)
{
    // The printer writes its file by name as it goes; the pages are printed to
    // a temporary file beside the target first, and only a finished document
    // reaches the target.
    QTemporaryFile pages(
        QFileInfo(path).absoluteDir().filePath(QStringLiteral(".quorvane-XXXXXX.pdf")));
    if (!pages.open())
        return pages.errorString();

    const print::PrintOutcome outcome = print::printSchedule(parent,
        print::PrintedSchedule { latest, payoffLine }, logo, [&pages](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pages.fileName());
            return true;
        });
    if (outcome != print::PrintOutcome::Printed)
        return QCoreApplication::translate("exporting", "The pages could not be printed.");

    // The printer wrote through a file of its own; read what it left.
    pages.close();
    if (!pages.open())
        return pages.errorString();
    const QByteArray bytes = pages.readAll();
    if (bytes.isEmpty())
        return pages.errorString();
    return edge::writeWholeFile(path, bytes);
}

} // namespace exporting
