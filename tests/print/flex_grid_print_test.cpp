#include "print/flex_grid_print.h"
#include "print/grid_painter.h"
#include "print/schedule_pages.h"

#include "pdf_reading.h"
#include "schedule_grids_fixture.h"
#include "screen/twips.h"

#include "edge/dates.h"
#include "edge/locale_text.h"

#include <QHeaderView>
#include <QPageSize>
#include <QPrinter>
#include <QRegion>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using print_test::ScheduleGrids;

namespace {

bool printToPdf(ScheduleGrids& grids, const QString& path,
    const QPageSize& pageSize = QPageSize(QPageSize::A4),
    QPageLayout::Orientation orientation = QPageLayout::Portrait, const QString& pageRange = {},
    qreal marginsMm = 0)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(pageSize);
    if (marginsMm > 0)
        printer.setPageMargins(
            QMarginsF(marginsMm, marginsMm, marginsMm, marginsMm), QPageLayout::Millimeter);
    if (!pageRange.isEmpty()) {
        printer.setPrintRange(pageRange == "current" ? QPrinter::CurrentPage : QPrinter::PageRange);
        printer.setPageRanges(QPageRanges::fromString(pageRange));
    }
    return print::FlexGridPrint(printer, grids.schedule, grids.summary, grids.logo, orientation, 1);
}

QString footer(int page, int pageCount)
{
    return QString("Page %1 of %2").arg(page).arg(pageCount);
}

// Every schedule row printed, in order, and each page under the summary and
// the title row.
void checkEveryRowOnce(const QStringList& pages, int rows)
{
    int nextPeriod = 1;
    for (int page = 0; page < pages.size(); ++page) {
        const QString& text = pages.at(page);
        QVERIFY2(text.contains("Extra Principal") && text.contains("$100,000.00"),
            qPrintable(QString("summary missing on page %1").arg(page + 1)));
        static const QRegularExpression titleRow(
            QStringLiteral("^[ \\t]*#[ \\t]+Date[ \\t]"), QRegularExpression::MultilineOption);
        QVERIFY2(text.count(titleRow) == 1,
            qPrintable(QString("title row missing on page %1").arg(page + 1)));
        QStringList dates;
        const QList<int> periods = print_test::periodsOnPage(text, &dates);
        QVERIFY2(!periods.isEmpty(), qPrintable(QString("no rows on page %1").arg(page + 1)));
        for (int i = 0; i < periods.size(); ++i, ++nextPeriod) {
            QCOMPARE(periods[i], nextPeriod);
            QCOMPARE(dates[i], print_test::dateText(nextPeriod));
        }
    }
    QCOMPARE(nextPeriod, rows + 1);
}

// Whether a page drawn as an image has nothing but white in the strip
// `twips` wide along each of the given edges.
bool edgesAreBlank(const QImage& page, int dpi, int twips, Qt::Edges edges)
{
    const int strip = twips * dpi / 1440;
    QRegion blank;
    if (edges & Qt::LeftEdge)
        blank += QRect(0, 0, strip, page.height());
    if (edges & Qt::RightEdge)
        blank += QRect(page.width() - strip, 0, strip, page.height());
    if (edges & Qt::TopEdge)
        blank += QRect(0, 0, page.width(), strip);
    if (edges & Qt::BottomEdge)
        blank += QRect(0, page.height() - strip, page.width(), strip);
    for (const QRect& rect : blank) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (qGray(page.pixel(x, y)) < 250)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

class FlexGridPrintTest : public QObject {
    Q_OBJECT

private slots:
    void gridRowsAreTwipsOfTheScreen();
    void pagesHoldTheRowsThatFit_data();
    void pagesHoldTheRowsThatFit();
    void titlesAndFiguresPrintWhole();
    void chosenPagesKeepTheirNumbers_data();
    void chosenPagesKeepTheirNumbers();
    void landscapeKeepsEveryRowAndTitle();
    void widenedColumnsStillFitThePage();
    void marginsChosenAreKeptFree();
    void pagesAreVectorDrawing();
    void payoffLineBreaksBetweenItsFacts();
    void scrollsBackToTheFirstRow();
    void failureStopsPrinting_data();
    void failureStopsPrinting();

private:
    QTemporaryDir dir_;
};

void FlexGridPrintTest::gridRowsAreTwipsOfTheScreen()
{
    // The fixture sets the grids up as the window does, its columns wide
    // enough for their titles; the A4 page counts below depend on the rows
    // and the title row being 240 twips.
    ScheduleGrids grids(3);
    const print::GridPainter painter(grids.schedule);
    QCOMPARE(painter.rowCount(), 4);
    QCOMPARE(painter.titleRowCount(), 1);
    QCOMPARE(painter.rowHeight(0), 240);
    QCOMPARE(painter.rowHeight(1), 240);
    QCOMPARE(painter.rowHeight(3), 240);
    // Each screen pixel of the columns is 15 twips; the columns are at least
    // their designed widths (10650 twips in all) and wider where a title or a
    // figure needs it.
    QCOMPARE(painter.width(), pixelsToTwips(grids.schedule.horizontalHeader()->length()));
    QVERIFY(painter.width() >= 10650);
}

// The payoff line is wider than the page; it breaks at the dots between its
// facts, never inside one, and each line fits the tables' width.
void FlexGridPrintTest::payoffLineBreaksBetweenItsFacts()
{
    const QStringList facts { "Paid off 5/31/2047 with payment 245 of 360", "final payment $399.24",
        "total interest $95,406.48", "total paid $195,406.48",
        "without the extra: 12/31/2056, total interest $151,721.99" };
    ScheduleGrids grids(3);
    const print::SchedulePages pages(grids.schedule, grids.summary, 1, QSizeF(11906, 16838),
        QMarginsF(), QDate(2027, 1, 31), facts.join(QStringLiteral(" \u00b7 ")));
    const QStringList lines = pages.payoffLines();
    QVERIFY(lines.size() > 1);
    QStringList printed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (i + 1 < lines.size()) {
            QVERIFY2(line.endsWith(QStringLiteral(" \u00b7")), qPrintable(line));
            line.chop(2);
        }
        for (const QString& fact : line.split(QStringLiteral(" \u00b7 ")))
            QVERIFY2(facts.contains(fact), qPrintable("a fact broken apart: " + line));
        printed << line;
    }
    QCOMPARE(printed.join(QStringLiteral(" \u00b7 ")), facts.join(QStringLiteral(" \u00b7 ")));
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
// once, with its date, on the page its turn falls on, and every page is
// numbered and dated below its last row.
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

    checkEveryRowOnce(*pages, rows);
    for (int page = 0; page < pages->size(); ++page) {
        QCOMPARE(pages->at(page).count(footer(page + 1, pages->size())), 1);
        QVERIFY(pages->at(page).contains(
            QLocale().toString(QDate::currentDate(), edge::shortDateFormat())));
        QCOMPARE(print_test::periodsOnPage(pages->at(page)).size(), rowsPerPage[page]);
    }
}

// Titles too long for their column wrap within it, and columns widen to
// figures wider than they are; nothing is elided.
void FlexGridPrintTest::titlesAndFiguresPrintWhole()
{
    ScheduleGrids grids(360);
    for (int row = 0; row < 360; ++row) {
        grids.scheduleModel.item(row, 3)->setText("$1,998,886.00");
        grids.scheduleModel.item(row, 9)->setText("$120,000.00");
    }
    // The user has narrowed every column to its designed width, too narrow
    // for some titles and for these figures.
    const auto narrow = [](QTableView& grid, std::span<const schedule::GridColumn> columns) {
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            grid.setColumnWidth(c, twipsToPixels(columns[c].widthTwips));
    };
    narrow(grids.schedule, schedule::ScheduleColumns);
    narrow(grids.summary, schedule::SummaryColumns);
    const QString path = dir_.filePath("whole.pdf");
    QVERIFY(printToPdf(grids, path));

    const auto drawn = print_test::pdfTextPages(path, print_test::TextOrder::Drawn);
    const auto laidOut = print_test::pdfTextPages(path);
    QVERIFY2(drawn && laidOut, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(drawn->size(), 8);
    QCOMPARE(laidOut->size(), 8);
    // A figure that ran over into its neighbour would read as one word with it.
    static const QRegularExpression balance("(?<=\\s)\\$1,998,886\\.00(?=\\s)");
    static const QRegularExpression totalExtra(
        "(?<=\\s)\\$120,000\\.00(?=\\s|$)", QRegularExpression::MultilineOption);
    for (int page = 0; page < 8; ++page) {
        const QString text = drawn->at(page).simplified();
        for (const char* title :
            { "Number of Payments", "Total Principal", "Applied Interest", "Payments Saved" }) {
            const QString whole = QString::fromLatin1(title);
            QVERIFY2(text.contains(whole),
                qPrintable(QString("page %1 lacks %2: %3").arg(page + 1).arg(whole, text)));
        }
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
        // Too long for their narrowed columns, these two wrap within them.
        QVERIFY(drawn->at(page).contains("Number of\nPayments"));
        QVERIFY(drawn->at(page).contains("Total\nPrincipal"));

        const QString& layout = laidOut->at(page);
        const qsizetype rows = print_test::periodsOnPage(layout).size();
        QVERIFY(rows > 0);
        QCOMPARE(layout.count(balance), rows);
        QCOMPARE(layout.count(totalExtra), rows);
    }
}

void FlexGridPrintTest::chosenPagesKeepTheirNumbers_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QList<int>>("pageNumbers");
    QTest::addColumn<int>("firstPeriod");
    QTest::addColumn<int>("lastPeriod");

    QTest::newRow("pages from 2 to 3") << "2-3" << -1 << QList { 2, 3 } << 50 << 147;
    QTest::newRow("the last page") << "8" << -1 << QList { 8 } << 344 << 360;
    QTest::newRow("current page: the current row's")
        << "current" << 199 << QList { 5 } << 197 << 245;
    QTest::newRow("pages past the end: none") << "9-12" << -1 << QList<int> {} << 0 << 0;
}

void FlexGridPrintTest::chosenPagesKeepTheirNumbers()
{
    QFETCH(QString, range);
    QFETCH(int, currentRow);
    QFETCH(QList<int>, pageNumbers);
    QFETCH(int, firstPeriod);
    QFETCH(int, lastPeriod);

    ScheduleGrids grids(360);
    if (currentRow >= 0)
        grids.schedule.setCurrentIndex(grids.scheduleModel.index(currentRow, 0));
    const QString path = dir_.filePath(QString("range-%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(printToPdf(grids, path, QPageSize(QPageSize::A4), QPageLayout::Portrait, range));
    if (pageNumbers.isEmpty()) {
        QVERIFY(!QFile::exists(path));
        return;
    }

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), pageNumbers.size());
    QList<int> periods;
    for (int page = 0; page < pages->size(); ++page) {
        QCOMPARE(pages->at(page).count(footer(pageNumbers[page], 8)), 1);
        periods += print_test::periodsOnPage(pages->at(page));
    }
    QCOMPARE(periods.size(), lastPeriod - firstPeriod + 1);
    for (int i = 0; i < periods.size(); ++i)
        QCOMPARE(periods[i], firstPeriod + i);
}

// The same layout on the turned sheet: fewer rows a page, every one printed.
void FlexGridPrintTest::landscapeKeepsEveryRowAndTitle()
{
    ScheduleGrids grids(360);
    const QString path = dir_.filePath("landscape.pdf");
    QVERIFY(printToPdf(grids, path, QPageSize(QPageSize::A4), QPageLayout::Landscape));

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QVERIFY(pages->size() > 8);
    checkEveryRowOnce(*pages, 360);
    for (int page = 0; page < pages->size(); ++page)
        QCOMPARE(pages->at(page).count(footer(page + 1, pages->size())), 1);

    const QList<QImage> images = print_test::pdfPageImages(path, 20);
    QCOMPARE(images.size(), pages->size());
    QVERIFY(images.first().width() > images.first().height());
}

// A column the user widened on screen prints wide too; the whole table then
// shrinks to keep clear of the sheet's right edge.
void FlexGridPrintTest::widenedColumnsStillFitThePage()
{
    ScheduleGrids grids(100);
    grids.schedule.setColumnWidth(5, 600); // 9000 twips
    const QString path = dir_.filePath("widened.pdf");
    QVERIFY(printToPdf(grids, path));

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    checkEveryRowOnce(*pages, 100);
    const QStringList titles = pages->first().split('\n').filter(QRegularExpression("^\\s*#"));
    QCOMPARE(titles.size(), 1);
    // The widened column's title stands centred in far more room than any other.
    QVERIFY2(titles.first().contains(
                 QRegularExpression("Payment {15,}Applied Principal {15,}Applied Interest")),
        qPrintable(titles.first()));

    const QList<QImage> images = print_test::pdfPageImages(path, 72);
    QCOMPARE(images.size(), pages->size());
    for (const QImage& image : images)
        QVERIFY(edgesAreBlank(image, 72, 340, Qt::RightEdge));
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

// Margins wider than the layout's own borders, set in the dialog's page
// setup: the pages move in and shrink to keep them free, and lose nothing.
void FlexGridPrintTest::marginsChosenAreKeptFree()
{
    ScheduleGrids grids(360);
    const QString path = dir_.filePath("margins.pdf");
    QVERIFY(
        printToPdf(grids, path, QPageSize(QPageSize::A4), QPageLayout::Portrait, QString(), 30));

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    checkEveryRowOnce(*pages, 360);
    const QList<QImage> images = print_test::pdfPageImages(path, 36);
    QCOMPARE(images.size(), pages->size());
    const int margin = 30 * 1440 / 25.4 - 60; // 30 mm, a pixel in from the drawn edge
    for (int page = 0; page < images.size(); ++page) {
        for (const Qt::Edge edge : { Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge }) {
            QVERIFY2(edgesAreBlank(images[page], 36, margin, edge),
                qPrintable(QString("page %1, edge %2").arg(page + 1).arg(int(edge))));
        }
    }
    // Without margins the logo would sit 750 twips from the top.
    QVERIFY(!edgesAreBlank(images.first(), 36, margin + 300, Qt::TopEdge));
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
