/*
 * Tests the splash screen with Qt Test: its ownership line as computed from an injected clock, its
 * frameless centred window, which keys and clicks end it, the timed hand-over to the main window,
 * and that an early close ends the application's event loop. Each test opens its own splash
 * through openSplash and holds it in a QPointer, so a destroyed splash reads as null. Afterwards,
 * cleanup deletes every top-level window that is left, so no test sees another's windows.
 * mainWindow finds the main window by its object name, and CloseWatcher samples it at the moment
 * the splash receives its Close event.
 */
#include "splash_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The clock ignores real time and yields the same day on every call, so the year-dependent
// ownership text can be reproduced.
about::Clock fixedDay(QDate day)
{
    return [day] { return day; };
}

// Yields null when no top-level widget has that name; the tests read null as "no hand-over
// happened".
QWidget* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmAmortization"))
            return window;
    return nullptr;
}

// Records whether the main window was on the screen when the splash screen
// closed: closing the last window first would end the program.
class CloseWatcher : public QObject {
public:
    // Only meaningful once closed is true; it is sampled inside the Close event, before the splash
    // is gone.
    bool mainWindowShownAtClose = false;
    bool closed = false;

protected:
    // Only observes: the base implementation is called for every event, so the filter never
    // swallows the Close or any other event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            closed = true;
            const QWidget* window = mainWindow();
            mainWindowShownAtClose = window && window->isVisible();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void ownershipFollowsTheYear_data();
    void ownershipFollowsTheYear();
    void isACentredFramelessWindow();
    void keysThatTypeACharacterEndIt_data();
    void keysThatTypeACharacterEndIt();
    void onlyAClickOnTheFrameEndsIt_data();
    void onlyAClickOnTheFrameEndsIt();
    void handsOverToTheMainWindowAfterTwoSeconds();
    void anEarlyCloseEndsTheProgram_data();
    void anEarlyCloseEndsTheProgram();

private:
    QPointer<SplashScreen> openSplash(QDate today = QDate(2024, 5, 1));
};

// Waiting for activation lets synthesized keys and the focus check reach the splash; if it never
// activates, the test only warns and carries on.
QPointer<SplashScreen> SplashScreenTest::openSplash(QDate today)
{
    QPointer<SplashScreen> splash = new SplashScreen(fixedDay(today));
    splash->show();
    splash->activateWindow();
    if (!QTest::qWaitForWindowActive(splash))
        qWarning("The splash screen did not become active");
    return splash;
}

void SplashScreenTest::cleanup()
{
    // Deleting one window may take others with it.
    QList<QPointer<QWidget>> windows;
    // Only parentless windows are collected, because deleting a parent already deletes its child
    // windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            windows << window;
    // A window destroyed together with an earlier one reads as null here, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

// Each row pairs a clock day with the expected line. Year 2000 gives the single-year text, and any
// other year gives a "2000 - year" range, even an earlier year such as 1999.
void SplashScreenTest::ownershipFollowsTheYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("ownership");

    const QString designed = QStringLiteral("Copyright \u00A9 2000 Quorvane Software");
    QTest::newRow("1 January 2000: designed text") << QDate(2000, 1, 1) << designed;
    QTest::newRow("31 December 2000: designed text") << QDate(2000, 12, 31) << designed;
    QTest::newRow("31 December 1999: a range")
        << QDate(1999, 12, 31) << QStringLiteral("Copyright \u00A9 2000 - 1999 Quorvane Software");
    QTest::newRow("2026: a range")
        << QDate(2026, 3, 15) << QStringLiteral("Copyright \u00A9 2000 - 2026 Quorvane Software");
}

void SplashScreenTest::ownershipFollowsTheYear()
{
    QFETCH(QDate, today);
    QFETCH(QString, ownership);

    SplashScreen splash(fixedDay(today));
    // The splash is a stack object, so a close must not delete it a second time.
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(splash.findChild<QLabel*>("lblOwnership")->text(), ownership);
}

void SplashScreenTest::isACentredFramelessWindow()
{
    QPointer<SplashScreen> splash = openSplash();

    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->size(), QSize(511, 353)); // 7665 x 5295 twips
    const QRect screen = splash->screen()->availableGeometry();
    // This allows two pixels of combined offset, since centring an odd leftover width or height
    // cannot land exactly on the screen's centre.
    QVERIFY((splash->geometry().center() - screen.center()).manhattanLength() <= 2);
    // No control takes the focus: keys reach the splash screen itself.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(!focus || focus == splash);
}

// The text column is what the key would type. Keys with text end the splash, while keys without it
// do not, and Delete is the one key that carries text yet must leave it open.
void SplashScreenTest::keysThatTypeACharacterEndIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ends");

    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    QTest::newRow("capital letter") << int(Qt::Key_Q) << "Q" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    QTest::newRow("punctuation") << int(Qt::Key_Comma) << "," << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << "" << false;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << false;
}

void SplashScreenTest::keysThatTypeACharacterEndIt()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, ends);

    QPointer<SplashScreen> splash = openSplash();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // The event is sent straight to the splash, so the result does not depend on which widget
    // holds the focus.
    QApplication::sendEvent(splash, &press);

    if (ends) {
        QTRY_VERIFY(splash.isNull());
    } else {
        QTest::qWait(50);
        QVERIFY(splash && splash->isVisible());
    }
    // Ending early by a key must not open the main window.
    QVERIFY(!mainWindow());
}

void SplashScreenTest::onlyAClickOnTheFrameEndsIt_data()
{
    QTest::addColumn<QString>("target");
    // A null position also means "click the target itself", which childAt cannot confirm for a
    // centred label.
    QTest::addColumn<QPoint>("position"); // within the target; null for its centre
    QTest::addColumn<bool>("ends");

    QTest::newRow("frame surface beside the labels") << "Frame1" << QPoint(480, 200) << true;
    QTest::newRow("frame surface above the logo") << "Frame1" << QPoint(100, 8) << true;
    QTest::newRow("company label") << "lblCompanyProduct" << QPoint() << false;
    QTest::newRow("product name") << "lblProductName" << QPoint() << false;
    QTest::newRow("Calculator") << "Label1" << QPoint() << false;
    QTest::newRow("version") << "lblVersion" << QPoint() << false;
    QTest::newRow("ownership line") << "lblOwnership" << QPoint() << false;
    QTest::newRow("legal notice") << "lblWarning" << QPoint() << false;
    QTest::newRow("logo") << "imgLogo" << QPoint() << false;
    // A point on the splash outside Frame1, where childAt finds no child.
    QTest::newRow("margin around the frame") << "frmSplash" << QPoint(4, 150) << false;
}

void SplashScreenTest::onlyAClickOnTheFrameEndsIt()
{
    QFETCH(QString, target);
    QFETCH(QPoint, position);
    QFETCH(bool, ends);

    QPointer<SplashScreen> splash = openSplash();
    QWidget* widget
        = target == splash->objectName() ? splash.data() : splash->findChild<QWidget*>(target);
    QVERIFY(widget);
    // This first proves that the chosen point really lies on the target and not on a child above
    // it. For the splash itself, no child may be there at all.
    if (!position.isNull())
        QCOMPARE(
            splash->childAt(widget->mapTo(splash, position)), widget == splash ? nullptr : widget);
    QTest::mouseClick(
        widget, Qt::LeftButton, {}, position.isNull() ? widget->rect().center() : position);

    if (ends) {
        QTRY_VERIFY(splash.isNull());
    } else {
        QTest::qWait(50);
        QVERIFY(splash && splash->isVisible());
    }
    QVERIFY(!mainWindow());
}

void SplashScreenTest::handsOverToTheMainWindowAfterTwoSeconds()
{
    QElapsedTimer clock;
    clock.start();
    QPointer<SplashScreen> splash = openSplash();
    CloseWatcher watcher;
    splash->installEventFilter(&watcher);
    // A click on the product name does not stop the hand-over.
    QTest::mouseClick(splash->findChild<QWidget*>("lblProductName"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
    // 1900 rather than 2000 leaves room for timer slack.
    QVERIFY(clock.elapsed() >= 1900);
    QVERIFY(watcher.closed);
    QVERIFY(watcher.mainWindowShownAtClose);
    QWidget* frmAmortization = mainWindow();
    QVERIFY(frmAmortization && frmAmortization->isVisible());
    // Having no parent, the main window is not deleted along with the splash.
    QVERIFY(!frmAmortization->parentWidget());
}

void SplashScreenTest::anEarlyCloseEndsTheProgram_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("a key") << true;
    QTest::newRow("a click on the frame") << false;
}

void SplashScreenTest::anEarlyCloseEndsTheProgram()
{
    QFETCH(bool, byKey);

    QPointer<SplashScreen> splash = openSplash();
    // The splash is the timer's context, so the lambda is skipped if the splash is already gone.
    QTimer::singleShot(100, splash, [splash, byKey] {
        if (byKey)
            QTest::keyClick(splash, Qt::Key_X);
        else
            QTest::mouseClick(
                splash->findChild<QWidget*>("Frame1"), Qt::LeftButton, {}, QPoint(480, 200));
    });
    // The program's own event loop: it must end by itself, well before the
    // hand-over would come.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Exiting with 1 turns a hang into a failed comparison instead of a test that never ends.
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(1500);

    // Returns 0 only when the loop ended by itself, before giveUp fired.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!mainWindow());
}

// Creates the QApplication and runs each slot in turn, calling cleanup after every test function
// and data row.
QTEST_MAIN(SplashScreenTest)
#include "splash_screen_test.moc"
