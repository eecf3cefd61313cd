// The main window's Help menu: the help viewer at its contents (F1) and its
// index, the notice when the help is missing, the web item and the About
// box. This test runs from the build folder, beside the program's Help folder.

#include "amortization_window.h"
#include "dialog_answerer.h"
#include "help_window.h"
#include "hyperjump.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpContentWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Walks the top-level widgets and returns the first HelpWindow it finds, or null when none is
// open. The help window has no parent, so it is found here.
HelpWindow* helpWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(window))
            return help;
    return nullptr;
}

// Assumes the help window has a tab widget named "tabNavigation"; without one the call
// dereferences null. Returns the label of the selected tab, such as "Contents" or "Index".
QString currentTab(const HelpWindow& help)
{
    const auto* tabs = help.findChild<QTabWidget*>("tabNavigation");
    return tabs->tabText(tabs->currentIndex());
}

// The URL the topic browser is showing. The tests compare only its file name, so the scheme and
// host do not matter.
QUrl topicShown(const HelpWindow& help)
{
    return help.findChild<QTextBrowser*>("brwTopic")->source();
}

// Every file of the Help folder with its size and time of change.
QStringList snapshot(const QDir& folder)
{
    QStringList files;
    // Hidden files are included so that a lock or journal file the engine might leave also changes
    // the list. Times are in milliseconds, so a rewrite that keeps the same size still shows.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
        files << QStringLiteral("%1 %2 %3")
                     .arg(file.fileName())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    return files;
}

} // namespace

// Each test slot runs between init and cleanup, so every test starts with a new main window and a
// new dialog answerer.
class HelpMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f1OpensTheContentsAtWelcome();
    void indexOpensTheIndexTab();
    void thereIsOneHelpWindowWithNoOwner();
    void helpWritesNoFile();
    void missingHelpGivesANotice();
    void webItemOpensTheHomePageAndReturns();
    void aboutIsModalOverTheMainWindow();
    void closeKeysCloseTheHelp_data();
    void closeKeysCloseTheHelp();

private:
    // Finds a menu action by its object name. It returns null for an unknown name, and trigger
    // would then crash.
    QAction* menuItem(const char* name) const { return window_->findChild<QAction*>(name); }

    // The main window under test. It is destroyed in cleanup before the answerer.
    std::unique_ptr<AmortizationWindow> window_;
    // Answers modal dialogs during a test and records what they showed. The tests read its expect,
    // answered, texts and unexpected members.
    std::unique_ptr<DialogAnswerer> dialogs_;
};

void HelpMenuTest::init()
{
    // Created before the window, so the answerer is already in place when the window is built.
    dialogs_ = std::make_unique<DialogAnswerer>();
    window_ = std::make_unique<AmortizationWindow>();
    window_->show();
    // Key clicks such as F1 reach only an active window, so the test waits until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HelpMenuTest::cleanup()
{
    // Any notice text the answerer collected, and any dialog no test expected, fails the test in
    // cleanup. The failure message lists them one per line.
    const QStringList unexpected = dialogs_->texts + dialogs_->unexpected;
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    // The help window has no owner, so destroying the main window would leave it open; it is
    // deleted here. Deleting a null pointer when no help was opened does nothing.
    delete helpWindow();
    // The window goes before the answerer, so a dialog raised while the window closes is still
    // answered.
    window_.reset();
    dialogs_.reset();
}

void HelpMenuTest::f1OpensTheContentsAtWelcome()
{
    // A precondition: the built help collection must sit beside the program. Otherwise the
    // remaining checks test nothing.
    QVERIFY(QFileInfo::exists(HelpWindow::collectionFile()));

    // F1 is sent to an ordinary input field rather than to a menu, so the help key must work from
    // wherever the focus is.
    QTest::keyClick(window_->findChild<QWidget*>("txtPrincipal"), Qt::Key_F1);

    HelpWindow* help = helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(currentTab(*help), QStringLiteral("Contents"));
    QCOMPARE(topicShown(*help).fileName(), QStringLiteral("Welcome.htm"));
    QCOMPARE(
        help->findChild<QTextBrowser*>("brwTopic")->documentTitle(), QStringLiteral("Welcome"));
    // The table of contents arrives from the help file and marks Welcome.
    auto* contents = help->findChild<QHelpContentWidget*>("tvwContents");
    // The contents load from the help engine after the window shows, so QTRY keeps polling until
    // rows appear.
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    // Once the contents arrive, the Welcome entry must become the current item, matching the topic
    // already shown.
    QTRY_COMPARE(contents->currentIndex().data().toString(), QStringLiteral("Welcome"));

    // One click on a title opens its topic.
    const QModelIndex messages = contents->indexOf(
        QUrl(QStringLiteral("qthelp://example.quorvane.amortizationcalculator/doc/Messages.htm")));
    // indexOf gives an invalid index when the URL is not in the table of contents, so a renamed
    // topic fails here and not at the click.
    QVERIFY(messages.isValid());
    // One click, not a double click, at the centre of the entry's rectangle.
    QTest::mouseClick(
        contents->viewport(), Qt::LeftButton, {}, contents->visualRect(messages).center());
    // Checked without waiting: the topic must change as soon as the click is handled.
    QCOMPARE(topicShown(*help).fileName(), QStringLiteral("Messages.htm"));
}

void HelpMenuTest::indexOpensTheIndexTab()
{
    menuItem("mnuIndex")->trigger();

    HelpWindow* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(currentTab(*help), QStringLiteral("Index"));
    auto* index = help->findChild<QAbstractItemView*>("lstIndex");
    // The index model also fills in later, so the test waits for more than 20 keywords to be
    // present.
    QTRY_VERIFY(index->model()->rowCount() > 20);

    // A keyword leads to its topic.
    auto* keyword = help->findChild<QLineEdit*>("txtKeyword");
    // Types the keyword into the filter and presses Return, which opens the topic of the matching
    // keyword.
    QTest::keyClicks(keyword, "Balloon");
    QTest::keyClick(keyword, Qt::Key_Return);
    QTRY_COMPARE(topicShown(*help).fileName(), QStringLiteral("Balloon.htm"));
}

void HelpMenuTest::thereIsOneHelpWindowWithNoOwner()
{
    menuItem("mnuContents")->trigger();
    HelpWindow* first = helpWindow();
    QVERIFY(first);
    // No parent widget: the help is a top-level window of its own, independent of the main window.
    QVERIFY(!first->parentWidget());

    // Closing only hides the window. The next menu item must reuse the same object, which is why
    // the pointers are compared.
    first->close();
    menuItem("mnuIndex")->trigger();
    QCOMPARE(helpWindow(), first);
    QVERIFY(first->isVisible());
    // The Index item switches the tab of the window that is already open, rather than opening a
    // new one.
    QCOMPARE(currentTab(*first), QStringLiteral("Index"));

    // Closing it is not the program's end, and hiding the main window leaves it be.
    QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose));
    // The help window must stay visible when the main window is minimized.
    window_->showMinimized();
    QVERIFY(first->isVisible());
}

void HelpMenuTest::helpWritesNoFile()
{
    // A copy of the Help folder, newer than the collection remembers it, as
    // after an installation: an engine that may write would update it.
    QTemporaryDir copy;
    // The Help folder is taken to be whatever folder holds the collection file.
    const QDir built = QFileInfo(HelpWindow::collectionFile()).dir();
    for (const QString& name : built.entryList(QDir::Files)) {
        // The copy goes into an empty temporary folder, so QFile::copy never fails because a
        // target file already exists.
        QVERIFY(QFile::copy(built.filePath(name), copy.filePath(name)));
        QFile file(copy.filePath(name));
        // The file is opened first because setFileTime works only on an open file. Setting each
        // time one hour ahead makes every copy newer than the collection has on record.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    const QString collection = copy.filePath(QFileInfo(HelpWindow::collectionFile()).fileName());
    // Taken before the help opens, so any write, creation or deletion while it is open changes the
    // list.
    const QStringList before = snapshot(QDir(copy.path()));

    // Opens the help on an explicit collection path instead of the built one, and returns the
    // window or null.
    HelpWindow* help = HelpWindow::open(HelpWindow::Tab::Contents, window_.get(), collection);
    QVERIFY(help);
    QTRY_VERIFY(help->findChild<QHelpContentWidget*>("tvwContents")->model()->rowCount() > 0);
    // Switching to the index loads the index model as well, so both contents and index are read
    // from the copy.
    help->showTab(HelpWindow::Tab::Index);
    QTRY_VERIFY(help->findChild<QAbstractItemView*>("lstIndex")->model()->rowCount() > 0);
    // Deleting the window before the snapshot lets the engine close its files first.
    delete help;

    QCOMPARE(snapshot(QDir(copy.path())), before);
}

void HelpMenuTest::missingHelpGivesANotice()
{
    QTemporaryDir empty;
    // The Help subfolder does not exist inside the empty folder, so the path names a missing
    // collection.
    const QString missing = empty.filePath("Help/Quorvane Amortization Calculator Help.qhc");
    QString notice;
    // The handler runs on the next modal dialog. It keeps the box's text and accepts the box, so
    // open can return.
    dialogs_->expect([&notice](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed QVERIFY here returns only from the lambda. The count checked after open catches
        // a box that never appeared.
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Quorvane Amortization Calculator"));
        notice = box->text();
        box->accept();
    });

    // A missing collection makes open return null instead of a window.
    QCOMPARE(HelpWindow::open(HelpWindow::Tab::Contents, window_.get(), missing), nullptr);

    QCOMPARE(dialogs_->answered, 1);
    // The notice shows the path with native separators, which are backslashes on Windows, so the
    // expected text is converted the same way.
    QVERIFY2(notice.contains(QDir::toNativeSeparators(missing)), qPrintable(notice));
    QVERIFY(!helpWindow());
    // The engine was not allowed to create the file it did not find.
    QVERIFY(QDir(empty.path()).isEmpty());
}

void HelpMenuTest::webItemOpensTheHomePageAndReturns()
{
    QList<QUrl> opened;
    // Replaces the function that opens URLs, so no browser starts and each requested URL is
    // recorded.
    setUrlOpener([&opened](const QUrl& url) { opened << url; });

    menuItem("mnuQuorvane")->trigger();
    // Put back to empty straight after the click, so later code uses the default opener again.
    setUrlOpener({});

    QCOMPARE(opened, QList<QUrl> { QUrl(QStringLiteral("https://www.quorvane.example/")) });
    // The main window must be left enabled once the web item returns.
    QVERIFY(window_->isEnabled());
}

void HelpMenuTest::aboutIsModalOverTheMainWindow()
{
    bool blocked = false;
    dialogs_->expect([this, &blocked](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
        // The About box is owned by the main window, which is what makes it modal over that
        // window.
        QCOMPARE(modal->parentWidget(), window_.get());
        // The box becomes the active window a moment after it is shown.
        const bool active = QTest::qWaitFor([modal] { return modal->isActiveWindow(); });
        // True only when the box became active, is the application's modal widget, and the main
        // window has lost activity.
        blocked
            = active && QApplication::activeModalWidget() == modal && !window_->isActiveWindow();
        // Escape closes the box and ends its modal loop. Without it, trigger would never return.
        QTest::keyClick(modal, Qt::Key_Escape);
    });

    menuItem("mnuAbout")->trigger();

    QCOMPARE(dialogs_->answered, 1);
    QVERIFY(blocked);
    // No About dialog is left among the main window's children, so the box is deleted once it
    // closes.
    QVERIFY(!window_->findChild<QDialog*>("frmAbout"));
}

void HelpMenuTest::closeKeysCloseTheHelp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void HelpMenuTest::closeKeysCloseTheHelp()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    menuItem("mnuContents")->trigger();
    HelpWindow* help = helpWindow();
    QVERIFY(help);
    // The close keys reach the help only when its window is active.
    QVERIFY(QTest::qWaitForWindowActive(help));

    // The key goes to the topic browser, the widget holding the focus, so both keys must work from
    // inside the page.
    QTest::keyClick(help->findChild<QTextBrowser*>("brwTopic"), Qt::Key(key), modifiers);
    // Checked without waiting: hiding must happen while the key is handled.
    QVERIFY(!help->isVisible());
    QVERIFY(window_->isVisible());
}

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
