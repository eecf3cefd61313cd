// The main window as the user meets it: its layout and start state, the
// input fields' typing rules, the Clear command, the menus and Exit.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "screen/grid_setup.h"

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

// Qt Test runs each private slot in turn, and a slot ending in _data supplies rows for the slot of
// the same name. Each test builds its own window through a fresh WindowDriver.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. Every expected text here, such as "1/31/2027" or "1,000",
    // is in US English form.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void startsEmptyWithTitlesAndToday();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void tabOrderFollowsTheFields();
    void menuItemsHaveCaptionsAndShortcuts_data();
    void menuItemsHaveCaptionsAndShortcuts();

    void typingIsFiltered_data();
    void typingIsFiltered();
    void enteringAFieldSelectsItsText();
    void editingKeys_data();
    void editingKeys();
    void gridAndDatePickerAreOneTabStop_data();
    void gridAndDatePickerAreOneTabStop();
    void datePickerArrowsMoveBetweenParts_data();
    void datePickerArrowsMoveBetweenParts();

    void clearAnsweredNoChangesNothing();
    void clearAnsweredYesEmptiesTheWindow();

    void fileItemsRunTheButtonsCommands();
    void scheduleItemRunsEvenWhenButtonIsDisabled();
    void exitEndsTheProgram();
};

void MainWindowTest::startsEmptyWithTitlesAndToday()
{
    // The window is checked before it is shown. Only the visibility checks at the end need it on
    // screen.
    WindowDriver driver;
    QCOMPARE(driver.window.objectName(), QString("frmAmortization"));
    QCOMPARE(driver.window.windowTitle(), QString("Quorvane Amortization Calculator"));

    // All eight fields start blank.
    for (const char* name : { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
             "txtPaymentAmount", "txtBalloon", "txtExtra", "txtInterestSaved", "txtPaymentsSaved" })
        QVERIFY2(driver.text(name).isEmpty(), name);
    // The three output fields take no typing.
    for (const char* name : { "txtBalloon", "txtInterestSaved", "txtPaymentsSaved" })
        QVERIFY2(driver.field(name)->isReadOnly(), name);

    // The start date is today's date, read at the moment the check runs.
    QCOMPARE(driver.find<QDateEdit>("dtpStartDate")->date(), QDate::currentDate());
    QVERIFY(driver.button("btnSchedule")->isEnabled());

    auto* schedule = driver.find<QTableView>("mfgSchedule");
    QCOMPARE(schedule->model()->rowCount(), 0);
    QStringList titles;
    for (int c = 0; c < schedule->model()->columnCount(); ++c)
        titles << schedule->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titles,
        QStringList({ "#", "Date", "Interest Rate", "Principal", "Payment", "Applied Principal",
            "Applied Interest", "Total Interest", "Total Principal", "Total Extra" }));
    // Each column is fitted as wide as designed, or as its title needs.
    const int designed[] = { 495, 1095, 1095, 1095, 1095, 1395, 1290, 1095, 1095, 900 };
    // The designed widths are divided by 15 with integer division, as in
    // controlsSitWhereTheyBelong: 495 / 15 = 33 and 1395 / 15 = 93.
    for (int c = 0; c < 10; ++c) {
        const int width = fittedColumnWidth(*schedule, c);
        QVERIFY(width >= designed[c] / 15);
        // Only two widths pass, the designed one or the header's size hint for that title. Any
        // other value fails, even a larger one.
        QVERIFY(
            width == designed[c] / 15 || width == schedule->horizontalHeader()->sectionSizeHint(c));
        // The section actually shown may be wider than the fitted width, but never narrower.
        QVERIFY(schedule->horizontalHeader()->sectionSize(c) >= width);
    }

    // The summary grid has 8 columns, and the first is titled for the count.
    auto* summary = driver.find<QTableView>("mfgHeader");
    QCOMPARE(summary->model()->columnCount(), 8);
    QCOMPARE(
        summary->model()->headerData(0, Qt::Horizontal).toString(), QString("Number of Payments"));

    // isVisible is false for every widget until its window is shown, so the hidden checks come
    // after show. The schedule grid being visible shows the check can succeed.
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    for (const char* hidden : { "mfgHeader", "picLogo", "dtpScheduleDate" })
        QVERIFY2(!driver.find(hidden)->isVisible(), hidden);
    QVERIFY(schedule->isVisible());
}

// Each row holds a control's designed rectangle in twips and, where it has one, its caption.
void MainWindowTest::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");

    QTest::newRow("fraValues") << "fraValues" << QRect(120, 120, 3975, 3495) << "";
    QTest::newRow("btnNumberOfPayments")
        << "btnNumberOfPayments" << QRect(240, 360, 1695, 495) << "Number of Payments";
    QTest::newRow("txtPaymentAmount") << "txtPaymentAmount" << QRect(2280, 2280, 1215, 285) << "";
    QTest::newRow("dtpStartDate") << "dtpStartDate" << QRect(1920, 360, 1215, 375) << "";
    QTest::newRow("Label2") << "Label2" << QRect(360, 1080, 1215, 255) << "Extra Principal:";
    QTest::newRow("btnSchedule") << "btnSchedule" << QRect(1200, 2760, 1335, 495) << "Schedule";
    QTest::newRow("btnExit") << "btnExit" << QRect(1080, 2280, 1215, 495) << "Exit";
    QTest::newRow("fraSchedule") << "fraSchedule" << QRect(120, 3720, 11415, 3015) << "";
    QTest::newRow("mfgSchedule") << "mfgSchedule" << QRect(240, 240, 11025, 2655) << "";
}

void MainWindowTest::controlsSitWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    WindowDriver driver;
    QWidget* widget = driver.find(name);
    // geometry() is relative to the parent widget, and each twips value is divided by 15 with
    // integer division. For example, fraValues at 120, 120, 3975, 3495 must sit at 8, 8, 265, 233.
    QCOMPARE(widget->geometry(),
        QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // The caption is read through the "text" property, which buttons and labels both have. Rows
    // with an empty caption skip this check.
    if (!caption.isEmpty())
        QCOMPARE(widget->property("text").toString(), caption);
}

void MainWindowTest::tabOrderFollowsTheFields()
{
    WindowDriver driver;
    // The walk starts at txtNumberOfPayments, and each following name must be the next named
    // widget in the focus chain.
    const QStringList expected { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
        "txtPaymentAmount", "btnNumberOfPayments", "btnInterestRate", "btnPrincipal",
        "btnPaymentAmount", "btnBalloon", "dtpStartDate", "cboFrequency", "cboCompounding",
        "btnRateChanges", "txtExtra", "btnPrepayments", "btnSchedule", "btnClear", "btnPrint",
        "btnExit", "mfgSchedule" };
    QWidget* widget = driver.find(expected.front());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // nextInFocusChain moves one widget along the chain, named or not.
        widget = widget->nextInFocusChain();
        // A date editor brings its own line edit into the chain.
        while (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            widget = widget->nextInFocusChain();
        QCOMPARE(widget->objectName(), expected[i]);
    }
}

// Captions are compared exactly. '&' marks the mnemonic letter, and the single character "…" and
// three points "..." both occur and are not interchangeable. Rows with no shortcut expect an empty
// QKeySequence.
void MainWindowTest::menuItemsHaveCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("mnuNumberOfPayments") << "mnuNumberOfPayments"
                                         << "&Number of Payments" << QKeySequence();
    QTest::newRow("mnuPrincipal") << "mnuPrincipal"
                                  << "P&rincipal" << QKeySequence();
    QTest::newRow("mnuPaymentAmount") << "mnuPaymentAmount"
                                      << "Payment &Amount" << QKeySequence();
    QTest::newRow("mnuPrint") << "mnuPrint"
                              << "&Print" << QKeySequence("Ctrl+P");
    QTest::newRow("mnuPrintPreview") << "mnuPrintPreview"
                                     << "Print Pre&view…" << QKeySequence();
    QTest::newRow("mnuNew") << "mnuNew"
                            << "&New" << QKeySequence("Ctrl+N");
    QTest::newRow("mnuOpen") << "mnuOpen"
                             << "&Open…" << QKeySequence("Ctrl+O");
    QTest::newRow("mnuOpenRecent") << "mnuOpenRecent"
                                   << "Open &Recent" << QKeySequence();
    QTest::newRow("mnuSave") << "mnuSave"
                             << "&Save" << QKeySequence("Ctrl+S");
    QTest::newRow("mnuSaveAs") << "mnuSaveAs"
                               << "Save &As…" << QKeySequence("Ctrl+Shift+S");
    // Exit is bound to F3, which exitEndsTheProgram presses.
    QTest::newRow("mnuExit") << "mnuExit"
                             << "E&xit" << QKeySequence("F3");
    QTest::newRow("mnuContents") << "mnuContents"
                                 << "&Contents" << QKeySequence("F1");
    QTest::newRow("mnuQuorvane") << "mnuQuorvane"
                                 << "Quorvane Software on the Web..." << QKeySequence();
    QTest::newRow("mnuAbout") << "mnuAbout"
                              << "&About..." << QKeySequence();
}

void MainWindowTest::menuItemsHaveCaptionsAndShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    WindowDriver driver;
    // find<QAction> looks the action up by its object name.
    auto* action = driver.find<QAction>(name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

// Each row types a string into one field and gives the text the field must then hold.
void MainWindowTest::typingIsFiltered_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("minus is dropped") << "txtInterestRate"
                                      << "-5"
                                      << "5";
    QTest::newRow("group separator stays") << "txtPrincipal"
                                           << "1,000"
                                           << "1,000";
    QTest::newRow("separators stay in the count") << "txtNumberOfPayments"
                                                  << "1,2.5"
                                                  << "1,2.5";
    // The filter passes characters, not valid figures, so "1.2.3" stays whole.
    QTest::newRow("two points pass") << "txtPrincipal"
                                     << "1.2.3"
                                     << "1.2.3";
    // Letters and blanks are dropped wherever they stand, so "a 7b.5" leaves "7.5".
    QTest::newRow("letters and blanks") << "txtExtra"
                                        << "a 7b.5"
                                        << "7.5";
    // '\b' in the typed string stands for a Backspace press: "123", then Backspace, then "4"
    // leaves "124".
    QTest::newRow("backspace edits") << "txtPaymentAmount"
                                     << "123\b4"
                                     << "124";
}

void MainWindowTest::typingIsFiltered()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    QLineEdit* edit = driver.field(field);
    edit->setFocus();
    // Each character goes as its own key event. '\b' is sent as Qt::Key_Backspace, so it edits the
    // text instead of reaching the filter as a character.
    for (QChar c : typed) {
        if (c == '\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(c));
    }
    QCOMPARE(edit->text(), expected);
}

void MainWindowTest::enteringAFieldSelectsItsText()
{
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    // setText puts the figures in directly, skipping the key filter.
    driver.setText("txtPrincipal", "250.00");
    driver.setText("txtPaymentAmount", "99.00");
    driver.field("txtInterestRate")->setFocus();

    // Enter does nothing; no command runs.
    DialogAnswerer answerer;
    // Both Return and the keypad's Enter are tried.
    QTest::keyClick(driver.field("txtInterestRate"), Qt::Key_Return);
    QTest::keyClick(driver.field("txtInterestRate"), Qt::Key_Enter);
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(driver.text("txtInterestRate"), QString());

    // Tab from the rate must reach the principal, the next field in the tab order, and select all
    // of its text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver.field("txtPrincipal"));
    QCOMPARE(driver.field("txtPrincipal")->selectedText(), QString("250.00"));
    // A typed key then replaces the selection, so "250.00" becomes "3".
    QTest::keyClicks(driver.field("txtPrincipal"), "3");
    QCOMPARE(driver.text("txtPrincipal"), QString("3"));

    QLineEdit* payment = driver.field("txtPaymentAmount");
    // A mouse click in the middle of the payment field must also select the whole text, not just
    // place the cursor.
    QTest::mouseClick(payment, Qt::LeftButton, {}, payment->rect().center());
    QCOMPARE(payment->selectedText(), QString("99.00"));
}

namespace {

// Presses a key with the text an X11 desktop gives it: Delete carries DEL,
// Backspace BS, and Ctrl with a letter the letter's control character.
void pressAsOnX11(QWidget* widget, QKeyCombination chord)
{
    const Qt::Key key = chord.key();
    const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
    QString text;
    // Delete always carries DEL and Backspace BS, whatever the modifiers, so Shift+Delete and
    // Ctrl+Backspace carry them too.
    if (key == Qt::Key_Delete)
        text = QChar(0x7f);
    else if (key == Qt::Key_Backspace)
        text = QChar(0x08);
    else if (key >= Qt::Key_A && key <= Qt::Key_Z && modifiers.testFlag(Qt::ControlModifier))
        text = QChar(key - Qt::Key_A + 1);
    else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        text = QChar(key).toLower();
    // Sends the press and the release, both with the text built above.
    QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

} // namespace

// Each row sets a text and a cursor position, fills the clipboard, presses the keys, and gives the
// text and clipboard expected afterwards.
void MainWindowTest::editingKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard"); // before the keys
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboardAfter");

    // Delete at position 1 removes the "2", so "12345" becomes "1345".
    QTest::newRow("Delete") << "12345" << 1 << QKeySequence(Qt::Key_Delete) << ""
                            << "1345"
                            << "";
    // Ctrl+Delete from position 0 removes the word "250" after the cursor, and Ctrl+Backspace from
    // position 3 removes the same word before it. Both leave ".00".
    QTest::newRow("Ctrl+Delete") << "250.00" << 0 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << ""
                                 << ".00"
                                 << "";
    QTest::newRow("Ctrl+Backspace")
        << "250.00" << 3 << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << ""
        << ".00"
        << "";
    // The cursor starts at the end. Ctrl+A selects all and Shift+Delete cuts it, leaving the field
    // empty and "250.00" on the clipboard.
    QTest::newRow("Shift+Delete cuts the selection")
        << "250.00" << 6 << QKeySequence("Ctrl+A, Shift+Del") << ""
        << ""
        << "250.00";
    // The clipboard starts as "x", so a copy or a cut shows by replacing it.
    QTest::newRow("Ctrl+A, Ctrl+C") << "699.21" << 0 << QKeySequence("Ctrl+A, Ctrl+C") << "x"
                                    << "699.21"
                                    << "699.21";
    QTest::newRow("Ctrl+A, Ctrl+X") << "699.21" << 0 << QKeySequence("Ctrl+A, Ctrl+X") << "x"
                                    << ""
                                    << "699.21";
    // Pasted text is read by the fields' rule, not filtered (a rate's
    // separators aside, which show as the locale's).
    QTest::newRow("Ctrl+V pastes unfiltered")
        << "1" << 1 << QKeySequence(Qt::CTRL | Qt::Key_V) << "-2$5 x"
        << "1-2$5 x"
        << "-2$5 x";
    // A single Ctrl+Z must take back both typed characters "5" and "0", leaving "7".
    QTest::newRow("Ctrl+Z undoes the typing") << "7" << 1 << QKeySequence("5, 0, Ctrl+Z") << ""
                                              << "7"
                                              << "";
    // Backspace at the end removes the last character, so "7.5" becomes "7.".
    QTest::newRow("Backspace") << "7.5" << 3 << QKeySequence(Qt::Key_Backspace) << ""
                               << "7."
                               << "";
}

// The five fields edit as any text field does, apart from the characters
// they refuse to type.
void MainWindowTest::editingKeys()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(QString, clipboardAfter);

    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    QApplication::clipboard()->setText(clipboard);
    // The same row runs on all five input fields.
    for (const char* name : { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
             "txtPaymentAmount", "txtExtra" }) {
        QLineEdit* field = driver.field(name);
        field->setFocus();
        // setText moves the cursor to the end and clears the undo history. The cursor is therefore
        // set after it, and Ctrl+Z can undo only the keys pressed here.
        field->setText(text);
        field->setCursorPosition(cursor);
        // Each key combination of the sequence is pressed in turn, with the text pressAsOnX11
        // gives it.
        for (int i = 0; i < keys.count(); ++i)
            pressAsOnX11(field, keys[i]);
        QCOMPARE(field->text(), expected);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        // The clipboard is reset after each field, since a cut or copy on one field would
        // otherwise change what the next field starts with.
        QApplication::clipboard()->setText(clipboard);
    }
}

void MainWindowTest::gridAndDatePickerAreOneTabStop_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("currentRow"); // in the grid; -1 where it does not matter

    // From the grid, Tab goes to txtBalloon and Shift+Tab back to btnExit, while the arrow keys
    // and Page Down stay inside the grid.
    QTest::newRow("Tab leaves the grid")
        << "mfgSchedule" << QKeySequence(Qt::Key_Tab) << "txtBalloon" << -1;
    // Shift+Tab reaches a widget as Key_Backtab with Shift held, so that is what the row sends.
    QTest::newRow("Shift+Tab leaves the grid")
        << "mfgSchedule" << QKeySequence(Qt::SHIFT | Qt::Key_Backtab) << "btnExit" << -1;
    QTest::newRow("Down moves within the grid")
        << "mfgSchedule" << QKeySequence("Down, Down") << "mfgSchedule" << 2;
    // Page Down moves by a page, whose row count depends on the grid's height, so the test accepts
    // any row from 2 on.
    QTest::newRow("Page Down moves within the grid")
        << "mfgSchedule" << QKeySequence(Qt::Key_PageDown) << "mfgSchedule" << 9;
    QTest::newRow("Tab after arrows still leaves the grid")
        << "mfgSchedule" << QKeySequence("Down, Right, Tab") << "txtBalloon" << -1;
    // From the picker, Tab goes to cboFrequency and Shift+Tab to btnBalloon. After Right, Right
    // has moved to the year part, Tab must still leave the picker.
    QTest::newRow("Tab leaves the date picker")
        << "dtpStartDate" << QKeySequence(Qt::Key_Tab) << "cboFrequency" << -1;
    QTest::newRow("Shift+Tab leaves the date picker")
        << "dtpStartDate" << QKeySequence(Qt::SHIFT | Qt::Key_Backtab) << "btnBalloon" << -1;
    QTest::newRow("Tab leaves the date picker from the year")
        << "dtpStartDate" << QKeySequence("Right, Right, Tab") << "cboFrequency" << -1;
}

void MainWindowTest::gridAndDatePickerAreOneTabStop()
{
    QFETCH(QString, from);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, to);
    QFETCH(int, currentRow);

    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    // A 36-payment schedule gives the grid enough rows for Down and Page Down. setText skips the
    // key filter.
    driver.setText("txtNumberOfPayments", "36");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    auto* grid = driver.find<QTableView>("mfgSchedule");
    // Before any key is pressed, the current cell is row 0, column 0.
    grid->setCurrentIndex(grid->model()->index(0, 0));

    // Focus is given with TabFocusReason, as if the widget had been reached by Tab.
    driver.find(from)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(QApplication::focusWidget(), keys[i].key(), keys[i].keyboardModifiers());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), to);
    // Rows with -1 skip the row check. Row 2 must be exact, as two Downs from row 0 give it, while
    // the Page Down row only needs to reach at least row 2. The actual row is printed on failure.
    if (currentRow >= 0)
        QVERIFY2(
            currentRow == 2 ? grid->currentIndex().row() == 2 : grid->currentIndex().row() >= 2,
            qPrintable(QString::number(grid->currentIndex().row())));
}

void MainWindowTest::datePickerArrowsMoveBetweenParts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<QDate>("date");

    // 1/31/2027 under English settings: month, day, year.
    const QDate start(2027, 1, 31);
    // Entered by Tab, the picker starts at the month part.
    QTest::newRow("starts at the month") << QKeySequence() << QDateTimeEdit::MonthSection << start;
    QTest::newRow("Right to the day")
        << QKeySequence(Qt::Key_Right) << QDateTimeEdit::DaySection << start;
    QTest::newRow("Right, Right to the year")
        << QKeySequence("Right, Right") << QDateTimeEdit::YearSection << start;
    // Right from the year part stays at the year part, and focus does not leave the picker.
    QTest::newRow("Right stops at the year")
        << QKeySequence("Right, Right, Right") << QDateTimeEdit::YearSection << start;
    QTest::newRow("Right, Left back to the month")
        << QKeySequence("Right, Left") << QDateTimeEdit::MonthSection << start;
    // Up in the year part raises 2027 to 2028. January 31 exists in both years, so the day stays
    // the same.
    QTest::newRow("Up raises the year")
        << QKeySequence("Right, Right, Up") << QDateTimeEdit::YearSection << QDate(2028, 1, 31);
}

void MainWindowTest::datePickerArrowsMoveBetweenParts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(QDate, date);

    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    auto* picker = driver.find<QDateEdit>("dtpStartDate");
    // The date is set directly and checked in its en_US text before any key is pressed.
    picker->setDate(QDate(2027, 1, 31));
    QCOMPARE(picker->text(), QString("1/31/2027"));
    // The picker is reached with Tab from btnBalloon, its predecessor in the tab order, the way a
    // user reaches it.
    driver.button("btnBalloon")->setFocus();
    QTest::keyClick(driver.button("btnBalloon"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picker);
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(picker, keys[i].key(), keys[i].keyboardModifiers());
    QCOMPARE(picker->currentSection(), section);
    QCOMPARE(picker->date(), date);
    // No arrow key may move focus out of the picker.
    QCOMPARE(QApplication::focusWidget(), picker);
}

void MainWindowTest::clearAnsweredNoChangesNothing()
{
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtExtra", "5");
    // The Schedule button is disabled so the test can see whether Clear would enable it again.
    driver.button("btnSchedule")->setEnabled(false);

    // The answerer is given QMessageBox::No for the confirmation that the click brings up.
    DialogAnswerer answerer(QMessageBox::No);
    QTest::mouseClick(driver.button("btnClear"), Qt::LeftButton);

    // The confirmation text must match exactly and carry no icon. Answered No, it must leave the
    // fields and the disabled button as they were.
    QCOMPARE(answerer.texts, QStringList { "Are you sure you want to clear all fields?" });
    QCOMPARE(answerer.icons, QList<QMessageBox::Icon> { QMessageBox::NoIcon });
    QCOMPARE(driver.text("txtNumberOfPayments"), QString("12"));
    QCOMPARE(driver.text("txtExtra"), QString("5"));
    QVERIFY(!driver.button("btnSchedule")->isEnabled());
}

void MainWindowTest::clearAnsweredYesEmptiesTheWindow()
{
    WindowDriver driver;
    // The start date is not among the fields Clear empties, so it must come through Clear
    // unchanged.
    const QDate start(2026, 1, 31);
    driver.find<QDateEdit>("dtpStartDate")->setDate(start);
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    driver.setText("txtExtra", "5");
    // The answerer is given Yes, which the later Clear confirmation receives. The Schedule click
    // before that must bring up no notice.
    DialogAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(driver.button("btnSchedule"), Qt::LeftButton);
    QVERIFY(answerer.texts.isEmpty());
    auto* schedule = driver.find<QTableView>("mfgSchedule");
    // 12 payments give 12 rows.
    QCOMPARE(schedule->model()->rowCount(), 12);
    // The button is disabled again, so Clear's re-enabling it can be seen.
    driver.button("btnSchedule")->setEnabled(false);

    QTest::mouseClick(driver.button("btnClear"), Qt::LeftButton);

    for (const char* name : { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
             "txtPaymentAmount", "txtBalloon", "txtExtra", "txtInterestSaved", "txtPaymentsSaved" })
        QVERIFY2(driver.text(name).isEmpty(), name);
    QCOMPARE(schedule->model()->rowCount(), 0);
    QVERIFY(driver.button("btnSchedule")->isEnabled());
    QCOMPARE(driver.find<QDateEdit>("dtpStartDate")->date(), start);

    // Print after Clear finds no schedule. last() is used because the Clear confirmation text
    // comes before this notice.
    QTest::mouseClick(driver.button("btnPrint"), Qt::LeftButton);
    QCOMPARE(answerer.texts.last(), QString("You must create a schedule before printing."));
}

void MainWindowTest::fileItemsRunTheButtonsCommands()
{
    // Each File item behaves as its button: the same fields, the same notice.
    const QStringList items { "NumberOfPayments", "InterestRate", "Principal", "PaymentAmount",
        "Balloon", "Schedule", "Print" };
    for (const QString& item : items) {
        // Two fresh windows are built for each item, both with every field blank, so the button
        // and the menu item meet the same empty input.
        WindowDriver byButton, byMenu;
        DialogAnswerer answerer;
        QTest::mouseClick(byButton.button("btn" + item), Qt::LeftButton);
        // The button's notices are saved, and the list is emptied before the menu item runs.
        const QStringList buttonNotices = answerer.texts;
        answerer.texts.clear();
        byMenu.find<QAction>("mnu" + item)->trigger();
        QCOMPARE(answerer.texts, buttonNotices);
        // Every item must raise a notice on empty fields, so the comparison above is never between
        // two empty lists.
        QVERIFY2(!buttonNotices.isEmpty(), qPrintable(item));
        // The menu item must also leave the four input fields as the button left them.
        for (const char* name :
            { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal", "txtPaymentAmount" })
            QCOMPARE(byMenu.text(name), byButton.text(name));
    }

    // Clear is checked outside the loop because it asks first. Answered No, it changes nothing.
    WindowDriver driver;
    DialogAnswerer answerer(QMessageBox::No);
    driver.find<QAction>("mnuClear")->trigger();
    QCOMPARE(answerer.texts, QStringList { "Are you sure you want to clear all fields?" });
}

void MainWindowTest::scheduleItemRunsEvenWhenButtonIsDisabled()
{
    WindowDriver driver;
    // The menu item runs the schedule command even with the button disabled, and the notice shows
    // it ran on blank fields.
    driver.button("btnSchedule")->setEnabled(false);
    DialogAnswerer answerer;
    driver.find<QAction>("mnuSchedule")->trigger();
    QCOMPARE(answerer.texts,
        QStringList { "Schedule cannot be calculated without Number Of Payments and Principal." });
}

void MainWindowTest::exitEndsTheProgram()
{
    // Runs the application's own event loop, as the program does, and tells
    // whether the action ended it (code 0) before the timeout (code 1).
    const auto endsTheProgram = [](const std::function<void(WindowDriver&)>& act) {
        // Each action gets a fresh window. The window must be active for F3 to reach it as a
        // shortcut, and a window that never becomes active counts as not ended.
        WindowDriver driver;
        driver.window.show();
        driver.window.activateWindow();
        if (!QTest::qWaitForWindowActive(&driver.window))
            return false;
        // The action runs from inside the event loop that exec starts, as soon as the loop begins.
        QTimer::singleShot(0, &driver.window, [&] { act(driver); });
        // Both timers use the window as their context, so a timer still pending when the driver is
        // destroyed at the lambda's end is dropped and cannot end a later loop.
        QTimer::singleShot(2000, &driver.window, [] { QCoreApplication::exit(1); });
        return QCoreApplication::exec() == 0;
    };
    // The Exit button, F3 pressed in a field, and closing the window must each end the program.
    QVERIFY(endsTheProgram(
        [](WindowDriver& d) { QTest::mouseClick(d.button("btnExit"), Qt::LeftButton); }));
    QVERIFY(endsTheProgram(
        [](WindowDriver& d) { QTest::keyClick(d.field("txtPrincipal"), Qt::Key_F3); }));
    QVERIFY(endsTheProgram([](WindowDriver& d) { d.window.close(); }));
}

// Expands to main(), which builds the application object and runs the private slots in the order
// they are declared.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
