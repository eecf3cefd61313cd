// Keys and screen readers: Ctrl+Q quits as F3 does, Esc and Ctrl+W close the
// Loan Overview, F4 and Alt+Down open the start date's calendar, a solved
// figure takes the focus so that a screen reader reads it, and the Loan Overview names itself,
// its charts (with a sentence each for those who cannot see them) and its
// yearly table.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "overview/overview_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QChartView>
#include <QDateEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <utility>

// Each test builds its own WindowDriver, so no window state carries over from one test or data row
// to the next.
class KeysAndReadersTest : public QObject {
    Q_OBJECT

private slots:
    // US English formatting makes money and dates come out as "$100,000" and "5/31/2047", the
    // forms the expected strings use.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void ctrlQQuitsAsF3Does_data();
    void ctrlQQuitsAsF3Does();
    void closeKeysCloseTheOverview_data();
    void closeKeysCloseTheOverview();
    void calendarKeys_data();
    void calendarKeys();
    void solvedFigureIsFocused_data();
    void solvedFigureIsFocused();
    void overviewSpeaks();
};

namespace {

// Shows the window, activates it and waits until it is active. If the window never becomes active,
// qFatal ends the whole run, because key clicks would otherwise go nowhere.
void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("%s did not become active", qPrintable(window.objectName()));
}

} // namespace

void KeysAndReadersTest::ctrlQQuitsAsF3Does_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // One row per key. Each must fire the same Exit action exactly once.
    QTest::newRow("F3") << int(Qt::Key_F3) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeysAndReadersTest::ctrlQQuitsAsF3Does()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowDriver driver;
    auto* exit = driver.find<QAction>("mnuExit");
    // The menu shows F3 alone; Ctrl+Q is the second key of the same item.
    QCOMPARE(exit->shortcut(), QKeySequence(Qt::Key_F3));
    // Counted, not run: ending the program would end the test.
    exit->disconnect(&driver.window);
    QSignalSpy triggered(exit, &QAction::triggered);
    showActive(driver.window);

    // The key is sent to an input field, so the quit keys must work while the user is typing.
    QTest::keyClick(driver.field("txtPrincipal"), Qt::Key(key), modifiers);
    QCOMPARE(triggered.count(), 1);
}

void KeysAndReadersTest::closeKeysCloseTheOverview_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void KeysAndReadersTest::closeKeysCloseTheOverview()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowDriver driver;
    showActive(driver.window);
    driver.find<QAction>("mnuOverview")->trigger();
    auto* overview = driver.find<overview::OverviewWindow>("frmOverview");
    // The overview may open behind the main window. It is activated, and the test waits until it
    // is the active window before sending keys.
    overview->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), overview);

    // Sent to the overview itself; the main window must stay open afterwards.
    QTest::keyClick(overview, Qt::Key(key), modifiers);
    QVERIFY(!overview->isVisible());
    QVERIFY(driver.window.isVisible());
}

void KeysAndReadersTest::calendarKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    // F4 and Alt+Down must open the calendar. Plain Down must not open it and steps the date
    // instead.
    QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier)
                              << true;
    QTest::newRow("Down steps the date instead")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers() << false;
}

void KeysAndReadersTest::calendarKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowDriver driver;
    showActive(driver.window);
    auto* picker = driver.find<QDateEdit>("dtpStartDate");
    // The picker takes the focus so the key click acts on it, as a user's key would.
    picker->setFocus();
    const QDate before = picker->date();

    QTest::keyClick(picker, Qt::Key(key), modifiers);
    // The popup calendar is looked up as a child of the picker. It may not exist until first
    // opened, hence the null check.
    auto* calendar = picker->findChild<QCalendarWidget*>();
    const bool open = calendar && calendar->isVisible();
    QTEST(open, "opens");
    if (open) {
        // The calendar opens on the date already set, and opening it must not change that date.
        QCOMPARE(calendar->selectedDate(), before);
        QCOMPARE(picker->date(), before);
        // The popup is closed by closing its own window, so it does not outlive the driver.
        calendar->window()->close();
    } else {
        // Without the calendar, Down must have changed the date.
        QVERIFY(picker->date() != before);
    }
}

void KeysAndReadersTest::solvedFigureIsFocused_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // The four inputs fill payment count, rate, principal and payment, in that order. The empty
    // one is the figure the button solves. Solving the principal from the rounded 699.21 gives
    // 99999.36, not 100000.
    QTest::newRow("payment") << "btnPaymentAmount" << QStringList { "360", "7.5", "100000", "" }
                             << "txtPaymentAmount"
                             << "699.21";
    QTest::newRow("rate") << "btnInterestRate" << QStringList { "360", "", "100000", "699.21" }
                          << "txtInterestRate"
                          << "7.5";
    QTest::newRow("count") << "btnNumberOfPayments" << QStringList { "", "7.5", "100000", "699.21" }
                           << "txtNumberOfPayments"
                           << "360";
    QTest::newRow("principal") << "btnPrincipal" << QStringList { "360", "7.5", "", "699.21" }
                               << "txtPrincipal"
                               << "99999.36";
    // All four inputs are set, and with 60 payments of 699.21 a balloon of 94617.80 remains.
    QTest::newRow("balloon") << "btnBalloon" << QStringList { "60", "7.5", "100000", "699.21" }
                             << "txtBalloon"
                             << "94617.80";
    // One payment gives a notice instead of a result, so field and value are left empty.
    QTest::newRow("a notice focuses no result")
        << "btnPaymentAmount" << QStringList { "1", "7.5", "100000", "" } << QString() << QString();
}

void KeysAndReadersTest::solvedFigureIsFocused()
{
    QFETCH(QString, button);
    QFETCH(QStringList, input);
    QFETCH(QString, field);
    QFETCH(QString, value);

    WindowDriver driver;
    // Listed in the same order as the data rows' input columns, since they are matched by index.
    const QStringList names { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
        "txtPaymentAmount" };
    for (int i = 0; i < names.size(); ++i)
        driver.setText(names[i], input[i]);

    auto* command = driver.button(button);
    // The focus starts on the button, so a focus on the result field shows that solving moved it
    // there.
    command->setFocus();
    {
        // The answerer lives only for the click, and dismisses the notice in the last data row so
        // the click can return.
        DialogAnswerer answerer;
        command->click();
    }

    // A screen reader reads the field the focus lands in.
    QWidget* focused = driver.window.focusWidget();
    if (field.isEmpty()) {
        // A notice leaves the focus on the field at fault, not on a result.
        QCOMPARE(focused, driver.field("txtNumberOfPayments"));
        return;
    }
    QCOMPARE(focused, driver.field(field));
    QCOMPARE(driver.text(field), value);
}

void KeysAndReadersTest::overviewSpeaks()
{
    WindowDriver driver;
    // The overview can be opened from its menu item without showing the main window first.
    driver.find<QAction>("mnuOverview")->trigger();
    auto* overview = driver.find<overview::OverviewWindow>("frmOverview");
    QCOMPARE(overview->accessibleName(), "Loan Overview");
    // Null when there is no accessible interface for the window; its role must be Window.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(overview);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Window);

    // The chart descriptions spell out this loan's figures: the balance range, both payoff dates
    // and the interest totals with and without the extra payments.
    driver.scheduleEarlyPayoffLoan();
    auto* balance = overview->findChild<QChartView*>("chtBalance");
    auto* interest = overview->findChild<QChartView*>("chtInterest");
    QCOMPARE(balance->accessibleName(), "Balance chart");
    QCOMPARE(balance->accessibleDescription(),
        "Balance from $100,000 to $0, paid off 5/31/2047; without the extra 12/31/2056");
    QCOMPARE(interest->accessibleName(), "Interest chart");
    QCOMPARE(interest->accessibleDescription(),
        "Interest paid from $0 to $95,406.48, paid off 5/31/2047; without the extra "
        "$151,721.99 by 12/31/2056");
    QCOMPARE(overview->findChild<QTableView*>("mfgYearly")->accessibleName(), "Yearly Totals");
}

QTEST_MAIN(KeysAndReadersTest)
#include "keys_and_readers_test.moc"
