/*
 * Checks print::pagesToPrint, which turns the print dialog's range choice into 0-based page
 * indices, and print::pageOfRow, which finds the band holding a row. Page numbers in the range
 * text are 1-based and are clipped to the page count.
 */
#include "print/page_selection.h"

#include <QList>
#include <QTest>

using print::PageBand;

class PageSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void dialogChoiceGivesPages_data();
    void dialogChoiceGivesPages();
    void rowsFindTheirPage();
};

void PageSelectionTest::dialogChoiceGivesPages_data()
{
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("currentPage");
    QTest::addColumn<QList<int>>("printed");

    QTest::newRow("all pages") << 8 << int(QPrinter::AllPages) << "" << -1
                               << QList { 0, 1, 2, 3, 4, 5, 6, 7 };
    QTest::newRow("pages from 2 to 3")
        << 8 << int(QPrinter::PageRange) << "2-3" << -1 << QList { 1, 2 };
    QTest::newRow("one page") << 8 << int(QPrinter::PageRange) << "8" << -1 << QList { 7 };
    // Over 8 pages, "7-12" keeps pages 7 and 8, which are indices 6 and 7.
    QTest::newRow("range past the end is cut at the last page")
        << 8 << int(QPrinter::PageRange) << "7-12" << -1 << QList { 6, 7 };
    QTest::newRow("range wholly past the end prints nothing")
        << 8 << int(QPrinter::PageRange) << "9-12" << -1 << QList<int> {};
    QTest::newRow("ranges in pieces")
        << 8 << int(QPrinter::PageRange) << "1,3-4,8" << -1 << QList { 0, 2, 3, 7 };
    // An empty range string gives every page rather than none.
    QTest::newRow("empty range: the whole document")
        << 3 << int(QPrinter::PageRange) << "" << -1 << QList { 0, 1, 2 };
    QTest::newRow("current page") << 8 << int(QPrinter::CurrentPage) << "" << 4 << QList { 4 };
    // A currentPage of -1 means there is no current page, so nothing is printed.
    QTest::newRow("no current page: nothing")
        << 8 << int(QPrinter::CurrentPage) << "" << -1 << QList<int> {};
    // Selection falls back to printing all pages.
    QTest::newRow("selection is never offered: all pages")
        << 2 << int(QPrinter::Selection) << "" << -1 << QList { 0, 1 };
}

void PageSelectionTest::dialogChoiceGivesPages()
{
    QFETCH(int, pageCount);
    QFETCH(int, range);
    QFETCH(QString, pages);
    QFETCH(int, currentPage);
    QFETCH(QList<int>, printed);

    const std::vector<int> chosen = print::pagesToPrint(
        pageCount, QPrinter::PrintRange(range), QPageRanges::fromString(pages), currentPage);
    QCOMPARE(QList<int>(chosen.begin(), chosen.end()), printed);
}

void PageSelectionTest::rowsFindTheirPage()
{
    // Three bands cover rows 0–48, 49–97 and 98–99; 49 rows of 240 twips make 11760.
    const std::vector<PageBand> pages { { 0, 49, 11760 }, { 49, 49, 11760 }, { 98, 2, 480 } };
    QCOMPARE(print::pageOfRow(pages, 0), 0);
    QCOMPARE(print::pageOfRow(pages, 48), 0);
    QCOMPARE(print::pageOfRow(pages, 49), 1);
    QCOMPARE(print::pageOfRow(pages, 99), 2);
    // Row 100 lies past the last band and row -1 lies before the first, so both give -1.
    QCOMPARE(print::pageOfRow(pages, 100), -1);
    QCOMPARE(print::pageOfRow(pages, -1), -1);
}

QTEST_GUILESS_MAIN(PageSelectionTest)
#include "page_selection_test.moc"
