/*
 * Tests the about box through its child widgets and the finished signal. Each case builds its own
 * box: the ownership line is checked against a clock fixed to a given day, the five ways out each
 * close it once, OK is the only control the focus can reach, and the box is a fixed-size modal
 * child of its owner. Cases that send keys or read the focus first show the box and wait for its
 * window.
 */
#include "about/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Gives the box a clock that returns the same day on every call, so the year shown does not depend
// on when the test runs.
about::Clock fixedDay(QDate day)
{
    return [day] { return day; };
}

// Reads the ownership line as the user sees it, found through the label's object name rather than
// through anything the box exposes.
QString ownershipShown(const AboutBox& box)
{
    return box.findChild<QLabel*>("lblOwnership")->text();
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void ownershipFollowsTheYear_data();
    void ownershipFollowsTheYear();
    void everyWayOutClosesTheBox_data();
    void everyWayOutClosesTheBox();
    void okIsTheFocusedDefault();
    void isAFixedModalBoxOfItsOwner();
};

// The two rows at either end of the first year expect the single-year text; any later year expects
// a range up to today's year. The last row checks that a four-digit year appears with no grouping
// separator.
void AboutBoxTest::ownershipFollowsTheYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("ownership");

    const QString designed = QStringLiteral("Copyright \u00A9 2000 Quorvane Software");
    QTest::newRow("1 January 2000: designed text") << QDate(2000, 1, 1) << designed;
    QTest::newRow("31 December 2000: designed text") << QDate(2000, 12, 31) << designed;
    QTest::newRow("2001: a range")
        << QDate(2001, 1, 1) << QStringLiteral("Copyright \u00A9 2000 - 2001 Quorvane Software");
    QTest::newRow("2024: a range")
        << QDate(2024, 6, 30) << QStringLiteral("Copyright \u00A9 2000 - 2024 Quorvane Software");
    QTest::newRow("9999: plain digits")
        << QDate(9999, 12, 31) << QStringLiteral("Copyright \u00A9 2000 - 9999 Quorvane Software");
}

void AboutBoxTest::ownershipFollowsTheYear()
{
    QFETCH(QDate, today);
    QFETCH(QString, ownership);

    // No owner is needed here: the box is never shown, and only its label's text is read.
    AboutBox box(nullptr, fixedDay(today));
    QCOMPARE(ownershipShown(box), ownership);
}

void AboutBoxTest::everyWayOutClosesTheBox_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("click on OK") << "click";
    QTest::newRow("close box") << "close box";
}

void AboutBoxTest::everyWayOutClosesTheBox()
{
    QFETCH(QString, way);

    QWidget owner;
    owner.show();
    // open() shows the box window-modal and returns at once, so keys and clicks can be sent while
    // it is up; finished is emitted once, whichever way it is closed.
    AboutBox box(&owner);
    QSignalSpy finished(&box, &QDialog::finished);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    if (way == "enter")
        QTest::keyClick(&box, Qt::Key_Return);
    else if (way == "keypad enter")
        QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    else if (way == "esc")
        QTest::keyClick(&box, Qt::Key_Escape);
    else if (way == "click")
        QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    else
        box.close();

    QCOMPARE(finished.count(), 1);
    QVERIFY(!box.isVisible());
}

void AboutBoxTest::okIsTheFocusedDefault()
{
    AboutBox box(nullptr);
    box.show();
    // The box must be the active window before focusWidget can name the button that holds the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&box));

    auto* cmdOK = box.findChild<QPushButton*>("cmdOK");
    QVERIFY(cmdOK->isDefault());
    QCOMPARE(QApplication::focusWidget(), cmdOK);
    // No other control of the box can take the focus.
    for (QWidget* child : box.findChildren<QWidget*>())
        if (child != cmdOK && child->isVisibleTo(&box))
            QCOMPARE(child->focusPolicy() & Qt::TabFocus, 0);
}

void AboutBoxTest::isAFixedModalBoxOfItsOwner()
{
    QWidget owner;
    AboutBox box(&owner);

    QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About Quorvane Amortization Calculator"));
    QCOMPARE(box.parentWidget(), &owner);
    QVERIFY(box.isModal());
    // 9090 x 5025 twips at 15 twips a pixel, and it cannot be resized.
    QCOMPARE(box.size(), QSize(606, 335));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
