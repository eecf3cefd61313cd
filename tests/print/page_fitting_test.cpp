/*
 * Checks print::fitPages, which splits a table's row heights into page bands with a title row
 * taken off every page, and print::fitScale, which shrinks a table that is too wide for the page.
 * Data-driven cases compare the row count of each band. Other tests check that pages too short
 * fail, and that bands tile the rows in order with their summed heights.
 */
#include "print/page_fitting.h"

#include <QList>
#include <QTest>

#include <vector>

using print::fitPages;

namespace {

// A4, the whole sheet: 297 mm.
constexpr int A4Height = 16838;
constexpr int Row = 240;

// The page height that holds exactly `rows` rows of 240 twips under a title of titleHeight.
constexpr int heightFor(int rows, int titleHeight)
{
    // Worked: heightFor(40, 240) is 3150 + 240 + 9600 + 1000 = 13990, so one twip less leaves room
    // for only 39 rows.
    return 3150 + titleHeight + rows * Row + 1000;
}

} // namespace

class PageFittingTest : public QObject {
    Q_OBJECT

private slots:
    void breaksBetweenRows_data();
    void breaksBetweenRows();
    void pageTooShortIsAnError();
    void bandsCoverEveryRowOnce();
    void wideTablesShrinkToFit_data();
    void wideTablesShrinkToFit();
};

void PageFittingTest::breaksBetweenRows_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QList<int>>("rowsPerPage");

    const auto rows = [](int count, int height = Row) { return QList<int>(count, height); };

    // A 50th row would still fit on A4 by height, since heightFor(50, 240) is 16390, under 16838.
    // The break at 49 comes from the row limit, not the paper.
    QTest::newRow("49 rows fill one A4 page") << rows(49) << Row << A4Height << QList { 49 };
    QTest::newRow("50 rows: the 50th alone on page 2")
        << rows(50) << Row << A4Height << QList { 49, 1 };
    // 7 × 49 = 343 rows, and the last page takes the remaining 17.
    QTest::newRow("360 rows on A4")
        << rows(360) << Row << A4Height << QList { 49, 49, 49, 49, 49, 49, 49, 17 };
    QTest::newRow("tall page: the 49-row limit")
        << rows(100) << Row << 100000 << QList { 49, 49, 2 };
    QTest::newRow("short page: exactly 40 rows fit")
        << rows(85) << Row << heightFor(40, Row) << QList { 40, 40, 5 };
    QTest::newRow("one twip short of 40 rows")
        << rows(40) << Row << heightFor(40, Row) - 1 << QList { 39, 1 };
    QTest::newRow("just one row fits") << rows(3) << Row << heightFor(1, Row) << QList { 1, 1, 1 };
    QTest::newRow("zero title rows") << rows(25) << 0 << heightFor(10, 0) << QList { 10, 10, 5 };
    // The page is sized for 10 rows under a 240-twip title, so a 480-twip title leaves 2160 twips,
    // which is 9 rows; 25 rows then go 9, 9, 7.
    QTest::newRow("a taller title row takes room")
        << rows(25) << 2 * Row << heightFor(10, Row) << QList { 9, 9, 7 };
    // The room is 4 × 240 = 960 twips: 240 + 480 + 240 fills page one, and 720 + 240 fills page
    // two.
    QTest::newRow("rows of mixed height")
        << QList { 240, 480, 240, 720, 240 } << Row << heightFor(4, Row) << QList { 3, 2 };
    // Sixty zero-height rows would all fit by height, so only the row limit breaks them at 49.
    QTest::newRow("hidden rows count towards the limit")
        << rows(60, 0) << Row << A4Height << QList { 49, 11 };
    QTest::newRow("no rows, no pages") << QList<int> {} << Row << A4Height << QList<int> {};
}

void PageFittingTest::breaksBetweenRows()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, titleHeight);
    QFETCH(int, pageHeight);
    QFETCH(QList<int>, rowsPerPage);

    const std::vector<int> rowHeights(heights.begin(), heights.end());
    const auto pages = fitPages(rowHeights, titleHeight, pageHeight);
    // Checked before the dereference below, since fitPages gives nullopt when no row can be
    // placed.
    QVERIFY(pages.has_value());

    QList<int> counts;
    for (const print::PageBand& page : *pages)
        counts.append(page.rowCount);
    QCOMPARE(counts, rowsPerPage);
}

void PageFittingTest::pageTooShortIsAnError()
{
    const std::vector<int> rows(5, Row);
    // One twip below the height that holds a single row, the whole fitting fails instead of
    // yielding empty bands.
    QVERIFY(!fitPages(rows, Row, heightFor(1, Row) - 1).has_value());
    QVERIFY(!fitPages(rows, Row, 0).has_value());
    // A single row taller than any page stops the fitting where it stands.
    const std::vector<int> oneGiant { Row, Row, 1'000'000'000, Row };
    // The rows before the giant would fit, yet the result is nullopt, not a partial list of bands.
    QVERIFY(!fitPages(oneGiant, Row, A4Height).has_value());
}

void PageFittingTest::bandsCoverEveryRowOnce()
{
    const std::vector<int> heights { 240, 480, 240, 240, 720, 240, 240, 480 };
    // The room is 960 twips, and these heights group exactly into 240+480+240, 240+720 and
    // 240+240+480.
    const auto pages = fitPages(heights, Row, heightFor(4, Row));
    QVERIFY(pages.has_value());

    int nextRow = 0;
    for (const print::PageBand& page : *pages) {
        // Each band must start where the previous one ended, so no row is skipped or repeated.
        QCOMPARE(page.firstRow, nextRow);
        int height = 0;
        for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row)
            height += heights[row];
        QCOMPARE(page.height, height);
        QVERIFY(page.height <= 4 * Row);
        nextRow += page.rowCount;
    }
    QCOMPARE(nextRow, static_cast<int>(heights.size()));
}

void PageFittingTest::wideTablesShrinkToFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("printableWidth");
    QTest::addColumn<double>("scale");

    QTest::newRow("fits: as it is") << 10650 << 10796 << 1.0;
    QTest::newRow("exactly as wide: as it is") << 10796 << 10796 << 1.0;
    QTest::newRow("twice as wide: half size") << 21592 << 10796 << 0.5;
    QTest::newRow("a little wider") << 11000 << 10796 << 10796.0 / 11000;
    QTest::newRow("narrow table is not enlarged") << 5000 << 15732 << 1.0;
}

void PageFittingTest::wideTablesShrinkToFit()
{
    QFETCH(int, width);
    QFETCH(int, printableWidth);
    QFETCH(double, scale);

    const double fitted = print::fitScale(width, printableWidth);
    QCOMPARE(fitted, scale);
    QVERIFY(width * fitted <= printableWidth + 1e-9);
}

QTEST_GUILESS_MAIN(PageFittingTest)
#include "page_fitting_test.moc"
