// The main window for a screen reader and a keyboard: every field says what
// it holds, the middle frame's labels belong to their fields, and a focused
// command button takes Enter as it takes Space while the fields still
// swallow Enter.

#include "dialog_answerer.h"
#include "window_driver.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreNamedAfterTheirCaptions_data();
    void fieldsAreNamedAfterTheirCaptions();
    void labelsBelongToTheirFields();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldPressesNoButton();
};

// Each row pairs a widget's object name with the name a screen reader should announce for it: the
// caption beside the field, or a name of its own for the schedule grid.
void AccessibilityTest::fieldsAreNamedAfterTheirCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("txtNumberOfPayments") << "txtNumberOfPayments"
                                         << "Number of Payments";
    QTest::newRow("txtInterestRate") << "txtInterestRate"
                                     << "Interest Rate";
    QTest::newRow("txtPrincipal") << "txtPrincipal"
                                  << "Principal";
    QTest::newRow("txtPaymentAmount") << "txtPaymentAmount"
                                      << "Payment Amount";
    QTest::newRow("txtBalloon") << "txtBalloon"
                                << "Balloon";
    QTest::newRow("dtpStartDate") << "dtpStartDate"
                                  << "Start Date";
    QTest::newRow("txtExtra") << "txtExtra"
                              << "Extra Principal";
    QTest::newRow("txtInterestSaved") << "txtInterestSaved"
                                      << "Interest Saved";
    QTest::newRow("txtPaymentsSaved") << "txtPaymentsSaved"
                                      << "Payments Saved";
    QTest::newRow("mfgSchedule") << "mfgSchedule"
                                 << "Amortization schedule";
}

void AccessibilityTest::fieldsAreNamedAfterTheirCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    WindowDriver driver;
    // The window is never shown; the accessible names are already set once it has been
    // constructed.
    QCOMPARE(driver.find(name)->accessibleName(), spoken);
}

void AccessibilityTest::labelsBelongToTheirFields()
{
    WindowDriver driver;
    // Each label's buddy is the field its caption describes, so a screen reader can read the
    // caption with the field and the label's mnemonic moves the focus there.
    const QList<QPair<QString, QString>> buddies { { "Label1", "dtpStartDate" },
        { "Label2", "txtExtra" }, { "Label3", "txtInterestSaved" },
        { "Label4", "txtPaymentsSaved" } };
    for (const auto& [label, field] : buddies)
        QCOMPARE(driver.find<QLabel>(label)->buddy(), driver.find(field));
}

// Three rows for each command button (Return, keypad Enter and Space), and each of them must click
// the focused button exactly once.
void AccessibilityTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    for (const char* name : { "btnNumberOfPayments", "btnInterestRate", "btnPrincipal",
             "btnPaymentAmount", "btnBalloon", "btnSchedule", "btnClear", "btnPrint", "btnExit" }) {
        QTest::addRow("%s Enter", name) << name << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << name << int(Qt::Key_Enter);
        QTest::addRow("%s Space", name) << name << int(Qt::Key_Space);
    }
}

void AccessibilityTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    // Any message box that the press raises is answered No at once, so no modal dialog holds up
    // the test.
    DialogAnswerer answerer(QMessageBox::No); // the commands' notices and Clear's question
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&driver.window));
    QPushButton* button = driver.button(name);
    // The focus is set before the spy is made, so only the key press can produce the counted
    // click.
    button->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);

    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

void AccessibilityTest::enterInAFieldPressesNoButton()
{
    DialogAnswerer answerer;
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&driver.window));
    // A spy on every push button in the window, so a click on any of them fails the case, not only
    // on the buttons under test; the spies are deleted by hand once their counts have been read.
    QList<QSignalSpy*> spies;
    for (QPushButton* button : driver.window.findChildren<QPushButton*>())
        spies << new QSignalSpy(button, &QPushButton::clicked);

    // A button that had the focus before must not become the field's default.
    driver.button("btnPrincipal")->setFocus();
    // Both kinds of Enter go to each of three fields in turn. A button that took them as its
    // default would show up as a click.
    for (const char* field : { "txtNumberOfPayments", "txtPrincipal", "txtExtra" }) {
        driver.field(field)->setFocus();
        QTest::keyClick(driver.field(field), Qt::Key_Return);
        QTest::keyClick(driver.field(field), Qt::Key_Enter);
    }
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
    // No message box appeared either, so no command ran far enough to raise one.
    QVERIFY(answerer.texts.isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
