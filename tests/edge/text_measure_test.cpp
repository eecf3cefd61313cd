// Wrapping the payoff line: between its facts where each fact fits, between
// words only within a fact wider than the line, and nothing lost.

#include "edge/text_measure.h"

#include <QtTest>

namespace {

const QString Separator = QString::fromUtf16(edge::FactSeparator);

QStringList facts()
{
    return { "Paid off 5/31/2047 with payment 245 of 360", "final payment $399.24",
        "total interest $95,406.48", "total paid $195,406.48" };
}

} // namespace

class TextMeasureTest : public QObject {
    Q_OBJECT

private slots:
    void widthsAddUpTheCharacters();
    void factsStayWhole_data();
    void factsStayWhole();
    void factWiderThanTheLineBreaksBetweenWords();
};

void TextMeasureTest::widthsAddUpTheCharacters()
{
    const edge::TextWidths widths(QFont(QStringLiteral("Liberation Sans"), 10));
    QCOMPARE(widths(QString()), 0.0);
    QCOMPARE(widths("12,345.67"), widths("12,") + widths("345.67"));
    QVERIFY(qAbs(widths("$95,406.48") - widths.metrics().horizontalAdvance("$95,406.48")) < 2);
}

void TextMeasureTest::factsStayWhole_data()
{
    QTest::addColumn<QString>("room"); // what fits on a line besides the widest fact
    QTest::newRow("a fact and a word of the next") << " · final";
    QTest::newRow("a fact and half the next") << " · total interest";
    QTest::newRow("a little") << " ·";
}

// At every width where each fact fits on a line, a line is whole facts, the
// dot ending each line but the last.
void TextMeasureTest::factsStayWhole()
{
    QFETCH(QString, room);
    const edge::TextWidths widths(QFont(QStringLiteral("Liberation Sans"), 10));
    const QString text = facts().join(Separator);
    qreal width = 0;
    for (const QString& fact : facts())
        width = qMax(width, widths(fact + room));

    const QStringList lines = edge::wrappedFacts(text, widths, width);
    QVERIFY(lines.size() > 1);
    QStringList rejoined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        QVERIFY2(widths(line) <= width, qPrintable(line));
        if (i + 1 < lines.size()) {
            QVERIFY2(line.endsWith(QStringLiteral(" \u00b7")), qPrintable(line));
            line.chop(2);
        }
        for (const QString& fact : line.split(Separator))
            QVERIFY2(facts().contains(fact), qPrintable("a fact split: " + line));
        rejoined << line;
    }
    QCOMPARE(rejoined.join(Separator), text);
}

void TextMeasureTest::factWiderThanTheLineBreaksBetweenWords()
{
    const edge::TextWidths widths(QFont(QStringLiteral("Liberation Sans"), 10));
    const QString text = "final payment $399.24" + Separator + "total paid $195,406.48";
    const QStringList lines = edge::wrappedFacts(text, widths, widths("final payment"));
    QCOMPARE(lines,
        QStringList(
            { "final payment", QString::fromUtf8("$399.24 ·"), "total paid", "$195,406.48" }));
}

QTEST_MAIN(TextMeasureTest)
#include "text_measure_test.moc"
