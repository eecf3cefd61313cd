// The main window on a large screen: its designed size is its smallest, the
// schedule takes every pixel it gains, and nothing else moves. Windows that
// open beside it land beside it, within the screen.

#include "window_driver.h"
#include "window_growth.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

// Integer division truncates, e.g. a top of 3720 twips becomes 248 pixels.
QRect twips(int left, int top, int width, int height)
{
    return { left / 15, top / 15, width / 15, height / 15 };
}

// Every control here must keep its exact geometry, and stay visible, however much the window
// grows.
const QStringList FixedControls { "fraValues", "btnNumberOfPayments", "txtNumberOfPayments",
    "btnInterestRate", "txtInterestRate", "btnPrincipal", "txtPrincipal", "btnPaymentAmount",
    "txtPaymentAmount", "btnBalloon", "txtBalloon", "fraMoreInfo", "Label1", "dtpStartDate",
    "Label2", "txtExtra", "Label3", "txtInterestSaved", "Label4", "txtPaymentsSaved", "btnSchedule",
    "fraButtons", "btnClear", "btnPrint", "btnExit", "fraLoan", "lblFrequency", "cboFrequency",
    "lblCompounding", "cboCompounding", "btnRateChanges", "btnPrepayments" };

// The loan's settings frame widens the designed client area by this much;
// the schedule below takes the width too.
constexpr int LoanFrameRoom = 4200;

} // namespace

class WindowGrowthTest : public QObject {
    Q_OBJECT

private slots:
    void designedSizeIsTheSmallest();
    void scheduleTakesTheRoomTheWindowGains();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
};

void WindowGrowthTest::designedSizeIsTheSmallest()
{
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));

    // (11655 + 4200) / 15 = 1057 by 6855 / 15 = 457 pixels.
    const QSize designed((11655 + LoanFrameRoom) / 15, 6855 / 15);
    QCOMPARE(driver.window.centralWidget()->size(), designed);
    QCOMPARE(driver.window.size(), driver.window.minimumSize());

    // The request is far below the minimum, so the window must clamp back to the designed client
    // size.
    driver.window.resize(300, 200);
    QTRY_COMPARE(driver.window.centralWidget()->size(), designed);
    QCOMPARE(driver.find("fraSchedule")->geometry(), twips(120, 3720, 11415 + LoanFrameRoom, 3015));
    QCOMPARE(driver.find("mfgSchedule")->geometry(), twips(240, 240, 11025 + LoanFrameRoom, 2655));
}

void WindowGrowthTest::scheduleTakesTheRoomTheWindowGains()
{
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    QHash<QString, QRect> before;
    for (const QString& name : FixedControls)
        before.insert(name, driver.find(name)->geometry());

    auto* grid = driver.find<QTableView>("mfgSchedule");
    driver.setText("txtNumberOfPayments", "360");
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "100000");
    // The click handlers are called directly: the first fills in the payment, and the second fills
    // in the 360-row schedule.
    driver.window.btnPaymentAmount_Click();
    driver.window.btnSchedule_Click();
    // The row under the viewport's last pixel is the last one visible.
    const int rowsAtDesignedSize = grid->rowAt(grid->viewport()->height() - 1);

    const QSize gain(400, 300);
    driver.window.resize(driver.window.size() + gain);
    const QRect frame = twips(120, 3720, 11415 + LoanFrameRoom, 3015);
    const QRect designedGrid = twips(240, 240, 11025 + LoanFrameRoom, 2655);
    // The frame gains exactly what the window gains, while its corner stays put.
    QTRY_COMPARE(driver.find("fraSchedule")->size(), frame.size() + gain);
    QCOMPARE(driver.find("fraSchedule")->pos(), frame.topLeft());
    QCOMPARE(grid->geometry(), QRect(designedGrid.topLeft(), designedGrid.size() + gain));

    for (const QString& name : FixedControls) {
        QCOMPARE(driver.find(name)->geometry(), before.value(name));
        QVERIFY2(driver.find(name)->isVisible(), qPrintable(name));
    }
    // These widgets must stay hidden after growing.
    for (const char* hidden : { "mfgHeader", "picLogo", "dtpScheduleDate" })
        QVERIFY2(!driver.find(hidden)->isVisible(), hidden);

    // The grid shows as many more rows as the extra height holds.
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int rowsNow = grid->rowAt(grid->viewport()->height() - 1);
    // One row is allowed in slack for partial rows; with rows 30 pixels high, 300 / 30 = 10, so at
    // least 9 more must show.
    QVERIFY2(rowsNow - rowsAtDesignedSize >= gain.height() / rowHeight - 1,
        qPrintable(QStringLiteral("%1 -> %2 rows").arg(rowsAtDesignedSize).arg(rowsNow)));
}

void WindowGrowthTest::placedBesideTheMainWindow_data()
{
    // The expected points are built from the real screen, so the rows hold on any display.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    const QSize small(200, 150);
    // There is an 8-pixel gap to the right: x = 50 + 300 + 8 = 358 from the screen's left.
    QTest::newRow("room on the right") << QRect(screen.topLeft() + QPoint(50, 40), QSize(300, 200))
                                       << small << screen.topLeft() + QPoint(50 + 300 + 8, 40);
    const int screenEnd = screen.x() + screen.width();
    // The anchor ends 20 pixels before the screen's edge, leaving no room on the right. The window
    // goes left of it: screenEnd - 320 - 8 - 200.
    QTest::newRow("room on the left only") << QRect(QPoint(screenEnd - 320, screen.top() + 40),
        QSize(300, 200)) << small << QPoint(screenEnd - 320 - 8 - 200, screen.top() + 40);
    const QRect wide(screen.topLeft() + QPoint(20, 20), screen.size() - QSize(40, 40));
    // The anchor fills all but a 20-pixel border, so neither side fits and the window centres on
    // the anchor.
    QTest::newRow("no room beside: centred")
        << wide << small
        << wide.topLeft() + QPoint((wide.width() - 200) / 2, (wide.height() - 150) / 2);
    // A window bigger than the screen is pinned at the screen's top-left corner.
    QTest::newRow("larger than the screen: at its corner")
        << wide << screen.size() + QSize(100, 100) << screen.topLeft();
}

void WindowGrowthTest::placedBesideTheMainWindow()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);

    QWidget main;
    main.setGeometry(anchor);
    QWidget other;
    other.resize(size);
    // Placement only reads geometry, so neither widget needs to be shown.
    placeBeside(&other, &main);
    QCOMPARE(other.pos(), expected);
}

QTEST_MAIN(WindowGrowthTest)
#include "window_growth_test.moc"
