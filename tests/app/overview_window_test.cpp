// The loan at a glance on the real window: the payoff line in the status
// bar, the View menu, the Loan Overview following Schedule and Clear, its
// yearly totals and copying them, and saving a chart as PNG or SVG.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "overview/overview_window.h"

#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Checks the loan summary features of the main window. These are the View menu's place and its
// Loan Overview action, the payoff line, the overview window tracking Schedule and Clear whether
// open or closed, its Yearly Totals tab and clipboard copy, saving the current chart as PNG or
// SVG, and chart colours following the palette. scheduleLoan fills every field, sets the start
// date to 1/31/2027 and presses Schedule. clearAll answers Clear's confirmation with Yes, and
// openOverview triggers the menu action and waits for the window to be exposed. Image saving goes
// through a callback installed with setSaveDialog, so the test chooses the path and no file dialog
// opens.
class OverviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A fixed US English locale makes dates read like 5/31/2047 and money like $95,406.48 in the
    // expected strings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void viewMenuBetweenFileAndHelp();
    void payoffLine_data();
    void payoffLine();
    void overviewFollowsScheduleAndClear();
    void yearlyTotalsAndCopy();
    void saveImage_data();
    void saveImage();
    void saveImageFailsWhole();
    void chartsFollowThePalette();
};

namespace {

// The expected payoff line for 360 payments on 100000 at 7.5 % with 100 extra. Its figures agree:
// 195,406.48 paid is the 100,000 principal plus 95,406.48 interest, 24,400 prepaid is 100 on each
// of 244 payments, and the without-the-extra figures equal the plain loan's line in
// payoffLine_data.
const QString PayoffWithExtra = QStringLiteral(
    "Paid off 5/31/2047 with payment 245 of 360 · final payment $399.24 · total interest "
    "$95,406.48 · total paid $195,406.48 · prepaid $24,400.00 · without the extra: 12/31/2056, "
    "total interest "
    "$151,721.99");

void scheduleLoan(WindowDriver& driver, const QString& n, const QString& extra)
{
    // Payment Amount is set empty and the start date is fixed, so each call with the same
    // arguments schedules the same loan and the compared dates and figures stay put.
    driver.setText("txtNumberOfPayments", n);
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "100000");
    driver.setText("txtPaymentAmount", "");
    driver.setText("txtExtra", extra);
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 31));
    driver.button("btnSchedule")->click();
}

void clearAll(WindowDriver& driver)
{
    DialogAnswerer yes(QMessageBox::Yes);
    driver.button("btnClear")->click();
}

overview::OverviewWindow* openOverview(WindowDriver& driver)
{
    driver.find<QAction>("mnuOverview")->trigger();
    auto* window = driver.find<overview::OverviewWindow>("frmOverview");
    // qFatal ends the run if the window is never exposed, because every later check on its widgets
    // would be meaningless.
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the overview did not show");
    return window;
}

// Keeps only the chart's line series, in the chart's order, so callers index the main line as 0
// and the comparison line as 1.
QList<QLineSeries*> lines(QChartView* view)
{
    QList<QLineSeries*> found;
    for (QAbstractSeries* series : view->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series))
            found << line;
    return found;
}

} // namespace

void OverviewWindowTest::viewMenuBetweenFileAndHelp()
{
    WindowDriver driver;
    QStringList titles;
    for (QAction* action : driver.window.menuBar()->actions())
        titles << action->text();
    // Filtering to the three menus lets other menus sit between File and View, while the next
    // check requires View to come directly before Help.
    QCOMPARE(titles.filter(QRegularExpression("^&(File|View|Help)$")),
        QStringList({ "&File", "&View", "&Help" }));
    QCOMPARE(titles.indexOf("&View") + 1, titles.indexOf("&Help"));
    auto* overview = driver.find<QAction>("mnuOverview");
    QCOMPARE(overview->text(), QStringLiteral("Loan &Overview"));
    QCOMPARE(overview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(driver.window.findChild<QMenu*>("mnuView"));
}

void OverviewWindowTest::payoffLine_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("line");

    QTest::newRow("extra 100: paid off early, with the comparison") << "360"
                                                                    << "100" << PayoffWithExtra;
    QTest::newRow("no extra: the last row, no comparison")
        << "360"
        << ""
        << "Paid off 12/31/2056 with payment 360 of 360 · final payment $705.60 · total "
           "interest $151,721.99 · total paid $251,721.99";
}

void OverviewWindowTest::payoffLine()
{
    QFETCH(QString, n);
    QFETCH(QString, extra);

    WindowDriver driver;
    auto* payoff = driver.find<QLabel>("lblPayoff");
    QVERIFY(payoff->text().isEmpty());
    scheduleLoan(driver, n, extra);
    QTEST(payoff->text(), "line");

    // A refused Schedule leaves the last schedule, out of date since the
    // field changed.
    {
        // A count of 0 is refused with one notice. The field change alone has already made the old
        // schedule out of date, so the payoff line shows the request to schedule again.
        driver.setText("txtNumberOfPayments", "0");
        DialogAnswerer ok;
        driver.button("btnSchedule")->click();
        QCOMPARE(ok.texts.size(), 1);
        QCOMPARE(payoff->text(),
            "The schedule shows the loan before your changes. Press Schedule to update it.");
    }

    clearAll(driver);
    QVERIFY(payoff->text().isEmpty());
}

void OverviewWindowTest::overviewFollowsScheduleAndClear()
{
    WindowDriver driver;
    // Shown so that the visibility checks on the overview's widgets are meaningful.
    driver.window.show();
    overview::OverviewWindow* overview = openOverview(driver);
    auto* empty = driver.find<QLabel>("lblNoSchedule");
    auto* tabs = driver.find<QTabWidget>("tabOverview");
    auto* balance = driver.find<QChartView>("chtBalance");
    auto* interest = driver.find<QChartView>("chtInterest");
    auto* yearly = driver.find<QTableView>("mfgYearly");
    auto* save = driver.find<QPushButton>("btnSaveImage");
    // Before any schedule only the empty-state label shows; the tabs are hidden and saving is
    // disabled.
    QVERIFY(empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("Create a schedule to see its overview."));
    QVERIFY(!tabs->isVisible());
    QVERIFY(!save->isEnabled());
    QCOMPARE(tabs->tabText(0), QStringLiteral("Balance"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Interest"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Yearly Totals"));

    // The open window follows a schedule: paid off at 245, the plain loan at 360.
    scheduleLoan(driver, "360", "100");
    QVERIFY(!empty->isVisible());
    QVERIFY(tabs->isVisible());
    QVERIFY(save->isEnabled());
    // Starting in 1/2027 and paying off in 5/2047 covers the years 2027 to 2047, which makes 21
    // year rows plus one Total row.
    QCOMPARE(yearly->model()->rowCount(), 21 + 1);
    for (QChartView* chart : { balance, interest }) {
        const QList<QLineSeries*> series = lines(chart);
        QCOMPARE(series.size(), 2);
        QVERIFY(series[0]->isVisible() && series[1]->isVisible());
        // The second line is the comparison without the extra, drawn dashed. Both lines end at
        // zero balance, and their interest totals match the payoff line's 95,406.48 and
        // 151,721.99.
        QCOMPARE(series[1]->pen().style(), Qt::DashLine);
        QCOMPARE(series[1]->points().back().y(), chart == balance ? 0.0 : 151721.99);
        QCOMPARE(series[0]->points().back().y(), chart == balance ? 0.0 : 95406.48);
    }
    QCOMPARE(lines(balance)[0]->points().front().y(), 100000.0); // the principal at the start

    // A new schedule without extra replaces it: one line, no comparison.
    scheduleLoan(driver, "120", "");
    // 120 monthly payments from 1/2027 end in 12/2036, which is ten calendar years plus Total.
    // With no extra the comparison line is hidden, and the interest line has one point per
    // payment.
    QCOMPARE(yearly->model()->rowCount(), 10 + 1);
    QVERIFY(!lines(balance)[1]->isVisible());
    QCOMPARE(lines(interest)[0]->points().size(), 120);

    // Closed, the window still follows, and shows the latest when reopened.
    overview->close();
    // Scheduling while the window is closed still updates it. Reopening returns the same window
    // object, with 20 years plus Total for 240 payments.
    scheduleLoan(driver, "240", "");
    QCOMPARE(openOverview(driver), overview);
    QCOMPARE(yearly->model()->rowCount(), 20 + 1);

    clearAll(driver);
    QVERIFY(empty->isVisible());
    QVERIFY(!tabs->isVisible());
    // Clear empties the model completely, the Total row included.
    QCOMPARE(yearly->model()->rowCount(), 0);
    QVERIFY(!save->isEnabled());
}

void OverviewWindowTest::yearlyTotalsAndCopy()
{
    WindowDriver driver;
    driver.window.show();
    scheduleLoan(driver, "360", "100");
    openOverview(driver);
    auto* yearly = driver.find<QTableView>("mfgYearly");
    const QAbstractItemModel* model = yearly->model();
    // Index of the Total row, which is the last row; the year rows run from 0 to total - 1.
    const int total = model->rowCount() - 1;

    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titles,
        QStringList(
            { "Year", "Payments", "Principal", "Interest", "Extra", "Balance at Year End" }));
    const auto cell
        = [&](int row, int column) { return model->index(row, column).data().toString(); };
    QCOMPARE(cell(0, 0), QStringLiteral("2027"));
    QCOMPARE(cell(total - 1, 0), QStringLiteral("2047"));
    // The last year, 2047, has 5 payments, January to May, ending with payment 245 on 5/31/2047.
    QCOMPARE(cell(total - 1, 1), QStringLiteral("5"));
    QCOMPARE(cell(total, 0), QStringLiteral("Total"));
    // 245 = 12 payments in 2027 + 19 full years × 12 + 5 payments in 2047.
    QCOMPARE(cell(total, 1), QStringLiteral("245"));
    QCOMPARE(cell(total, 3), QStringLiteral("$95,406.48"));
    QCOMPARE(cell(total, 5), QStringLiteral("$0.00"));
    // The schedule's own running totals in its payoff row.
    auto* schedule = driver.find<QTableView>("mfgSchedule")->model();
    // Row 244 is the 245th payment, the payoff row.
    QCOMPARE(cell(total, 2), schedule->index(244, 8).data().toString());
    QCOMPARE(cell(total, 4), schedule->index(244, 9).data().toString());

    // Ctrl+C copies the selection as tab-separated text; with none, the whole grid.
    driver.find<QTabWidget>("tabOverview")->setCurrentIndex(2);
    // The window is activated and the table focused so that the Ctrl+C key event reaches the
    // table.
    yearly->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(yearly->window()));
    yearly->setFocus();
    QTest::keyClick(yearly, Qt::Key_C, Qt::ControlModifier);
    const QStringList all = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One title line, total year rows and the Total row make total + 2 lines.
    QCOMPARE(all.size(), total + 2);
    QCOMPARE(all.front(), titles.join('\t'));
    // Figures paste as numbers: no currency symbol, no digit grouping.
    QVERIFY2(all.back().startsWith("Total\t245\t") && all.back().contains("\t95406.48\t")
            && all.back().endsWith("\t0.00"),
        qPrintable(all.back()));

    // A selection copies its rows whole, under the titles, as the schedule's
    // Copy does.
    yearly->selectionModel()->select(
        QItemSelection(model->index(0, 0), model->index(1, 2)), QItemSelectionModel::Select);
    QTest::keyClick(yearly, Qt::Key_C, Qt::ControlModifier);
    const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // Rows 0 and 1 are selected only in columns 0 to 2, yet both come out as whole lines under the
    // title line.
    QCOMPARE(rows, (QStringList { all[0], all[1], all[2] }));
    // Row 0 is 2027 with 12 payments. Its principal cell has $ and the commas stripped to match
    // the plain-number form on the clipboard.
    QVERIFY(rows[1].startsWith(QString("2027\t12\t%1\t").arg(cell(0, 2).remove('$').remove(','))));
    // Alongside the text, the clipboard holds HTML with the titles as header cells.
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains("<th>Year</th>"));
}

void OverviewWindowTest::saveImage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("answer"); // the name typed, empty to cancel
    QTest::addColumn<QString>("written"); // empty when nothing is written

    QTest::newRow("balance as PNG") << 0 << "chart.png"
                                    << "chart.png";
    QTest::newRow("interest as SVG") << 1 << "chart.svg"
                                     << "chart.svg";
    // A name without a suffix is saved as PNG with .png added.
    QTest::newRow("no suffix: PNG") << 0 << "chart"
                                    << "chart.png";
    // An empty answer makes the callback return an empty string, which cancels the save.
    QTest::newRow("cancelled: nothing written") << 0 << ""
                                                << "";
}

void OverviewWindowTest::saveImage()
{
    QFETCH(int, tab);
    QFETCH(QString, answer);
    QFETCH(QString, written);

    QTemporaryDir folder;
    WindowDriver driver;
    driver.window.show();
    scheduleLoan(driver, "360", "100");
    overview::OverviewWindow* overview = openOverview(driver);
    driver.find<QTabWidget>("tabOverview")->setCurrentIndex(tab);
    QString suggested;
    // Replaces the file dialog. It records the suggested name and returns a path inside the
    // temporary folder, or an empty string to cancel.
    overview->setSaveDialog([&](QWidget*, const FileRequest& request) {
        suggested = request.suggestedName;
        return answer.isEmpty() ? QString() : folder.filePath(answer);
    });
    DialogAnswerer notices;
    driver.find<QPushButton>("btnSaveImage")->click();
    // A save that succeeds or is cancelled raises no notice.
    QVERIFY(notices.texts.isEmpty());
    // The suggestion is always a PNG named after the tab, even for the row that answers with .svg.
    QCOMPARE(suggested, tab == 0 ? QStringLiteral("Balance.png") : QStringLiteral("Interest.png"));

    // Afterwards the folder may hold only the expected file.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    if (written.isEmpty()) {
        QVERIFY(files.isEmpty());
        return;
    }
    QCOMPARE(files, QStringList { written });
    const QString path = folder.filePath(written);
    const QSize chartSize = overview->currentChart()->size();
    if (written.endsWith(".png")) {
        const QImage image(path);
        // The pixel size is the chart's size scaled by the device pixel ratio; at ratio 2, for
        // example, a 600×400 chart saves as 1200×800.
        QCOMPARE(image.size(), chartSize * overview->devicePixelRatio());
        // Not a blank picture: the chart's line in the highlight colour is in it.
        const QRgb line = overview->palette().color(QPalette::Highlight).rgb();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = image.pixel(x, y) == line;
        QVERIFY(found);
    } else {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        // The SVG keeps the chart's logical size, with no pixel-ratio scaling.
        QCOMPARE(svg.viewBox().size(), chartSize);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The file must contain text from this loan, 2047 or "Paid off", so that an empty drawing
        // fails.
        QVERIFY(text.contains("2047") || text.contains("Paid off"));
    }
}

void OverviewWindowTest::saveImageFailsWhole()
{
    QTemporaryDir folder;
    // The file holds the bytes "earlier", which are not an image, so a successful load below shows
    // the file was fully replaced.
    const QString existing = folder.filePath("kept.png");
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    WindowDriver driver;
    driver.window.show();
    scheduleLoan(driver, "360", "100");
    overview::OverviewWindow* overview = openOverview(driver);
    DialogAnswerer notices;

    // A folder that does not exist: a notice, and no file.
    overview->setSaveDialog(
        [&](QWidget*, const FileRequest&) { return folder.filePath("missing/chart.png"); });
    // The missing subfolder makes the write fail. Exactly one notice is shown and no file appears.
    driver.find<QPushButton>("btnSaveImage")->click();
    QCOMPARE(notices.texts, QStringList { "The image could not be saved." });
    QVERIFY(!QFile::exists(folder.filePath("missing/chart.png")));

    // A file that is replaced is whole: the image, not half of one.
    overview->setSaveDialog([&](QWidget*, const FileRequest&) { return existing; });
    driver.find<QPushButton>("btnSaveImage")->click();
    // The file now loads as an image, so the old bytes were replaced by a complete file.
    QVERIFY(!QImage(existing).isNull());
}

void OverviewWindowTest::chartsFollowThePalette()
{
    WindowDriver driver;
    driver.window.show();
    scheduleLoan(driver, "360", "100");
    overview::OverviewWindow* overview = openOverview(driver);
    auto* balance = driver.find<QChartView>("chtBalance");

    // A theme switch while the window is open.
    const QPalette light = overview->palette();
    // A dark palette built from the light one with new Base, Text and Highlight colours.
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 31, 34));
    dark.setColor(QPalette::Text, QColor(232, 232, 232));
    dark.setColor(QPalette::Highlight, QColor(61, 143, 214));
    // Dark first and then back to light, so the charts must follow both a switch and a return.
    for (const QPalette& palette : { dark, light }) {
        overview->setPalette(palette);
        // The chart background follows Base, the main line follows Highlight, and the vertical
        // axis labels follow Text.
        QCOMPARE(balance->chart()->backgroundBrush().color(), palette.color(QPalette::Base));
        QCOMPARE(lines(balance)[0]->pen().color(), palette.color(QPalette::Highlight));
        QCOMPARE(balance->chart()->axes(Qt::Vertical).front()->labelsBrush().color(),
            palette.color(QPalette::Text));
    }
}

QTEST_MAIN(OverviewWindowTest)
#include "overview_window_test.moc"
