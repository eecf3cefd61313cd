// A 1200-row schedule on 25 A4 pages: the time of one whole print run to a
// PDF file and the size of the file it leaves (target: at most 0.25 s and
// 1 MB), and the time the print preview takes to show its first page
// (target: at most 0.3 s).

#include "amortization_window.h"
#include "print/flex_grid_print.h"
#include "print/print_command.h"

#include "schedule_grids_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class PrintBenchmark : public QObject {
    Q_OBJECT

private slots:
    void print1200RowsToPdf_data();
    void print1200RowsToPdf();
    void previewFirstPage();
};

namespace {

// The real window with a 1200-payment schedule: its models format every
// figure in the locale's currency, as a user's print does.
struct WindowSchedule {
    AmortizationWindow window;
    QTableView* schedule;
    QTableView* summary;
    QSvgRenderer* logo;

    WindowSchedule()
    {
        window.findChild<QLineEdit*>("txtNumberOfPayments")->setText("1200");
        window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
        window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
        window.findChild<QLineEdit*>("txtExtra")->setText("1");
        window.findChild<QPushButton*>("btnSchedule")->click();
        schedule = window.findChild<QTableView*>("mfgSchedule");
        summary = window.findChild<QTableView*>("mfgHeader");
        logo = window.findChild<QSvgWidget*>("picLogo")->renderer();
    }
};

} // namespace

void PrintBenchmark::print1200RowsToPdf_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("fixture grids") << false;
    QTest::newRow("the window's schedule") << true;
}

void PrintBenchmark::print1200RowsToPdf()
{
    QFETCH(bool, window);

    QTemporaryDir dir;
    print_test::ScheduleGrids grids(1200);
    std::unique_ptr<WindowSchedule> real;
    if (window)
        real = std::make_unique<WindowSchedule>();
    QTableView& schedule = window ? *real->schedule : grids.schedule;
    QTableView& summary = window ? *real->summary : grids.summary;
    QSvgRenderer& logo = window ? *real->logo : grids.logo;
    QCOMPARE(schedule.model()->rowCount(), 1200);
    const QString path = dir.filePath("schedule.pdf");

    QBENCHMARK
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(print::FlexGridPrint(printer, schedule, summary, logo, QPageLayout::Portrait, 1));
    }

    const qint64 bytes = QFileInfo(path).size();
    qInfo("PDF of 1200 rows: %lld bytes (%.1f KiB)", bytes, bytes / 1024.0);
    QVERIFY2(bytes <= 1024 * 1024, "the PDF is larger than 1 MB");
}

// From the Print Preview command to its first page drawn on screen: the
// preview lays out and records every page before it shows the first.
void PrintBenchmark::previewFirstPage()
{
    WindowSchedule real;
    real.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&real.window));
    int pages = 0;

    QBENCHMARK
    {
        QTimer::singleShot(0, &real.window, [&pages] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            auto* preview = dialog->findChild<QPrintPreviewWidget*>();
            pages = preview->pageCount();
            preview->grab(); // draws the page in view
            dialog->reject();
        });
        QCOMPARE(print::previewSchedule(&real.window, *real.schedule, *real.summary, *real.logo),
            print::PrintOutcome::Cancelled);
    }
    QVERIFY(pages >= 25);
    qInfo("preview of %d pages", pages);
}

QTEST_MAIN(PrintBenchmark)
#include "print_benchmark.moc"
