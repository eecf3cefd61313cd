// The copied schedule under US English and German settings: the tab
// separated text and the HTML table, read back the way a spreadsheet of the
// same locale reads a paste.

#include "export/clipboard_text.h"
#include "export/csv_text.h"

#include <QDate>
#include <QRegularExpression>
#include <QtTest>

using namespace std::chrono;
using schedule::ScheduleRow;

class ClipboardTextTest : public QObject {
    Q_OBJECT

private slots:
    void cellsUnderLocale_data();
    void cellsUnderLocale();
    void pickedRowsUnderTheTitles_data();
    void pickedRowsUnderTheTitles();
    void htmlHoldsTheSameCells();
    void cellsReadBackAsNumbersAndDates_data();
    void cellsReadBackAsNumbersAndDates();
    void rowsAfterPayoffHaveNoRate();
};

namespace {

const QString TitleLine = "#\tDate\tInterest Rate\tPrincipal\tPayment\tApplied Principal\t"
                          "Applied Interest\tTotal Interest\tTotal Principal\tTotal Extra";

// Three rows of a loan of 1,234,567.89 at 7.5 %; the third is a paid-off
// row of zeros.
std::vector<ScheduleRow> rows()
{
    ScheduleRow first;
    first.period = 1;
    first.date = 2027y / January / 31d;
    first.interestRate = 7.5;
    first.principal = 1234567.89;
    first.payment = 8632.21;
    first.appliedPrincipal = 916.16;
    first.appliedInterest = 7716.05;
    first.totalInterest = 7716.05;
    first.totalPrincipal = 916.16;
    first.totalExtra = 50;
    ScheduleRow second = first;
    second.period = 2;
    second.date = 2027y / February / 28d;
    second.interestRate = 0.000125;
    second.principal = 1233601.73;
    second.totalExtra = 100;
    ScheduleRow paid;
    paid.period = 3;
    paid.date = 2027y / March / 31d;
    return { first, second, paid };
}

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

} // namespace

void ClipboardTextTest::cellsUnderLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");

    QTest::newRow("en_US, first row")
        << English << 0
        << "1\t1/31/2027\t7.5\t1234567.89\t8632.21\t916.16\t7716.05\t7716.05\t916.16\t50.00";
    QTest::newRow("en_US, small rate")
        << English << 1
        << "2\t2/28/2027\t0.000125\t1233601.73\t8632.21\t916.16\t7716.05\t7716.05\t916.16\t100.00";
    QTest::newRow("en_US, paid off")
        << English << 2 << "3\t3/31/2027\t0\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00";
    QTest::newRow("de_DE, first row")
        << German << 0
        << "1\t31.01.2027\t7,5\t1234567,89\t8632,21\t916,16\t7716,05\t7716,05\t916,16\t50,00";
    QTest::newRow("de_DE, small rate")
        << German << 1
        << "2\t28.02.2027\t0,000125\t1233601,73\t8632,21\t916,16\t7716,05\t7716,05\t916,16\t100,00";
}

void ClipboardTextTest::cellsUnderLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, row);
    QFETCH(QString, line);

    const std::vector<ScheduleRow> all = rows();
    QCOMPARE(exporting::clipboardCells(all[std::size_t(row)], locale).join('\t'), line);
    const int picks[] = { row };
    QCOMPARE(exporting::clipboardText(all, picks, locale).plain, TitleLine + '\n' + line + '\n');
}

void ClipboardTextTest::pickedRowsUnderTheTitles_data()
{
    QTest::addColumn<QList<int>>("picks");
    QTest::newRow("all") << QList<int> { 0, 1, 2 };
    QTest::newRow("first and last") << QList<int> { 0, 2 };
    QTest::newRow("one") << QList<int> { 1 };
    QTest::newRow("none: titles alone") << QList<int> {};
}

void ClipboardTextTest::pickedRowsUnderTheTitles()
{
    QFETCH(QList<int>, picks);
    const std::vector<ScheduleRow> all = rows();
    const std::vector<int> pickVector(picks.begin(), picks.end());

    const QStringList lines = exporting::clipboardText(all, pickVector, English).plain.split('\n');
    QCOMPARE(lines.size(), picks.size() + 2); // the text ends with a line break
    QCOMPARE(lines.first(), TitleLine);
    QCOMPARE(lines.last(), QString());
    for (qsizetype i = 0; i < picks.size(); ++i)
        QCOMPARE(lines[i + 1],
            exporting::clipboardCells(all[std::size_t(picks[i])], English).join('\t'));
}

void ClipboardTextTest::htmlHoldsTheSameCells()
{
    const std::vector<ScheduleRow> all = rows();
    const int picks[] = { 0, 2 };
    const exporting::ClipboardText text = exporting::clipboardText(all, picks, German);

    QVERIFY(text.html.contains("<meta charset=\"utf-8\">"));
    static const QRegularExpression rowPattern("<tr>(.*)</tr>");
    static const QRegularExpression cellPattern("<t([hd])[^>]*>([^<]*)</t\\1>");
    QStringList tsvFromHtml;
    QStringList kinds;
    for (auto it = rowPattern.globalMatch(text.html); it.hasNext();) {
        const QString rowHtml = it.next().captured(1);
        QStringList cells;
        QString kind;
        for (auto c = cellPattern.globalMatch(rowHtml); c.hasNext();) {
            const auto cell = c.next();
            kind += cell.captured(1);
            cells << cell.captured(2);
        }
        tsvFromHtml << cells.join('\t');
        kinds << kind;
    }
    QCOMPARE(kinds, QStringList({ QString(10, 'h'), QString(10, 'd'), QString(10, 'd') }));
    QCOMPARE(tsvFromHtml.join('\n') + '\n', text.plain);

    // The values behind the cells, free of the locale, for spreadsheets that
    // read them: 2027-01-31 is day 46418 counted from 1899-12-30.
    QVERIFY(text.html.contains("<td sdval=\"46418\" sdnum=\"1033;0;YYYY-MM-DD\">31.01.2027</td>"));
    QVERIFY(text.html.contains("<td sdval=\"1234567.89\" sdnum=\"1033;0;0.00\">1234567,89</td>"));
    QVERIFY(text.html.contains("<td sdval=\"7.5\" sdnum=\"1033;0;General\">7,5</td>"));
}

void ClipboardTextTest::cellsReadBackAsNumbersAndDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << English;
    QTest::newRow("de_DE") << German;
}

// A spreadsheet reads a pasted cell as a number when the locale parses it,
// and as a date when it matches the locale's short date; every cell of the
// body must be one of these, and every figure must come back to the cent.
void ClipboardTextTest::cellsReadBackAsNumbersAndDates()
{
    QFETCH(QLocale, locale);
    const std::vector<ScheduleRow> all = rows();
    const std::vector<int> picks { 0, 1, 2 };
    QStringList lines = exporting::clipboardText(all, picks, locale).plain.split('\n');
    lines.removeFirst(); // titles
    lines.removeLast(); // after the last line break

    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    dateFormat.replace(QRegularExpression("y+"), "yyyy");
    for (qsizetype r = 0; r < lines.size(); ++r) {
        const ScheduleRow& row = all[std::size_t(r)];
        const QStringList cells = lines[r].split('\t');
        QCOMPARE(cells.size(), 10);
        QCOMPARE(locale.toInt(cells[0]), row.period);
        const QDate date = locale.toDate(cells[1], dateFormat);
        QCOMPARE(date,
            QDate(int(row.date.year()), unsigned(row.date.month()), unsigned(row.date.day())));
        const double figures[]
            = { row.interestRate, row.principal, row.payment, row.appliedPrincipal,
                  row.appliedInterest, row.totalInterest, row.totalPrincipal, row.totalExtra };
        for (int c = 2; c < 10; ++c) {
            bool ok = false;
            const double value = locale.toDouble(cells[c], &ok);
            QVERIFY2(ok, qPrintable(cells[c]));
            QCOMPARE(value, figures[c - 2]);
        }
    }
}

// A row after the payoff has no rate: its cell is empty in the copied text,
// the HTML table (with no value behind it) and the CSV file, where a paid
// row keeps its rate.
void ClipboardTextTest::rowsAfterPayoffHaveNoRate()
{
    std::vector<ScheduleRow> all = rows();
    all[2].interestRate = 7.5; // as an engine may still report it
    all[2].afterPayoff = true;
    const int picks[] = { 0, 2 };

    const QStringList paid = exporting::clipboardCells(all[0], German);
    const QStringList after = exporting::clipboardCells(all[2], German);
    QCOMPARE(paid[2], QString("7,5"));
    QCOMPARE(after[2], QString());
    QCOMPARE(after.size(), 10);

    const QString html = exporting::clipboardText(all, picks, German).html;
    QVERIFY(html.contains("<td sdval=\"7.5\""));
    const QString lastRow = html.section("<tr>", -1);
    QCOMPARE(lastRow.count("<td></td>"), 1);

    const QStringList csvLines = QString::fromUtf8(exporting::csvText(all)).split('\n');
    QCOMPARE(csvLines[1].split(',')[2], QString("7.5"));
    QCOMPARE(csvLines[3].split(',')[2], QString());
}

QTEST_GUILESS_MAIN(ClipboardTextTest)
#include "clipboard_text_test.moc"
