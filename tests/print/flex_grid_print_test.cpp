#include "print/flex_grid_print.h"
#include "print/grid_painter.h"

#include "pdf_reading.h"
#include "schedule_grids_fixture.h"
#include "screen/twips.h"

#include <QHeaderView>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using print_test::ScheduleGrids;

namespace {

bool printToPdf(
    ScheduleGrids& grids, const QString& path, const QPageSize& pageSize = QPageSize(QPageSize::A4))
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(pageSize);
    return print::FlexGridPrint(
        printer, grids.schedule, grids.summary, grids.logo, QPageLayout::Portrait, 1);
}

} // namespace

class FlexGridPrintTest : public QObject {
    Q_OBJECT

private slots:
    void gridRowsAreTwipsOfTheScreen();
    void pagesHoldTheRowsThatFit_data();
    void pagesHoldTheRowsThatFit();
    void pagesAreVectorDrawing();
    void scrollsBackToTheFirstRow();
    void failureStopsPrinting_data();
    void failureStopsPrinting();

private:
    QTemporaryDir dir_;
};

void FlexGridPrintTest::gridRowsAreTwipsOfTheScreen()
{
    // The fixture sets the grids up as the window does; the A4 page counts
    // below depend on rows and the title row being 240 twips.
    ScheduleGrids grids(3);
    const print::GridPainter painter(grids.schedule);
    QCOMPARE(painter.rowCount(), 4);
    QCOMPARE(painter.titleRowCount(), 1);
    QCOMPARE(painter.rowHeight(0), 240);
    QCOMPARE(painter.rowHeight(3), 240);
    // Each screen pixel of the columns is 15 twips; the columns are at least
    // their designed widths (10650 twips in all) and wider where a title or a
    // figure needs it.
    QCOMPARE(painter.width(), pixelsToTwips(grids.schedule.horizontalHeader()->length()));
    QVERIFY(painter.width() >= 10650);
}

void FlexGridPrintTest::pagesHoldTheRowsThatFit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");

    QTest::newRow("1 row") << 1 << QList { 1 };
    QTest::newRow("49 rows: one page") << 49 << QList { 49 };
    QTest::newRow("50 rows: the last alone on page 2") << 50 << QList { 49, 1 };
    QTest::newRow("360 rows: 8 pages") << 360 << QList { 49, 49, 49, 49, 49, 49, 49, 17 };
}

// Every page repeats the summary and the title row; every row is printed
// once, with its date, on the page its turn falls on.
void FlexGridPrintTest::pagesHoldTheRowsThatFit()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);

    ScheduleGrids grids(rows);
    const QString path = dir_.filePath(QString("rows-%1.pdf").arg(rows));
    QVERIFY(printToPdf(grids, path));
    QCOMPARE(print_test::pdfPageCount(path), rowsPerPage.size());

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), rowsPerPage.size());

    int nextPeriod = 1;
    for (int page = 0; page < pages->size(); ++page) {
        const QString& text = pages->at(page);
        QVERIFY2(text.contains("Extra Principal") && text.contains("$100,000.00"),
            qPrintable(QString("summary missing on page %1").arg(page + 1)));
        static const QRegularExpression titleRow(
            QStringLiteral("^[ \\t]*#[ \\t]+Date[ \\t]"), QRegularExpression::MultilineOption);
        QVERIFY2(text.count(titleRow) == 1,
            qPrintable(QString("title row missing on page %1").arg(page + 1)));

        QStringList dates;
        const QList<int> periods = print_test::periodsOnPage(text, &dates);
        QCOMPARE(periods.size(), rowsPerPage[page]);
        for (int i = 0; i < periods.size(); ++i, ++nextPeriod) {
            QCOMPARE(periods[i], nextPeriod);
            QCOMPARE(dates[i], print_test::dateText(nextPeriod));
        }
    }
    QCOMPARE(nextPeriod, rows + 1);
}

// The grids are text and lines; the only picture is the logo, stored once
// for all the pages.
void FlexGridPrintTest::pagesAreVectorDrawing()
{
    ScheduleGrids grids(120);
    const QString path = dir_.filePath("vector.pdf");
    QVERIFY(printToPdf(grids, path));
    QCOMPARE(print_test::pdfPageCount(path), 3);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(content.count("/Subtype /Image"), 1);
    QVERIFY(content.contains("/FontFile")); // the text is set in an embedded font
}

void FlexGridPrintTest::scrollsBackToTheFirstRow()
{
    ScheduleGrids grids(200);
    grids.schedule.resize(735, 177);
    grids.schedule.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grids.schedule));
    grids.schedule.scrollToBottom();
    QVERIFY(grids.schedule.rowAt(0) > 0);

    QVERIFY(printToPdf(grids, dir_.filePath("scrolled.pdf")));
    QCOMPARE(grids.schedule.rowAt(0), 0);
    QCOMPARE(grids.schedule.verticalScrollBar()->value(), 0);
}

void FlexGridPrintTest::failureStopsPrinting_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QPageSize>("pageSize");

    // 70 mm is 3969 twips: less than 3150 + 240 + 240 + 1000.
    QTest::newRow("page too short for one row")
        << "short.pdf" << QPageSize(QSizeF(210, 70), QPageSize::Millimeter);
    QTest::newRow("printer cannot be opened")
        << "no-such-folder/schedule.pdf" << QPageSize(QPageSize::A4);
}

void FlexGridPrintTest::failureStopsPrinting()
{
    QFETCH(QString, fileName);
    QFETCH(QPageSize, pageSize);

    ScheduleGrids grids(10);
    const QString path = dir_.filePath(fileName);
    QVERIFY(!printToPdf(grids, path, pageSize));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(FlexGridPrintTest)
#include "flex_grid_print_test.moc"
