// A grid's rows on the clipboard: which rows a selection copies, the title
// row as the model words it, a cell's copy text before its display text, and
// the value behind an HTML cell where the model gives one.

#include "edge/table_clipboard.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QtTest>

class TableClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void rowsOfTheSelection_data();
    void rowsOfTheSelection();
    void cellsUnderTheTitles();
};

namespace {

// Three rows of a year, its payments and an amount: the amount shows as
// currency, copies as a plain figure and carries its value in C form.
void fill(QStandardItemModel& model)
{
    model.setHorizontalHeaderLabels({ "Jahr", "Raten", "Betrag" });
    for (int row = 0; row < 3; ++row) {
        auto* amount = new QStandardItem(QString("1.23%1,50 €").arg(row));
        amount->setData(QString("123%1,50").arg(row), edge::CopyTextRole);
        amount->setData(QStringList { QString("123%1.5").arg(row), "0.00" }, edge::CopyValueRole);
        model.appendRow(
            { new QStandardItem(QString::number(2027 + row)), new QStandardItem("12"), amount });
    }
}

} // namespace

void TableClipboardTest::rowsOfTheSelection_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) selected
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("none: every row") << QList<QPoint> {} << QList<int> { 0, 1, 2 };
    QTest::newRow("cells of one row, once")
        << QList<QPoint> { { 0, 1 }, { 2, 1 } } << QList<int> { 1 };
    QTest::newRow("picked bottom up, copied top down")
        << QList<QPoint> { { 1, 2 }, { 0, 0 } } << QList<int> { 0, 2 };
}

void TableClipboardTest::rowsOfTheSelection()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(QList<int>, rows);
    QStandardItemModel model;
    fill(model);
    QItemSelectionModel selection(&model);
    for (const QPoint& cell : cells)
        selection.select(model.index(cell.y(), cell.x()), QItemSelectionModel::Select);
    const std::vector<int> copied = edge::rowsToCopy(selection);
    QCOMPARE(QList<int>(copied.begin(), copied.end()), rows);
}

void TableClipboardTest::cellsUnderTheTitles()
{
    QStandardItemModel model;
    fill(model);
    const int rows[] = { 2, 0 };
    const edge::ClipboardText text = edge::tableClipboard(model, rows);
    QCOMPARE(text.plain, QString("Jahr\tRaten\tBetrag\n2029\t12\t1232,50\n2027\t12\t1230,50\n"));
    QVERIFY(text.html.contains("<tr><th>Jahr</th><th>Raten</th><th>Betrag</th></tr>"));
    QVERIFY(text.html.contains("<tr><td>2029</td><td>12</td><td sdval=\"1232.5\" "
                               "sdnum=\"1033;0;0.00\">1232,50</td></tr>"));
    QVERIFY(text.html.indexOf("2029") < text.html.indexOf("2027"));
}

QTEST_MAIN(TableClipboardTest)
#include "table_clipboard_test.moc"
