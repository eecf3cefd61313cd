// Loan files through the real main window: Save and Open keep every field
// and setting under either locale, the modified mark and the question
// before a modified loan is given up, bad files leave the window as it was,
// and the recent list.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "app/command_line.h"
#include "app/field_text.h"
#include "document/loan_file_writer.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class LoanFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveThenOpenKeepsTheLoan_data();
    void saveThenOpenKeepsTheLoan();
    void titleShowsTheFileAndItsModifiedMark();
    void modifiedLoanAsksBeforeItIsGivenUp_data();
    void modifiedLoanAsksBeforeItIsGivenUp();
    void unmodifiedOrEmptyLoanNeverAsks();
    void failedSaveKeepsTheLoanModified();
    void badFilesLeaveTheWindowAsItWas_data();
    void badFilesLeaveTheWindowAsItWas();
    void recentListKeepsTheLastTenNewestFirst();
    void droppedFileOpens();
    void commandLineLoanOpensWithItsOverrides();

private:
    // Maps a bare file name into the temporary folder, so every loan and CSV file a test writes
    // lands in a directory QTemporaryDir deletes when the fixture is destroyed.
    QString path(const QString& name) const { return folder_.filePath(name); }

    // folder_ holds the files the tests write; settingsFolder_ is where initTestCase points
    // QSettings, so the recent list outlives a window within the run but never reaches the user's
    // own settings.
    QTemporaryDir folder_;
    QTemporaryDir settingsFolder_;
};

namespace {

// The six main-window fields that shown() reads, in this order; the first is read as a count and
// the rest as amounts.
const QStringList LoanFields { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
    "txtPaymentAmount", "txtBalloon", "txtExtra" };

// Every field and setting is set away from its default, so a round trip that dropped any one of
// them would show. The principal varies so tests can tell two files apart by it.
document::LoanDocument offer(const std::string& principal = "100000")
{
    document::LoanDocument loan;
    loan.numberOfPayments = "360";
    loan.interestRate = "7.5";
    loan.principal = principal;
    loan.extraPrincipal = "200";
    loan.startDate = QDate(2027, 1, 31);
    loan.settings.frequency = loan::Frequency::Biweekly;
    loan.settings.compounding = loan::Compounding::SemiAnnually;
    loan.settings.rateChanges = { { 61, "5.25" } };
    loan.settings.prepayments = { { loan::PrepaymentKind::EveryYear, "5000", 12, 0 } };
    return loan;
}

// True only when the file opened and every byte was written; tests wrap it in QVERIFY so a failed
// setup stops the test before the window is driven.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array, so a missing file never compares equal to
// one that was written.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each file action goes through the real menu action, with the window's file dialog replaced by a
// lambda that returns a fixed path instead of asking.
struct LoanWindow : WindowDriver {
    // What the window shows of a loan: each field's figure, the start date
    // and the settings' choices and counts.
    QStringList shown()
    {
        // Entries 0 to 10 are the six fields, the date, the two choice indexes and the two button
        // captions; entries 11 and 12 are the savings texts, which the cross-locale comparison
        // leaves out.
        QStringList state;
        for (const QString& name : LoanFields) {
            const FigureKind kind
                = name == "txtNumberOfPayments" ? FigureKind::Count : FigureKind::Amount;
            state << QString::fromStdString(commandText(text(name), kind));
        }
        state << find<QDateEdit>("dtpStartDate")->date().toString(Qt::ISODate)
              << QString::number(find<QComboBox>("cboFrequency")->currentIndex())
              << QString::number(find<QComboBox>("cboCompounding")->currentIndex())
              << button("btnRateChanges")->text() << button("btnPrepayments")->text()
              << text("txtInterestSaved") << text("txtPaymentsSaved");
        return state;
    }

    // Returns the exported bytes only when no message box appeared, otherwise an empty array, so a
    // failed export cannot match a reference CSV.
    QByteArray exported(const QString& to)
    {
        window.setSaveDialog([to](QWidget*, const SaveRequest&) { return to; });
        DialogAnswerer answerer;
        find<QAction>("mnuExport")->trigger();
        return answerer.texts.isEmpty() ? fileBytes(to) : QByteArray();
    }

    void saveAs(const QString& to)
    {
        window.setSaveDialog([to](QWidget*, const SaveRequest&) { return to; });
        find<QAction>("mnuSaveAs")->trigger();
    }

    void open(const QString& from)
    {
        window.setOpenDialog([from](QWidget*, const FileRequest&) { return from; });
        find<QAction>("mnuOpen")->trigger();
    }

    // Qt's window-modified flag, the one that drives the [*] mark in the title.
    bool modified() const { return window.isWindowModified(); }
};

} // namespace

void LoanFileWindowTest::initTestCase()
{
    // Test mode plus both QSettings paths keep native and INI user settings in settingsFolder_.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
}

void LoanFileWindowTest::init()
{
    // Each test starts under US English, so tests that change the locale do not restore it
    // themselves.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A throwaway window clears the persisted recent list, so each test's list starts empty.
    LoanWindow cleaner;
    cleaner.find<QAction>("mnuClearRecent")->trigger();
}

// The mixed rows save under one decimal mark and open under the other, so a file that depended on
// the locale would fail them.
void LoanFileWindowTest::saveThenOpenKeepsTheLoan_data()
{
    QTest::addColumn<QString>("savedUnder");
    QTest::addColumn<QString>("openedUnder");

    QTest::newRow("English") << "en_US"
                             << "en_US";
    QTest::newRow("German") << "de_DE"
                            << "de_DE";
    QTest::newRow("English to German") << "en_US"
                                       << "de_DE";
    QTest::newRow("German to English") << "de_DE"
                                       << "en_US";
}

void LoanFileWindowTest::saveThenOpenKeepsTheLoan()
{
    QFETCH(QString, savedUnder);
    QFETCH(QString, openedUnder);
    // A file per row, so no row reads a file another row wrote.
    const QString file = path(savedUnder + "-" + openedUnder + ".qloan");

    // The locale is set before the window is built and before fieldText formats the typed rate.
    QLocale::setDefault(QLocale(savedUnder));
    LoanWindow saver;
    saver.window.openLoan(offer());
    // Typed, with the locale's own decimal mark.
    saver.setText("txtInterestRate", fieldText("7.125"));
    // Scheduling fills the savings fields, so shown() and the export have figures to compare.
    saver.button("btnSchedule")->click();
    const QStringList saved = saver.shown();
    // This CSV, taken before saving, is the reference the reopened loan must reproduce to the
    // byte.
    const QByteArray csv = saver.exported(path("saved.csv"));
    QVERIFY(csv.startsWith("#,Date,"));
    saver.saveAs(file);
    QVERIFY(!saver.modified());

    QLocale::setDefault(QLocale(openedUnder));
    LoanWindow opener;
    DialogAnswerer answerer;
    opener.open(file);
    // An empty list proves the open showed no message box at all, neither a question nor a notice.
    QCOMPARE(answerer.texts, QStringList());
    QVERIFY(!opener.modified());
    QCOMPARE(opener.text("txtInterestRate"), fieldText("7.125"));
    QStringList opened = opener.shown();
    // Under the same locale all thirteen entries must match; across locales only the first eleven,
    // since the savings texts differ.
    if (savedUnder == openedUnder)
        QCOMPARE(opened, saved);
    else // the savings show in the locale's currency
        QCOMPARE(opened.mid(0, 11), saved.mid(0, 11));

    // The same settings: saved again, the very same bytes.
    opener.saveAs(path("again.qloan"));
    // A second save giving identical bytes shows the file comes from the loan alone, not from the
    // locale that opened it.
    QCOMPARE(fileBytes(path("again.qloan")), fileBytes(file));
    // The same schedule, to the byte, exported under the saver's locale.
    QLocale::setDefault(QLocale(savedUnder));
    QCOMPARE(opener.exported(path("opened.csv")), csv);
}

void LoanFileWindowTest::titleShowsTheFileAndItsModifiedMark()
{
    LoanWindow driver;
    // A fresh window's title has no file name and no mark until the loan is first changed.
    QCOMPARE(driver.window.windowTitle(), QString("Quorvane Amortization Calculator"));
    driver.setText("txtPrincipal", "5");
    QCOMPARE(
        driver.window.windowTitle(), QString("Untitled[*] — Quorvane Amortization Calculator"));
    QVERIFY(driver.modified());

    driver.window.openLoan(offer());
    driver.saveAs(path("Loan 100000 at 7.5.qloan"));
    QCOMPARE(driver.window.windowTitle(),
        QString("Loan 100000 at 7.5.qloan[*] — Quorvane Amortization Calculator"));
    QVERIFY(!driver.modified());

    // Each input marks it, and going back to the saved value clears the mark.
    const std::vector<std::pair<const char*, std::function<void(LoanWindow&, bool)>>> changes {
        { "field", [](LoanWindow& d, bool back) { d.setText("txtExtra", back ? "200" : "250"); } },
        { "start date",
            [](LoanWindow& d, bool back) {
                d.find<QDateEdit>("dtpStartDate")
                    ->setDate(back ? QDate(2027, 1, 31) : QDate(2027, 2, 28));
            } },
        { "frequency",
            [](LoanWindow& d, bool back) {
                // Index 2 is Biweekly, the offer's frequency, so going back equals the saved file.
                d.find<QComboBox>("cboFrequency")->setCurrentIndex(back ? 2 : 0);
            } },
        { "compounding",
            [](LoanWindow& d, bool back) {
                // Index 2 is Semi-annually, the offer's compounding; index 3 is Annually.
                d.find<QComboBox>("cboCompounding")->setCurrentIndex(back ? 2 : 3);
            } },
    };
    // Going back must clear the mark, so the mark follows the saved state rather than whether
    // anything was typed.
    for (const auto& [what, change] : changes) {
        change(driver, false);
        QVERIFY2(driver.modified(), what);
        change(driver, true);
        QVERIFY2(!driver.modified(), what);
    }
}

void LoanFileWindowTest::modifiedLoanAsksBeforeItIsGivenUp_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer");

    // Five ways of giving up the loan times three answers gives fifteen rows.
    for (const char* path : { "New", "Open", "Recent", "Exit", "Close" })
        for (const auto& [name, answer] : { std::pair { "Save", QMessageBox::Save },
                 std::pair { "Discard", QMessageBox::Discard },
                 std::pair { "Cancel", QMessageBox::Cancel } })
            QTest::addRow("%s, %s", path, name) << QString(path) << int(answer);
}

void LoanFileWindowTest::modifiedLoanAsksBeforeItIsGivenUp()
{
    QFETCH(QString, path);
    QFETCH(int, answer);
    const QString first = this->path("First.qloan");
    const QString second = this->path("Second.qloan");
    // Different principals show which loan the window ends on, and whether First.qloan was
    // overwritten.
    QVERIFY(writeFile(first, document::loanFileBytes(offer("100000"))));
    QVERIFY(writeFile(second, document::loanFileBytes(offer("250000"))));

    LoanWindow driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    driver.open(second);
    // Opening Second then First leaves Second.qloan at mnuRecent2, the entry the Recent path
    // triggers.
    driver.open(first); // the recent list: First, Second
    driver.setText("txtPrincipal", "120000");
    QVERIFY(driver.modified());

    // Every message box shown during the rest of the test is answered with this row's button.
    DialogAnswerer answerer { QMessageBox::StandardButton(answer) };
    bool ended = false;
    if (path == "New") {
        driver.find<QAction>("mnuNew")->trigger();
    } else if (path == "Open") {
        driver.open(second);
    } else if (path == "Recent") {
        driver.find<QAction>("mnuRecent2")->trigger();
    } else {
        // The application's own loop, as the program runs it: exit code 0
        // when the command ended it, 1 after the time-out.
        QTimer::singleShot(0, &driver.window, [&] {
            if (path == "Exit")
                driver.button("btnExit")->click();
            else
                driver.window.close();
        });
        QTimer::singleShot(2000, &driver.window, [] { QCoreApplication::exit(1); });
        // ended is true only when the exit code is 0.
        ended = QCoreApplication::exec() == 0;
    }

    // Each path asks exactly once, naming the modified file.
    QCOMPARE(answerer.texts, QStringList { "Do you want to save the changes to First.qloan?" });
    const bool goesOn = answer != QMessageBox::Cancel;
    // Only Save writes the typed principal into First.qloan, where it appears as a quoted string.
    QCOMPARE(fileBytes(first).contains("\"120000\""), answer == QMessageBox::Save);
    if (path == "Exit" || path == "Close") {
        QCOMPARE(ended, goesOn);
        return;
    }
    // An opened loan is scheduled, which writes the principal in cents.
    const QString expected = goesOn ? (path == "New" ? "" : "250000.00") : "120000";
    QCOMPARE(driver.text("txtPrincipal"), expected);
    QCOMPARE(driver.modified(), !goesOn);
}

void LoanFileWindowTest::unmodifiedOrEmptyLoanNeverAsks()
{
    const QString file = path("Plain.qloan");
    QVERIFY(writeFile(file, document::loanFileBytes(offer())));
    LoanWindow driver;
    // Any question would be cancelled, so an empty list at the end proves none of the four steps
    // asked.
    DialogAnswerer answerer(QMessageBox::Cancel);
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2030, 5, 5));
    driver.find<QAction>("mnuNew")->trigger(); // empty, though the date moved
    driver.open(file);
    driver.open(file); // unmodified
    driver.find<QAction>("mnuNew")->trigger();
    QCOMPARE(answerer.texts, QStringList());
    // New clears the fields, the savings and the count on the Rate Changes button.
    QCOMPARE(driver.text("txtPrincipal"), QString());
    QCOMPARE(driver.text("txtInterestSaved"), QString());
    QCOMPARE(driver.button("btnRateChanges")->text(), QString("Rate Changes…"));
}

void LoanFileWindowTest::failedSaveKeepsTheLoanModified()
{
    LoanWindow driver;
    driver.setText("txtPrincipal", "5");
    DialogAnswerer answerer;
    // The folder does not exist, so the save fails with a notice and a nonempty detail.
    driver.saveAs(path("no such folder/Loan.qloan"));
    QCOMPARE(answerer.texts, QStringList { "The loan could not be saved." });
    QVERIFY(!answerer.details.constFirst().isEmpty());
    QVERIFY(driver.modified());
    QCOMPARE(
        driver.window.windowTitle(), QString("Untitled[*] — Quorvane Amortization Calculator"));

    // A cancelled dialog: no notice, still modified, and the suggested name.
    FileRequest asked;
    // Returning an empty path acts as a cancelled dialog; the lambda keeps the request so its
    // suggested name and filter can be checked.
    driver.window.setSaveDialog([&asked](QWidget*, const SaveRequest& request) {
        asked = request;
        return QString();
    });
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "100000");
    driver.find<QAction>("mnuSave")->trigger();
    // Still the one notice from the failed save; the cancelled save adds none.
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(driver.modified());
    // The suggested name is built from principal and rate: 100000 at 7.5 gives "Loan 100000 at
    // 7.5.qloan".
    QCOMPARE(QFileInfo(asked.suggestedName).fileName(), QString("Loan 100000 at 7.5.qloan"));
    QCOMPARE(asked.filter, QString("Loan files (*.qloan)"));
}

void LoanFileWindowTest::badFilesLeaveTheWindowAsItWas_data()
{
    // Each row gives the bytes written as Bad.qloan, the notice expected and how its detail
    // starts; an empty detail means the notice has none.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("detail"); // how it starts

    const QString unreadable = "Bad.qloan is not a loan file this program can read.";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << unreadable << "It is not JSON: ";
    QTest::newRow("wrong format") << QByteArray(R"({"format": "spreadsheet", "version": 1})")
                                  << unreadable << R"(It does not say "format": "quorvane-loan".)";
    QTest::newRow("newer version") << QByteArray(R"({"format": "quorvane-loan", "version": 2})")
                                   << "Bad.qloan was written by a newer version of this program."
                                   << "";
    QTest::newRow("wrong types") << QByteArray(
        R"({"format": "quorvane-loan", "version": 1, "rateChanges": [{"fromPayment": "x"}]})")
                                 << unreadable
                                 << "rateChanges[0].fromPayment must be a whole number";
    QByteArray large = R"({"format": "quorvane-loan", "version": 1, "principal": ")";
    // Two MiB of digits make the file about twice the 1 MiB limit the detail names.
    large += QByteArray(2 * 1024 * 1024, '1') + "\"}";
    QTest::newRow("2 MiB") << large << unreadable << "It is larger than 1 MiB.";
}

void LoanFileWindowTest::badFilesLeaveTheWindowAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);
    QFETCH(QString, detail);
    const QString bad = path("Bad.qloan");
    QVERIFY(writeFile(bad, bytes));

    LoanWindow driver;
    // Loading and then editing makes the window modified, so the open first asks about giving the
    // loan up.
    driver.window.openLoan(offer());
    driver.setText("txtExtra", "300");
    const QStringList before = driver.shown();
    const QString title = driver.window.windowTitle();
    // Discard answers that question, which is texts[0]; the bad-file notice is therefore texts[1].
    DialogAnswerer answerer(QMessageBox::Discard);
    driver.open(bad);
    QCOMPARE(answerer.texts.value(1), notice);
    QCOMPARE(answerer.details.value(1).isEmpty(), detail.isEmpty());
    QVERIFY2(detail.isEmpty() || answerer.details.value(1).startsWith(detail),
        qPrintable(answerer.details.value(1)));
    // Even after Discard, the failed open must leave the fields, the title and the modified mark
    // as they were.
    QCOMPARE(driver.shown(), before);
    QCOMPARE(driver.window.windowTitle(), title);
    QVERIFY(driver.modified());
}

void LoanFileWindowTest::recentListKeepsTheLastTenNewestFirst()
{
    QStringList files;
    // Twelve files with principals from 1000 to 12000, two more than the list keeps.
    for (int i = 1; i <= 12; ++i) {
        files << path(QString("Loan %1.qloan").arg(i));
        QVERIFY(writeFile(files.last(), document::loanFileBytes(offer(std::to_string(i * 1000)))));
    }
    {
        // This window is destroyed at the end of the block, so the list the next window shows must
        // come from the settings.
        LoanWindow driver;
        for (const QString& file : files)
            driver.open(file);
        // After twelve opens the list runs Loan 12 down to Loan 3. Opening Loan 4 moves it to the
        // front without a duplicate, so Loan 3 stays tenth.
        driver.open(files[3]); // again: to the front, once
    }
    // Kept between runs, in the user's settings.
    LoanWindow driver;
    // Only visible actions are listed; hidden mnuRecent slots are unused.
    const auto listed = [&driver] {
        QStringList names;
        for (int i = 1; i <= 10; ++i) {
            const auto* action = driver.find<QAction>(QString("mnuRecent%1").arg(i));
            if (action->isVisible())
                names << action->text();
        }
        return names;
    };
    // The tenth entry's accelerator is on its 0: "1&0".
    QCOMPARE(listed(),
        QStringList({ "&1 Loan 4.qloan", "&2 Loan 12.qloan", "&3 Loan 11.qloan", "&4 Loan 10.qloan",
            "&5 Loan 9.qloan", "&6 Loan 8.qloan", "&7 Loan 7.qloan", "&8 Loan 6.qloan",
            "&9 Loan 5.qloan", "1&0 Loan 3.qloan" }));

    // mnuRecent3 is Loan 11; opening it shows "11000.00" and moves it to the front.
    driver.find<QAction>("mnuRecent3")->trigger();
    QCOMPARE(driver.text("txtPrincipal"), QString("11000.00"));
    QCOMPARE(listed().first(), QString("&1 Loan 11.qloan"));

    // files[11] is Loan 12, now at mnuRecent3 behind Loan 11 and Loan 4.
    QVERIFY(QFile::remove(files[11]));
    DialogAnswerer answerer;
    // A missing file brings a notice, leaves the list and leaves the loaded Loan 11 as it was.
    driver.find<QAction>("mnuRecent3")->trigger(); // Loan 12, gone
    QCOMPARE(answerer.texts,
        QStringList { "Loan 12.qloan no longer exists; it has been removed from the list of "
                      "recent loans." });
    QCOMPARE(listed().size(), 9);
    QVERIFY(!listed().join(' ').contains("Loan 12"));
    QCOMPARE(driver.text("txtPrincipal"), QString("11000.00"));

    driver.find<QAction>("mnuClearRecent")->trigger();
    QCOMPARE(listed(), QStringList());
    QVERIFY(!driver.find<QAction>("mnuClearRecent")->isEnabled());
    // A new window also lists nothing, so Clear empties the stored settings too.
    QCOMPARE(LoanWindow().find<QAction>("mnuRecent1")->isVisible(), false);
}

void LoanFileWindowTest::droppedFileOpens()
{
    const QString file = path("Dropped.qloan");
    QVERIFY(writeFile(file, document::loanFileBytes(offer())));
    LoanWindow driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));

    // A drag carrying a .txt file is refused at enter; the .qloan file is accepted and opened on
    // drop.
    QMimeData other;
    other.setUrls({ QUrl::fromLocalFile(path("notes.txt")) });
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&driver.window, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(file) });
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&driver.window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&driver.window, &drop);
    // QTRY_COMPARE keeps polling, so the open may finish after the drop event has returned.
    QTRY_COMPARE(driver.text("txtPrincipal"), QString("100000.00"));
    QVERIFY(driver.window.windowTitle().startsWith("Dropped.qloan[*]"));
    // A dropped loan is scheduled as well, which fills the savings.
    QVERIFY(!driver.text("txtInterestSaved").isEmpty());
}

void LoanFileWindowTest::commandLineLoanOpensWithItsOverrides()
{
    const QString file = path("Named.qloan");
    QVERIFY(writeFile(file, document::loanFileBytes(offer())));
    CommandLine line;
    line.loanFile = file;
    {
        LoanWindow driver;
        driver.window.openCommandLineLoan(line);
        QCOMPARE(driver.text("txtPrincipal"), QString("100000.00"));
        QVERIFY(!driver.modified());
    }
    // The override replaces the file's principal and marks the loan modified, while the frequency
    // still comes from the file.
    line.overrides.principal = "90000";
    LoanWindow driver;
    driver.window.openCommandLineLoan(line);
    QCOMPARE(driver.text("txtPrincipal"), QString("90000.00"));
    QCOMPARE(driver.find<QComboBox>("cboFrequency")->currentIndex(), 2);
    QVERIFY(driver.modified());
    QVERIFY(driver.window.windowTitle().startsWith("Named.qloan[*]"));
}

QTEST_MAIN(LoanFileWindowTest)
#include "loan_file_window_test.moc"
