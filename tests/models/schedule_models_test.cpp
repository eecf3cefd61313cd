// The grid models under US English settings: cell texts, colours, alignments
// and the one-reset fill.

#include "edge/dates.h"
#include "edge/locale_text.h"
#include "models/schedule_model.h"
#include "models/summary_model.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace std::chrono;
using schedule::LoanSummary;
using schedule::ScheduleModel;
using schedule::ScheduleRow;
using schedule::SummaryModel;

namespace {

// Every row built here has the same figures, and only the period varies, so a test can tell rows
// apart by period alone. The negative totalExtra exercises the parenthesised currency format.
ScheduleRow row(int period)
{
    ScheduleRow r;
    r.period = period;
    r.date = 2024y / January / 31d;
    r.interestRate = 7.5;
    r.principal = 99925.79;
    r.payment = 699.21;
    r.appliedPrincipal = 74.21;
    r.appliedInterest = 625;
    r.totalInterest = 625;
    r.totalPrincipal = 74.21;
    r.totalExtra = -1.5;
    return r;
}

// The model returns the alignment as a QVariant, which must be converted back to Qt::Alignment
// before it can be compared.
Qt::Alignment alignment(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
}

} // namespace

class ScheduleModelsTest : public QObject {
    Q_OBJECT

private slots:
    // Every expected text below assumes US English. Each test that switches the default locale
    // switches it back to this one.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void formats_data();
    void formats();
    void rateFollowsLocaleDecimalPoint();
    void shortDatesHaveFourDigitYears_data();
    void shortDatesHaveFourDigitYears();
    void rowsAfterPayoffAreQuieterButReadable();
    void scheduleCells();
    void setRowsIsOneReset();
    void summaryCells();
};

// The texts are formatted at the moment each data row is added, so switching the default locale
// part-way through gives the later rows German formatting.
void ScheduleModelsTest::formats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("currency") << edge::currencyText(1234567.891) << "$1,234,567.89";
    QTest::newRow("currency, negative") << edge::currencyText(-5) << "($5.00)";
    // percentText takes a fraction: 0.075 prints as 7.50%.
    QTest::newRow("percent") << edge::percentText(0.075) << "7.50%";
    QTest::newRow("percent, negative in parentheses") << edge::percentText(-0.075) << "(7.50%)";
    // 12.345 prints as 1234.50%, with no thousands separator, whereas currencyText groups its
    // digits.
    QTest::newRow("percent, no grouping") << edge::percentText(12.345) << "1234.50%";
    QTest::newRow("percent, leading zero") << edge::percentText(0.0025) << "0.25%";
    // Percentages keep at least two decimals and up to three: 6.875% keeps its third decimal, and
    // 6.5% becomes 6.50%.
    QTest::newRow("percent, three decimals") << edge::percentText(6.875 / 100) << "6.875%";
    QTest::newRow("percent, solved rate") << edge::percentText(7.499 / 100) << "7.499%";
    QTest::newRow("percent, one decimal gets two") << edge::percentText(0.065) << "6.50%";
    QTest::newRow("percent, whole") << edge::percentText(0.07) << "7.00%";
    QTest::newRow("short date") << edge::shortDateText(2024y / February / 29d) << "2/29/2024";
    QTest::newRow("general number") << edge::localNumberText(7.499) << "7.499";

    // Under German settings every format follows the locale: a decimal
    // comma, the euro after the figure, day-first dates.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The euro follows the figure after a no-break space (U+00A0), not an ordinary space.
    QTest::newRow("de_DE currency")
        << edge::currencyText(1234567.891) << QString::fromUtf8("1.234.567,89\u00a0€");
    // Negative German currency takes a minus sign, yet German percentages below still use
    // parentheses.
    QTest::newRow("de_DE currency, negative")
        << edge::currencyText(-5) << QString::fromUtf8("-5,00\u00a0€");
    QTest::newRow("de_DE percent") << edge::percentText(0.075) << "7,50%";
    QTest::newRow("de_DE percent, negative in parentheses")
        << edge::percentText(-0.075) << "(7,50%)";
    QTest::newRow("de_DE percent, three decimals") << edge::percentText(6.875 / 100) << "6,875%";
    QTest::newRow("de_DE percent, no grouping") << edge::percentText(12.345) << "1234,50%";
    QTest::newRow("de_DE short date")
        << edge::shortDateText(2024y / February / 29d) << "29.02.2024";
    QTest::newRow("de_DE general number") << edge::localNumberText(7.499) << "7,499";
    // The locale must be restored here so that later data functions and tests see US English
    // again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void ScheduleModelsTest::formats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The text is taken and the locale restored before QCOMPARE, because a failing QCOMPARE returns at
// once and would otherwise leave German as the default for every later test.
void ScheduleModelsTest::rateFollowsLocaleDecimalPoint()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = edge::localNumberText(7.5);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(text, QStringLiteral("7,5"));
}

void ScheduleModelsTest::shortDatesHaveFourDigitYears_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1/31/2027";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "31.01.2027";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "31/01/2027";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "31/01/2027";
}

// The expected text for each locale is a four-digit-year short date; the format itself must
// contain "yyyy" exactly once.
void ScheduleModelsTest::shortDatesHaveFourDigitYears()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    const QString first = edge::shortDateText(2027y / January / 31d);
    // Row 1 and row 1200 of a 100-year schedule must not read alike.
    const QString last = edge::shortDateText(2126y / December / 31d);
    const QString format = edge::shortDateFormat();
    // The locale is restored before any comparison, so a failure cannot leave a foreign locale
    // behind.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(first, expected);
    QVERIFY2(last.contains("2126"), qPrintable(last));
    QCOMPARE(format.count("yyyy"), 1);
}

void ScheduleModelsTest::rowsAfterPayoffAreQuieterButReadable()
{
    // Contrast ratio of two colours by relative luminance (sRGB).
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) {
            // This is sRGB linearisation: channels at or below 0.04045 scale linearly by 1/12.92,
            // and higher ones follow the 2.4 power curve.
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        // The ratio (lighter + 0.05) / (darker + 0.05) runs from 1 to 21; 4.5 is the WCAG AA
        // threshold for normal text.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };

    ScheduleRow paid = row(1);
    ScheduleRow after = row(2);
    after.afterPayoff = true;
    // Two after-payoff rows cover both background stripes, since rows alternate between the white
    // and the (128, 255, 255) background.
    ScheduleRow afterOdd = row(3);
    afterOdd.afterPayoff = true;
    ScheduleModel model;
    model.setRows({ paid, after, afterOdd });

    // No rate applies after the payoff: the cell is empty, not 0.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString("7.5"));
    for (int r : { 1, 2 })
        QCOMPARE(model.data(model.index(r, 2)).toString(), QString());

    // Rows up to the payoff: black, the fixed text colour of the fixed row
    // colours, whatever the desktop's theme.
    QCOMPARE(model.data(model.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    for (int r : { 1, 2 }) {
        // The colours are checked for all ten columns of both after-payoff rows, against each
        // cell's own background.
        for (int c = 0; c < 10; ++c) {
            const QColor text = model.data(model.index(r, c), Qt::ForegroundRole).value<QColor>();
            const QColor ground = model.data(model.index(r, c), Qt::BackgroundRole).value<QColor>();
            QVERIFY(text.isValid());
            QVERIFY(text != QColor(Qt::black));
            QVERIFY2(contrast(text, ground) >= 4.5,
                qPrintable(QString("row %1: %2").arg(r).arg(contrast(text, ground))));
        }
    }
}

void ScheduleModelsTest::scheduleCells()
{
    ScheduleModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Applied Principal"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::AlignCenter);

    model.setRows({ row(1), row(2) });
    // The columns run: period, date, rate, principal, payment, applied principal, applied
    // interest, total interest, total principal, total extra; the -1.5 total extra prints as
    // ($1.50).
    const QStringList expected { "1", "1/31/2024", "7.5", "$99,925.79", "$699.21", "$74.21",
        "$625.00", "$625.00", "$74.21", "($1.50)" };
    for (int c = 0; c < 10; ++c)
        QCOMPARE(model.data(model.index(0, c)).toString(), expected[c]);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));

    for (int c = 0; c < 10; ++c) {
        // The background follows the row index: the first row is white and the second is (128,
        // 255, 255).
        QCOMPARE(model.data(model.index(0, c), Qt::BackgroundRole).value<QColor>(),
            QColor(255, 255, 255));
        QCOMPARE(model.data(model.index(1, c), Qt::BackgroundRole).value<QColor>(),
            QColor(128, 255, 255));
    }
    // The period is centred, the date is left-aligned, and every figure column from column 2
    // onward is right-aligned.
    QCOMPARE(alignment(model, 0, 0), Qt::AlignCenter | Qt::AlignVCenter);
    QCOMPARE(alignment(model, 0, 1), Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 2; c < 10; ++c)
        QCOMPARE(alignment(model, 1, c), Qt::AlignRight | Qt::AlignVCenter);

    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// Loading 1200 rows must give exactly one modelReset and no rowsInserted signals, so the view is
// not updated row by row.
void ScheduleModelsTest::setRowsIsOneReset()
{
    ScheduleModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    std::vector<ScheduleRow> rows;
    for (int k = 1; k <= 1200; ++k)
        rows.push_back(row(k));
    model.setRows(std::move(rows));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(model.rowCount(), 1200);
    // The rows keep the order in which they were given.
    QCOMPARE(model.rows().back().period, 1200);
}

void ScheduleModelsTest::summaryCells()
{
    SummaryModel model;
    // The summary model always has one row; before setSummary all eight cells are empty.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Payments Saved"));
    for (int c = 0; c < 8; ++c)
        QVERIFY(model.data(model.index(0, c)).toString().isEmpty());

    LoanSummary summary;
    // The number of payments is held as text and shown exactly as given, even with a fraction.
    summary.numberOfPayments = "360.4";
    // A rate of -7.5 shows as (7.50%), the same text percentText gives for -0.075.
    summary.interestRate = -7.5;
    summary.principal = 100000;
    summary.paymentAmount = 699.21;
    summary.startDate = 2024y / January / 31d;
    summary.extraPrincipal = 0;
    // 1234.5678 rounds to cents: $1,234.57.
    summary.interestSaved = 1234.5678;
    summary.paymentsSaved = 42;
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setSummary(summary);
    // One setSummary call emits a single dataChanged signal.
    QCOMPARE(changes.count(), 1);

    const QStringList expected { "360.4", "(7.50%)", "$100,000.00", "$699.21", "1/31/2024", "$0.00",
        "$1,234.57", "42" };
    for (int c = 0; c < 8; ++c)
        QCOMPARE(model.data(model.index(0, c)).toString(), expected[c]);
    // The payment count, the start date and the payments saved are centred; the money and rate
    // columns are right-aligned.
    for (int c : { 0, 4, 7 })
        QCOMPARE(alignment(model, 0, c), Qt::AlignCenter | Qt::AlignVCenter);
    for (int c : { 1, 2, 3, 5, 6 })
        QCOMPARE(alignment(model, 0, c), Qt::AlignRight | Qt::AlignVCenter);
}

// The moc output is included at the end because the test class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ScheduleModelsTest)
#include "schedule_models_test.moc"
