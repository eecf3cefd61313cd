// Prints a 1200-row schedule to a PDF file: the time of one whole print run
// and the size of the file it leaves (target: at most 0.25 s and 1 MB).

#include "print/flex_grid_print.h"

#include "schedule_grids_fixture.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class PrintBenchmark : public QObject {
    Q_OBJECT

private slots:
    void print1200RowsToPdf();
};

void PrintBenchmark::print1200RowsToPdf()
{
    QTemporaryDir dir;
    print_test::ScheduleGrids grids(1200);
    const QString path = dir.filePath("schedule.pdf");

    QBENCHMARK
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(print::FlexGridPrint(
            printer, grids.schedule, grids.summary, grids.logo, QPageLayout::Portrait, 1));
    }

    const qint64 bytes = QFileInfo(path).size();
    qInfo("PDF of 1200 rows: %lld bytes (%.1f KiB)", bytes, bytes / 1024.0);
    QVERIFY2(bytes <= 1024 * 1024, "the PDF is larger than 1 MB");
}

QTEST_MAIN(PrintBenchmark)
#include "print_benchmark.moc"
