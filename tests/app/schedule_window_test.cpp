// The Schedule command on the real window: the rows, their colours and
// dates, the notices with their side effects, and the savings and summary.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "screen/grid_columns.h"
#include "screen/grid_setup.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <span>

// Qt Test runs each private slot as a test, and a slot ending in _data gives the rows that run the
// test of the same name once per row. Each test builds its own WindowDriver, so no schedule
// carries over between tests. The default locale and the application palette are process-wide, so
// the tests that change them set them back.
class ScheduleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts below, such as "$1,200.00" and "1/31/2024", are in US English formats, so
    // every test starts from en_US. The locale tests return to it right after their click.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void twelveRowsNumberedAndColoured();
    void aShorterScheduleReplacesALongerOne();
    void refusals_data();
    void refusals();
    void datesFromTheThirtyFirst();
    void extraPrincipalSavesPaymentsAndFillsTheSummary();
    void paymentAmountIsTheRegularPayment_data();
    void paymentAmountIsTheRegularPayment();
    void rowsAfterPayoffKeepTheFinalTotals();
    void aNewScheduleOpensAtRowOne_data();
    void aNewScheduleOpensAtRowOne();
    void noFigureOrTitleIsCut_data();
    void noFigureOrTitleIsCut();
    void columnsFillTheGridWhole_data();
    void columnsFillTheGridWhole();
    void emptyAreaTakesTheBaseColour_data();
    void emptyAreaTakesTheBaseColour();

private:
    // Reads a cell's display text. For an index outside the model the data is invalid, so this
    // gives an empty string rather than failing.
    static QString cell(QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }
};

// Checks a plain loan end to end: the field texts the command rewrites, the grid's row numbers,
// and the alternating backgrounds.
void ScheduleWindowTest::twelveRowsNumberedAndColoured()
{
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    driver.setText("txtPaymentAmount", "5"); // replaced by the engine's payment
    driver.setText("txtBalloon", "3.00");
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QVERIFY(answerer.texts.isEmpty());

    // 1000 at 6 % a year is 0.5 % a month over 12 payments: 1000 × 0.005 / (1 − 1.005^−12) ≈
    // 86.066, shown as 86.07, which replaces the 5 typed above.
    QCOMPARE(driver.text("txtPaymentAmount"), QString("86.07"));
    QCOMPARE(driver.text("txtPrincipal"), QString("1000.00"));
    QCOMPARE(driver.text("txtExtra"), QString("0.00"));
    // The balloon was typed as 3.00 but reads empty after the schedule is made.
    QCOMPARE(driver.text("txtBalloon"), QString());
    QCOMPARE(driver.text("txtInterestSaved"), QString("$0.00"));
    QCOMPARE(driver.text("txtPaymentsSaved"), QString("0"));

    auto* grid = driver.find<QTableView>("mfgSchedule");
    QCOMPARE(grid->model()->rowCount(), 12);
    for (int row = 0; row < 12; ++row) {
        QCOMPARE(cell(grid, row, 0), QString::number(row + 1));
        // Rows alternate by their zero-based index, so even rows are white and odd rows take the
        // other colour. Only column 4 is checked here.
        const QColor expected = row % 2 == 0 ? QColor(Qt::white) : QColor(128, 255, 255);
        QCOMPARE(grid->model()->index(row, 4).data(Qt::BackgroundRole).value<QColor>(), expected);
    }
    QCOMPARE(cell(grid, 0, 2), QString("6"));
    // The twelfth row's balance (column 3) reaches zero, so the regular payment repays the whole
    // loan with nothing left over.
    QCOMPARE(cell(grid, 11, 3), QString("$0.00"));
}

void ScheduleWindowTest::aShorterScheduleReplacesALongerOne()
{
    WindowDriver driver;
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "100000");
    auto* grid = driver.find<QTableView>("mfgSchedule");
    // The same window makes a 360-row schedule and then a 120-row one. The second row count must
    // fall to 120, not keep the 240 rows left from the first.
    for (const auto& [payments, rows] : { std::pair { "360", 360 }, std::pair { "120", 120 } }) {
        driver.setText("txtNumberOfPayments", payments);
        QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
        QCOMPARE(grid->model()->rowCount(), rows);
    }
}

// Each row fills the five fields in the order of the fields list in refusals(). It gives the texts
// those fields must read afterwards and the one notice the click must raise.
void ScheduleWindowTest::refusals_data()
{
    QTest::addColumn<QStringList>("input"); // payments, rate, principal, payment, extra
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("notice");

    // With every field empty, each numeric field is rewritten as "0" and the extra as "0.00"
    // before the command refuses.
    QTest::newRow("every field empty")
        << QStringList { "", "", "", "", "" } << QStringList { "0", "0", "0", "0", "0.00" }
        << "Schedule cannot be calculated without Number Of Payments and Principal.";
    QTest::newRow("18 payments are a loan: the extra is read")
        << QStringList { "18", "6", "1000", "", "abc" }
        << QStringList { "18", "6", "1000", "0", "abc" }
        << "Extra Principal is not a valid number.";
    QTest::newRow("unreadable extra") << QStringList { "12", "6", "1000", "", "1.2.3" }
                                      << QStringList { "12", "6", "1000", "0", "1.2.3" }
                                      << "Extra Principal is not a valid number.";
}

void ScheduleWindowTest::refusals()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, after);
    QFETCH(QString, notice);
    const QStringList fields { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
        "txtPaymentAmount", "txtExtra" };

    WindowDriver driver;
    // An earlier schedule stays as it was.
    driver.setText("txtNumberOfPayments", "24");
    driver.setText("txtInterestRate", "5");
    driver.setText("txtPrincipal", "500");
    // This 24-row schedule is the reference: a refused command must leave its rows and its
    // interest saved untouched.
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    const QString saved = driver.text("txtInterestSaved");

    for (int i = 0; i < fields.size(); ++i)
        driver.setText(fields[i], input[i]);
    // A balloon is typed before the refused click so the test can check that the field is emptied
    // even when no schedule is made.
    driver.setText("txtBalloon", "1.00");
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);

    // Exactly one notice is expected, with exactly this text; a second notice or a different
    // wording fails the test.
    QCOMPARE(answerer.texts, QStringList { notice });
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(driver.text(fields[i]), after[i]);
    QCOMPARE(driver.text("txtBalloon"), QString());
    QCOMPARE(driver.find<QTableView>("mfgSchedule")->model()->rowCount(), 24);
    QCOMPARE(driver.text("txtInterestSaved"), saved);
}

void ScheduleWindowTest::datesFromTheThirtyFirst()
{
    WindowDriver driver;
    // Each date is taken from the start date, not from the row before it. That is why February
    // falls on the 29th (2024 is a leap year) and March goes back to the 31st instead of staying
    // on the 29th.
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2024, 1, 31));
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);

    auto* grid = driver.find<QTableView>("mfgSchedule");
    QStringList dates;
    for (int row = 0; row < 5; ++row)
        dates << cell(grid, row, 1);
    QCOMPARE(
        dates, QStringList({ "1/31/2024", "2/29/2024", "3/31/2024", "4/30/2024", "5/31/2024" }));
    QCOMPARE(cell(grid, 11, 1), QString("12/31/2024"));
    // The hidden running date stops where the row after the last would fall.
    QCOMPARE(driver.find<QDateEdit>("dtpScheduleDate")->date(), QDate(2025, 1, 31));
}

// 1200 at 7.5 % over 12 gives a regular payment of 104.11. The extra 300 is paid on top of it each
// month.
void ScheduleWindowTest::extraPrincipalSavesPaymentsAndFillsTheSummary()
{
    WindowDriver driver;
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 3, 1));
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "1200");
    driver.setText("txtExtra", "300");
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);

    auto* grid = driver.find<QTableView>("mfgSchedule");
    QCOMPARE(grid->model()->rowCount(), 12);
    // 300 a month on top of 104.11 repays the loan with the fourth payment,
    // of 2.74; the eight rows after it read zero.
    QStringList payments, balances;
    // Column 4 holds the payment and column 3 the balance after it.
    for (int row = 0; row < 12; ++row) {
        payments << cell(grid, row, 4);
        balances << cell(grid, row, 3);
    }
    QCOMPARE(payments,
        QStringList({ "$104.11", "$104.11", "$104.11", "$2.74", "$0.00", "$0.00", "$0.00", "$0.00",
            "$0.00", "$0.00", "$0.00", "$0.00" }));
    QCOMPARE(balances,
        QStringList({ "$803.39", "$404.30", "$2.72", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00",
            "$0.00", "$0.00", "$0.00", "$0.00" }));
    // The interest of the four paying rows, traced at 0.625 % a month: 7.50 + 5.02 + 2.53 + 0.02 =
    // 15.07. It is carried in column 7 as a running total.
    QCOMPARE(cell(grid, 3, 7), QString("$15.07")); // total interest at the payoff
    // 12 planned payments less the 4 actually made gives 8 payments saved.
    QCOMPARE(driver.text("txtPaymentsSaved"), QString("8"));
    QCOMPARE(driver.text("txtInterestSaved"), QString("$34.24"));

    auto* summary = driver.find<QTableView>("mfgHeader");
    QStringList cells;
    for (int column = 0; column < 8; ++column)
        cells << cell(summary, 0, column);
    // The summary grid has one row of eight cells. Its rate and money use the same formats as the
    // schedule, and its last two cells repeat the interest saved and the payments saved.
    QCOMPARE(cells,
        QStringList(
            { "12", "7.50%", "$1,200.00", "$104.11", "3/1/2027", "$300.00", "$34.24", "8" }));
}

void ScheduleWindowTest::paymentAmountIsTheRegularPayment_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("paidRows");

    QTest::newRow("no extra") << "" << 12;
    // 1200 at 5 % gives 102.73. With 1100 extra the first row repays 97.73 + 1100, leaving 2.27,
    // so payment 2 ends the loan and 10 payments are saved. With 5000 extra the first payment ends
    // it and 11 are saved.
    QTest::newRow("extra 1100, repaid by payment 2") << "1100" << 2;
    QTest::newRow("extra 5000, repaid by payment 1") << "5000" << 1;
}

// 1200 at 5 % over 12 payments: 102.73 a month, whenever the extra
// principal repays the loan; the next command works from that figure.
void ScheduleWindowTest::paymentAmountIsTheRegularPayment()
{
    QFETCH(QString, extra);
    QFETCH(int, paidRows);

    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "5");
    driver.setText("txtPrincipal", "1200");
    driver.setText("txtExtra", extra);
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QVERIFY(answerer.texts.isEmpty());

    QCOMPARE(driver.text("txtPaymentAmount"), QString("102.73"));
    auto* grid = driver.find<QTableView>("mfgSchedule");
    QCOMPARE(cell(grid, 0, 4), QString("$102.73"));
    QCOMPARE(cell(driver.find<QTableView>("mfgHeader"), 0, 3), QString("$102.73"));
    QCOMPARE(driver.text("txtPaymentsSaved"), QString::number(12 - paidRows));

    // Emptying the rate and clicking its button makes the window derive the rate from the other
    // fields. This shows that the payment field holds the regular payment, not the payment plus
    // extra.
    driver.setText("txtInterestRate", "");
    QTest::mouseClick(driver.button("btnInterestRate"), Qt::LeftButton);
    // 102.73 pays a little more than 5 %: 5.0016 %, to the nearest thousandth.
    QCOMPARE(driver.text("txtInterestRate"), QString("5.002"));
}

void ScheduleWindowTest::rowsAfterPayoffKeepTheFinalTotals()
{
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "5");
    driver.setText("txtPrincipal", "1200");
    driver.setText("txtExtra", "300");
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);

    auto* grid = driver.find<QTableView>("mfgSchedule");
    const QAbstractItemModel* rows = grid->model();
    int payoff = 0;
    // Starts at row 0 and moves on while the next row still shows a payment. It stops on the last
    // paying row, so this relies on at least one later row reading $0.00.
    while (cell(grid, payoff + 1, 4) != "$0.00")
        ++payoff;
    QCOMPARE(payoff, 3); // row 4 repays the loan
    QCOMPARE(driver.text("txtPaymentsSaved"), QString("8"));
    QCOMPARE(cell(grid, payoff, 8).remove(',').remove('$').toDouble()
            + cell(grid, payoff, 9).remove(',').remove('$').toDouble(),
        1200.0);
    // The payoff row keeps black text. Every later row is drawn in a single other valid colour,
    // read from the first row after payoff.
    QCOMPARE(rows->index(payoff, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    const QColor quiet = rows->index(payoff + 1, 4).data(Qt::ForegroundRole).value<QColor>();
    QVERIFY(quiet.isValid());
    for (int row = payoff + 1; row < 12; ++row) {
        for (int column : { 3, 4, 5, 6 })
            QCOMPARE(cell(grid, row, column), QString("$0.00"));
        for (int column : { 7, 8, 9 })
            QCOMPARE(cell(grid, row, column), cell(grid, payoff, column));
        // A nonzero total interest at payoff makes the carried-totals comparison above meaningful
        // rather than a match of zeros.
        QVERIFY(cell(grid, payoff, 7) != "$0.00");
        for (int column = 0; column < 10; ++column)
            QCOMPARE(rows->index(row, column).data(Qt::ForegroundRole).value<QColor>(), quiet);
    }
}

void ScheduleWindowTest::aNewScheduleOpensAtRowOne_data()
{
    QTest::addColumn<QString>("payments");
    QTest::newRow("the same schedule again") << "36";
    QTest::newRow("a longer schedule") << "360";
    QTest::newRow("a shorter schedule") << "24";
}

void ScheduleWindowTest::aNewScheduleOpensAtRowOne()
{
    QFETCH(QString, payments);

    WindowDriver driver;
    // The window is shown and exposed so the view has real geometry; without it, rowAt would not
    // tell which row sits at the top.
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    driver.setText("txtNumberOfPayments", "36");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    auto* grid = driver.find<QTableView>("mfgSchedule");
    grid->scrollToBottom();
    // After scrolling to the bottom of 36 rows, the top visible row is past row 20, so the reset
    // checked below is not just where the view already was.
    QVERIFY(grid->rowAt(0) > 20);

    driver.setText("txtNumberOfPayments", payments);
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    // Whether the new schedule has the same, more or fewer rows, the row at the top of the
    // viewport is row 0.
    QCOMPARE(grid->rowAt(0), 0);
}

void ScheduleWindowTest::noFigureOrTitleIsCut_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("extra");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("en_US, two millions") << english << "2000000"
                                         << "1000";
    QTest::newRow("de_DE, two millions") << german << "2000000"
                                         << "1000";
    QTest::newRow("en_US, small loan") << english << "1000"
                                       << "";
}

// Every cell and title fits its column, which is never narrower than designed.
void ScheduleWindowTest::noFigureOrTitleIsCut()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, principal);
    QFETCH(QString, extra);

    // The default locale is set before the driver builds the window, so the window's formatting
    // follows it.
    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    driver.setText("txtNumberOfPayments", "360");
    driver.setText("txtInterestRate", locale.toString(7.5));
    // The rate is typed with the locale's own decimal separator, "7,5" under de_DE.
    driver.setText("txtPrincipal", principal);
    driver.setText("txtExtra", extra);
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));

    for (const char* name : { "mfgSchedule", "mfgHeader" }) {
        auto* grid = driver.find<QTableView>(name);
        // QTableView declares sizeHintForColumn as protected. Calling it through the
        // QAbstractItemView base, where it is public and virtual, still reaches the table's
        // override.
        const QAbstractItemView* view = grid;
        const bool summary = QLatin1String(name) == "mfgHeader";
        const std::span<const schedule::GridColumn> columns = summary
            ? std::span<const schedule::GridColumn>(schedule::SummaryColumns)
            : std::span<const schedule::GridColumn>(schedule::ScheduleColumns);
        // The view's own measure of every row, not only the rows in sight.
        grid->verticalHeader()->setResizeContentsPrecision(-1);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const int width = grid->columnWidth(c);
            const QString where = QString("%1 column %2").arg(name).arg(c);
            // The designed width is stored in twips; dividing by 15 turns it into pixels, so for
            // example 1500 twips must give at least 100 pixels.
            QVERIFY2(width >= columns[std::size_t(c)].widthTwips / 15, qPrintable(where));
            // Both the column title's header hint and the widest cell's hint must fit the width
            // actually given.
            QVERIFY2(grid->horizontalHeader()->sectionSizeHint(c) <= width, qPrintable(where));
            QVERIFY2(view->sizeHintForColumn(c) <= width,
                qPrintable(
                    where + QString(": %1 > %2").arg(view->sizeHintForColumn(c)).arg(width)));
        }
    }
}

void ScheduleWindowTest::columnsFillTheGridWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("maximised");
    // Two locales, each at the opening size and maximised, give four rows with names such as
    // "en_US, opening size".
    for (const QLocale& locale : { QLocale(QLocale::English, QLocale::UnitedStates),
             QLocale(QLocale::German, QLocale::Germany) })
        for (const bool maximised : { false, true })
            QTest::addRow(
                "%s, %s", qPrintable(locale.name()), maximised ? "maximised" : "opening size")
                << locale << maximised;
}

// A loan of large figures, 1,000,000 at 7.5 % over 360 with 200 extra: at
// the window's opening size every column shows whole without scrolling
// sideways, and at any size the columns reach the grid's right edge.
void ScheduleWindowTest::columnsFillTheGridWhole()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, maximised);

    QLocale::setDefault(locale);
    WindowDriver driver;
    if (maximised)
        driver.window.showMaximized();
    else
        driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    driver.setText("txtNumberOfPayments", "360");
    driver.setText("txtInterestRate", locale.toString(7.5));
    driver.setText("txtPrincipal", "1000000");
    driver.setText("txtExtra", "200");
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    // Pending layout and resize events are handled before the geometry is measured.
    QCoreApplication::processEvents();

    auto* grid = driver.find<QTableView>("mfgSchedule");
    const QAbstractItemView* view = grid;
    grid->verticalHeader()->setResizeContentsPrecision(-1);
    // A horizontal scroll maximum of 0 means no column runs past the viewport. An equal header
    // length means the columns end exactly at its right edge.
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(grid->horizontalHeader()->length(), grid->viewport()->width());
    int fitted = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        QVERIFY2(view->sizeHintForColumn(c) <= width,
            qPrintable(
                QString("column %1: %2 > %3").arg(c).arg(view->sizeHintForColumn(c)).arg(width)));
        // Each column must be at least as wide as fittedColumnWidth reports for it, and those
        // reported widths are summed for the maximised check.
        QVERIFY(fittedColumnWidth(*grid, c) <= width);
        fitted += fittedColumnWidth(*grid, c);
    }
    // Wider than the columns need, the room is shared out, not left grey.
    if (maximised)
        QVERIFY(fitted < grid->viewport()->width());
}

void ScheduleWindowTest::emptyAreaTakesTheBaseColour_data()
{
    QTest::addColumn<QColor>("base");
    QTest::newRow("light") << QColor(Qt::white);
    QTest::newRow("dark") << QColor(30, 30, 30);
}

// Before a schedule and below a short one the grid shows the palette's base
// colour, as an empty list does on the desktop.
void ScheduleWindowTest::emptyAreaTakesTheBaseColour()
{
    QFETCH(QColor, base);
    // The palette is process-wide, so the original is kept and restored at the end for the tests
    // that follow.
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    palette.setColor(QPalette::Base, base);
    QApplication::setPalette(palette);

    WindowDriver driver;
    // Tall enough for a year's rows and room below them.
    driver.window.resize(driver.window.width(), 900);
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    auto* grid = driver.find<QTableView>("mfgSchedule");
    // Grabs the viewport and samples the pixel in the middle of the width, two pixels above the
    // bottom, where no row reaches.
    const auto belowTheRows = [&] {
        const QImage image = grid->viewport()->grab().toImage();
        return QColor(image.pixel(image.width() / 2, image.height() - 2));
    };
    QCOMPARE(belowTheRows(), base);

    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    DialogAnswerer answerer;
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 12);
    // Below twelve rows the empty area must still show the chosen base colour, in both the light
    // and the dark case.
    QCOMPARE(belowTheRows(), base);
    QApplication::setPalette(before);
}

QTEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"
