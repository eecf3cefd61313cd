// Copy, Export and Save as PDF on the real main window: the menus, the rows
// the grid selects, what lands on the clipboard, the files written, the
// notices, and the PDF against what Print gives.

#include "dialog_answerer.h"
#include "pdf_reading.h"
#include "shortcut_pass_through.h"
#include "translations.h"
#include "window_driver.h"

#include "export/clipboard_text.h"
#include "export/csv_text.h"
#include "models/schedule_model.h"
#include "print/print_command.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QSvgWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Drives the real main window through its Copy, Select All, Export and Save as PDF commands.
// ScheduledWindow opens an active window holding a 100000 at 7.5 schedule, and gives access to the
// grid, its model's rows and the clipboard lines. Each test replaces the window's save dialog with
// a lambda through setSaveDialog: an empty string acts as a cancelled dialog, and a path acts as
// the chosen file. A DialogAnswerer records any message box. Outputs are compared with the export
// library's own clipboard and CSV text, with workbook parts read through unzip, and with the PDF
// that print::printSchedule writes.
class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // US English is the default for every test, so figures read "7.5" and dates "M/d/yyyy". Tests
    // that switch locale restore this before returning.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void menusHoldTheNewCommands();
    void copyIsEnabledWithASchedule();
    void copiesTheSelectedRowsOrAll();
    void copyFollowsTheLocale();
    void inputFieldsKeepCtrlCAndCtrlA();
    void ctrlEExportsFromAnyField_data();
    void ctrlEExportsFromAnyField();
    void passThroughHandsKeysToTheWindow();
    void noScheduleNoExport_data();
    void noScheduleNoExport();
    void exportOffersTheWorkbookFirst();
    void exportWritesTheCsvFile();
    void exportWritesTheWorkbook();
    void workbookSpeaksTheUsersLanguage();
    void cancelledDialogWritesNothing_data();
    void cancelledDialogWritesNothing();
    void failedWriteShowsTheReason_data();
    void failedWriteShowsTheReason();
    void savedPdfIsWhatPrintGives();
};

namespace {

// The window with a schedule of `payments` rows made by its Schedule button.
struct ScheduledWindow : WindowDriver {
    // The window is shown and made active because several tests send keystrokes, which reach only
    // the active window. If activation fails, qFatal stops the whole run rather than letting key
    // tests fail misleadingly. Only the count, rate and principal are typed before Schedule is
    // clicked.
    explicit ScheduledWindow(const QString& payments = "12")
    {
        window.show();
        window.activateWindow(); // keys go to the active window only
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("window not shown");
        setText("txtNumberOfPayments", payments);
        setText("txtInterestRate", "7.5");
        setText("txtPrincipal", "100000");
        button("btnSchedule")->click();
        grid = find<QTableView>("mfgSchedule");
    }

    const std::vector<schedule::ScheduleRow>& rows()
    {
        // Assumes the grid's model is a schedule::ScheduleModel; the cast is unchecked.
        return static_cast<schedule::ScheduleModel*>(grid->model())->rows();
    }

    QStringList clipboardLines()
    {
        // The clipboard text ends with a newline, so split leaves an empty last element, which
        // removeLast drops. On an empty clipboard the split gives one empty string and the result
        // is an empty list.
        QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        lines.removeLast();
        return lines;
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // Clicks the centre of column 3 of the row; the grid selects whole rows.
        const QRect cell = grid->visualRect(grid->model()->index(row, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QTableView* grid = nullptr;
};

// One part of a workbook's zip, as unzip gives it.
QString zipPart(const QString& workbook, const QString& name)
{
    // Uses the external unzip program: -p writes the named zip member to standard output. A
    // timeout after 60 s or a non-zero exit gives an empty string, so any contains check on the
    // result fails.
    QProcess unzip;
    unzip.start("unzip", { "-p", workbook, name });
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

QStringList menuNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

} // namespace

void ExportWindowTest::menusHoldTheNewCommands()
{
    WindowDriver driver;
    QCOMPARE(menuNames(driver.window.menuBar()->actions()),
        QStringList({ "mnuFile", "mnuEdit", "mnuLoan", "mnuView", "mnuHelp" }));
    QCOMPARE(driver.find<QMenu>("mnuEdit")->title(), QString("&Edit"));
    const QStringList file = menuNames(driver.find<QMenu>("mnuFile")->actions());
    // Checks the File menu from Print to its end. If mnuPrint is absent, indexOf gives -1, mid(-1)
    // returns the whole list and the comparison fails.
    QCOMPARE(file.mid(file.indexOf("mnuPrint")),
        QStringList({ "mnuPrint", "mnuPrintPreview", "mnuExport", "mnuSavePdf", "mnuExit" }));
    QCOMPARE(menuNames(driver.find<QMenu>("mnuEdit")->actions()),
        QStringList({ "mnuCopy", "mnuSelectAll" }));

    // The expected caption and shortcut of each command; Save as PDF has none.
    const struct {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    } items[] = {
        { "mnuExport", "&Export Schedule…", QKeySequence("Ctrl+E") },
        { "mnuSavePdf", "Save as P&DF…", QKeySequence() },
        { "mnuCopy", "&Copy", QKeySequence("Ctrl+C") },
        { "mnuSelectAll", "Select &All", QKeySequence("Ctrl+A") },
    };
    for (const auto& item : items) {
        auto* action = driver.find<QAction>(item.name);
        QCOMPARE(action->text(), item.caption);
        QCOMPARE(action->shortcut(), item.shortcut);
    }

    // The grid's context menu offers Copy and Select All.
    auto* grid = driver.find<QTableView>("mfgSchedule");
    // The grid shows its own actions as its context menu, so adding Copy and Select All to it is
    // what offers them there.
    QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(menuNames(grid->actions()), QStringList({ "mnuCopy", "mnuSelectAll" }));
}

void ExportWindowTest::copyIsEnabledWithASchedule()
{
    WindowDriver driver;
    auto* copy = driver.find<QAction>("mnuCopy");
    // Copy starts disabled, becomes enabled with a schedule and is disabled again once Clear is
    // confirmed.
    QVERIFY(!copy->isEnabled());

    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "7.5");
    driver.setText("txtPrincipal", "100000");
    driver.button("btnSchedule")->click();
    QVERIFY(copy->isEnabled());

    // Answers Yes so the clear confirmation goes through.
    DialogAnswerer answerer(QMessageBox::Yes);
    driver.button("btnClear")->click();
    QCOMPARE(answerer.texts, QStringList { "Are you sure you want to clear all fields?" });
    QVERIFY(!copy->isEnabled());
}

void ExportWindowTest::copiesTheSelectedRowsOrAll()
{
    ScheduledWindow driver;
    // The default locale, US English as set in initTestCase.
    const QLocale locale;
    const auto line = [&](int row) {
        // The expected clipboard line for a row, from the same clipboardCells function the window
        // uses, joined by tabs.
        return exporting::clipboardCells(driver.rows()[std::size_t(row)], locale).join('\t');
    };
    const QString titles = "#\tDate\tInterest Rate\tPrincipal\tPayment\tApplied Principal\t"
                           "Applied Interest\tTotal Interest\tTotal Principal\tTotal Extra";
    // Emptied first, so text left over from another test cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    driver.grid->setFocus();

    // Nothing selected: the whole schedule, by Ctrl+C on the grid.
    QTest::keyClick(driver.grid, Qt::Key_C, Qt::ControlModifier);
    QStringList lines = driver.clipboardLines();
    // 13 lines: the titles plus all 12 rows.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), titles);
    QCOMPARE(lines[12], line(11));
    // First row worked out: interest 100000 × 0.075 / 12 = 625.00, applied principal 8675.74 −
    // 625.00 = 8050.74, balance 100000 − 8050.74 = 91949.26. The date is today's.
    QCOMPARE(line(0),
        "1\t" + locale.toString(QDate::currentDate(), "M/d/yyyy")
            + "\t7.5\t91949.26\t8675.74\t8050.74\t625.00\t625.00\t8050.74\t0.00");

    // Click, Ctrl+click and Shift+click pick whole rows, copied top to bottom.
    driver.clickRow(7);
    driver.clickRow(2, Qt::ControlModifier);
    driver.find<QAction>("mnuCopy")->trigger();
    // The rows come out in grid order, 2 before 7, whatever the order they were clicked in.
    QCOMPARE(driver.clipboardLines(), QStringList({ titles, line(2), line(7) }));
    driver.clickRow(9, Qt::ShiftModifier);
    // The Ctrl+click on row 2 set the anchor, so Shift+click on row 9 selects rows 2 to 9, eight
    // rows.
    QCOMPARE(driver.grid->selectionModel()->selectedRows().size(), 8);

    // Shift+Down extends the selection by a row.
    driver.clickRow(4);
    QTest::keyClick(driver.grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(driver.grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(driver.clipboardLines(), QStringList({ titles, line(4), line(5) }));

    // Ctrl+A selects every row; the HTML table holds the same rows.
    QTest::keyClick(driver.grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(driver.grid->selectionModel()->selectedRows().size(), 12);
    driver.find<QAction>("mnuCopy")->trigger();
    QCOMPARE(driver.clipboardLines().size(), 13);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime->hasHtml());
    // 13 table rows in the HTML: one title row and 12 schedule rows.
    QCOMPARE(mime->html().count("<tr>"), 13);
    QVERIFY(mime->html().contains("\">91949.26</td>"));
}

void ExportWindowTest::copyFollowsTheLocale()
{
    ScheduledWindow driver;
    // The locale is switched after the schedule is built, so Copy must format with the locale
    // current when it runs. It is switched back before the checks, so a failing check cannot leave
    // German in place.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    driver.find<QAction>("mnuCopy")->trigger();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList cells = driver.clipboardLines().value(1).split('\t');
    // Rate, balance, payment and applied principal of the first row, with a decimal comma.
    QCOMPARE(cells.mid(2, 4), QStringList({ "7,5", "91949,26", "8675,74", "8050,74" }));
    QCOMPARE(cells[1], QDate::currentDate().toString("dd.MM.yyyy"));
}

// In a field Ctrl+C and Ctrl+A edit the field, as in any text field; the
// window's Copy and Select All do not take the keys from it.
void ExportWindowTest::inputFieldsKeepCtrlCAndCtrlA()
{
    ScheduledWindow driver;
    QGuiApplication::clipboard()->setText("before");
    QLineEdit* field = driver.field("txtPrincipal");
    field->setFocus();
    // Starts with nothing selected, so the selection seen after Ctrl+A comes from the key.
    field->deselect();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // The principal field holds "100000.00", formatted when the schedule was made.
    QCOMPARE(field->selectedText(), QString("100000.00"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("100000.00"));
    // No rows selected in the grid shows the window's Select All did not take Ctrl+A.
    QVERIFY(driver.grid->selectionModel()->selectedRows().isEmpty());
}

void ExportWindowTest::ctrlEExportsFromAnyField_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("input field") << "txtPrincipal";
    QTest::newRow("result field") << "txtInterestSaved";
    QTest::newRow("start date") << "dtpStartDate";
}

// A line edit on X11 claims Ctrl+E (end of line); the menu's key wins. The
// whole test also runs on X11 (QT_QPA_PLATFORM=xcb under xvfb-run), where
// the fields really claim the key; offscreen, see the test below.
void ExportWindowTest::ctrlEExportsFromAnyField()
{
    QFETCH(QString, name);
    ScheduledWindow driver;
    int asked = 0;
    // A dialog that counts its calls and returns an empty path, as if cancelled, so nothing is
    // written.
    driver.window.setSaveDialog([&asked](QWidget*, const SaveRequest&) {
        ++asked;
        return QString();
    });
    QWidget* field = driver.find(name);
    field->setFocus();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    // The principal text is unchanged, so the key did not edit the field.
    QCOMPARE(driver.text("txtPrincipal"), QString("100000.00"));
}

// The offscreen platform binds no Ctrl key to line editing, so the fields
// above do not claim Ctrl+E there; this field claims every key, as fields
// on X11 claim Ctrl+E.
void ExportWindowTest::passThroughHandsKeysToTheWindow()
{
    // Accepts every ShortcutOverride, which tells Qt the focused widget wants the key, so the
    // window's shortcuts would never see it.
    struct GreedyField : QLineEdit {
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::ShortcutOverride)
                return QLineEdit::event(event);
            event->accept();
            return true;
        }
    };
    QWidget window;
    auto* field = new GreedyField;
    field->setParent(&window);
    QList<QKeySequence> fired;
    for (const QKeySequence& key : { QKeySequence("Ctrl+E"), QKeySequence("Ctrl+C") }) {
        auto* action = new QAction(&window);
        action->setShortcut(key);
        window.addAction(action);
        connect(action, &QAction::triggered, &window, [&fired, key] { fired << key; });
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    // Without the pass-through the greedy field swallows Ctrl+E.
    QVERIFY(fired.isEmpty());
    // Only Ctrl+E is passed through. The filter is parented to the window, which deletes it.
    field->installEventFilter(new ShortcutPassThrough({ QKeySequence("Ctrl+E") }, &window));
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C stays with the field, so only the listed key reaches the window's action.
    QCOMPARE(fired, QList { QKeySequence("Ctrl+E") });
}

void ExportWindowTest::noScheduleNoExport_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Export") << "mnuExport";
    QTest::newRow("Save as PDF") << "mnuSavePdf";
}

void ExportWindowTest::noScheduleNoExport()
{
    QFETCH(QString, item);
    WindowDriver driver;
    int asked = 0;
    driver.window.setSaveDialog([&asked](QWidget*, const SaveRequest&) {
        ++asked;
        return QString();
    });
    DialogAnswerer answerer;
    driver.find<QAction>(item)->trigger();
    // Without a schedule, both commands show an information box and never open the save dialog.
    QCOMPARE(answerer.texts, QStringList { "You must create a schedule before exporting." });
    QCOMPARE(answerer.icons, QList { QMessageBox::Information });
    QCOMPARE(answerer.titles, QStringList { "Quorvane Amortization Calculator" });
    QCOMPARE(asked, 0);
}

// The workbook first and the CSV second, the name suggested for the first.
void ExportWindowTest::exportOffersTheWorkbookFirst()
{
    ScheduledWindow driver;
    SaveRequest asked;
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest& request) {
        asked = request;
        return QString();
    });
    driver.find<QAction>("mnuExport")->trigger();
    QCOMPARE(
        asked.filter.split(";;"), QStringList({ "Excel workbook (*.xlsx)", "CSV files (*.csv)" }));
    QCOMPARE(asked.suggestedName, QString("Amortization Schedule.xlsx"));
    // No fixed suffix: a name typed without one takes the chosen filter's.
    QVERIFY(asked.suffix.isEmpty());
}

void ExportWindowTest::exportWritesTheCsvFile()
{
    // A 360-row schedule. The target file already exists with 100000 bytes, so a write that left
    // any of the old content behind would fail the comparison.
    ScheduledWindow driver("360");
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization Schedule.csv");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
    }
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest&) { return path; });
    DialogAnswerer answerer;
    // Ctrl+E sent to the window itself triggers Export.
    QTest::keyClick(&driver.window, Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), exporting::csvText(driver.rows()));
    // The folder holds the CSV alone, with no temporary or backup file left next to it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "Amortization Schedule.csv" });
}

// The workbook of the window's schedule, its Summary sheet with the payoff
// and the yearly totals; what the sheets hold is the workbook test's.
void ExportWindowTest::exportWritesTheWorkbook()
{
    ScheduledWindow driver("360");
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization Schedule.xlsx");
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest&) { return path; });
    DialogAnswerer answerer;
    driver.find<QAction>("mnuExport")->trigger();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    // Hidden files are listed too, so a leftover hidden temporary file would also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { "Amortization Schedule.xlsx" });

    // Strings of both the schedule and the Summary sheet are expected in the shared string table.
    const QString strings = zipPart(path, "xl/sharedStrings.xml");
    for (const char* text : { "Applied Principal", "Loan Terms", "Paid Off", "Yearly Totals" })
        QVERIFY2(strings.contains(text), text);
}

void ExportWindowTest::workbookSpeaksTheUsersLanguage()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    QVERIFY(installTranslations(german));
    // Restores US English and its translations when the test ends, also when a check fails and
    // returns early.
    const auto english = qScopeGuard([] {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QLocale::setDefault(english);
        installTranslations(english);
    });
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "24");
    // The rate is typed with a German decimal comma.
    driver.setText("txtInterestRate", "7,5");
    driver.setText("txtPrincipal", "100000");
    driver.button("btnSchedule")->click();

    QTemporaryDir dir;
    const QString path = dir.filePath("Tilgungsplan.xlsx");
    SaveRequest asked;
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest& request) {
        asked = request;
        return path;
    });
    DialogAnswerer answerer;
    driver.find<QAction>("mnuExport")->trigger();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    QCOMPARE(asked.filter.split(";;"),
        QStringList({ "Excel-Arbeitsmappe (*.xlsx)", "CSV-Dateien (*.csv)" }));

    const QString sheets = zipPart(path, "xl/workbook.xml");
    QVERIFY(sheets.contains("name=\"Tilgungsplan\""));
    QVERIFY(sheets.contains("name=\"Übersicht\""));
    const QString strings = zipPart(path, "xl/sharedStrings.xml");
    for (const char* text : { "Tilgung gesamt", "Darlehensbedingungen", "Getilgt am",
             "Restschuld am Jahresende", "Summe" })
        QVERIFY2(strings.contains(QString::fromUtf8(text)), text);
    // The euro sign in the styles part shows the number formats follow the German locale's
    // currency.
    QVERIFY(zipPart(path, "xl/styles.xml").contains(QString::fromUtf8("€")));
}

void ExportWindowTest::cancelledDialogWritesNothing_data()
{
    // Reuses the Export and Save as PDF rows.
    noScheduleNoExport_data();
}

void ExportWindowTest::cancelledDialogWritesNothing()
{
    QFETCH(QString, item);
    ScheduledWindow driver;
    QTemporaryDir dir;
    // The dialog returns an empty path, as if cancelled: no notice may appear and the temporary
    // folder must stay empty.
    driver.window.setSaveDialog([](QWidget*, const SaveRequest&) { return QString(); });
    DialogAnswerer answerer;
    driver.find<QAction>(item)->trigger();
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void ExportWindowTest::failedWriteShowsTheReason_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("path");
    QTest::newRow("Export, missing folder") << "mnuExport"
                                            << "missing/schedule.csv";
    QTest::newRow("Export, folder that takes no files") << "mnuExport"
                                                        << "/proc/schedule.csv";
    QTest::newRow("Export workbook, missing folder") << "mnuExport"
                                                     << "missing/schedule.xlsx";
    QTest::newRow("Export workbook, folder that takes no files") << "mnuExport"
                                                                 << "/proc/schedule.xlsx";
    QTest::newRow("Save as PDF, missing folder") << "mnuSavePdf"
                                                 << "missing/schedule.pdf";
    QTest::newRow("Save as PDF, folder that takes no files") << "mnuSavePdf"
                                                             << "/proc/schedule.pdf";
}

void ExportWindowTest::failedWriteShowsTheReason()
{
    QFETCH(QString, item);
    QFETCH(QString, path);
    ScheduledWindow driver;
    QTemporaryDir dir;
    // Relative paths are placed inside the temporary folder, where "missing" does not exist;
    // absolute paths point under /proc, where ordinary files cannot be created.
    const QString target = path.startsWith('/') ? path : dir.filePath(path);
    driver.window.setSaveDialog([&](QWidget*, const SaveRequest&) { return target; });
    DialogAnswerer answerer;
    driver.find<QAction>(item)->trigger();
    // One notice with a non-empty informative text as the reason.
    QCOMPARE(answerer.texts, QStringList { "The schedule could not be saved." });
    QCOMPARE(answerer.details.size(), 1);
    QVERIFY2(!answerer.details.first().isEmpty(), "no reason given");
    // No file at the target and nothing left in the temporary folder, not even a partial file.
    QVERIFY(!QFile::exists(target));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// The same pages, page for page and line for line, as the Print command
// prints on its default printer set to write a PDF file.
void ExportWindowTest::savedPdfIsWhatPrintGives()
{
    ScheduledWindow driver("360");
    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    const QString saved = dir.filePath("saved.pdf");

    // Runs Print with a printer-setup callback that switches the printer to PDF output at
    // `printed` and returns true to go ahead, with the payoff label's text as the payoff line.
    const print::PrintOutcome outcome = print::printSchedule(
        &driver.window, *driver.grid, *driver.find<QTableView>("mfgHeader"),
        *driver.find<QSvgWidget>("picLogo")->renderer(),
        [&printed](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        },
        driver.find<QLabel>("lblPayoff")->text());
    QCOMPARE(outcome, print::PrintOutcome::Printed);

    // Scrolled to the bottom first, to show that Save as PDF, like Print, starts from the first
    // row and leaves the grid scrolled back to row 0.
    driver.grid->scrollToBottom();
    driver.window.setSaveDialog([&saved](QWidget*, const SaveRequest&) { return saved; });
    DialogAnswerer answerer;
    driver.find<QAction>("mnuSavePdf")->trigger();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    QCOMPARE(driver.grid->rowAt(0), 0); // scrolled back like Print

    const int pages = print_test::pdfPageCount(printed);
    // A 360-row schedule fills at least 8 pages.
    QVERIFY(pages >= 8);
    QCOMPARE(print_test::pdfPageCount(saved), pages);
    const auto printedText = print_test::pdfTextPages(printed);
    const auto savedText = print_test::pdfTextPages(saved);
    // The text pages come back empty when pdftotext cannot be run, and the test then fails with
    // this message.
    QVERIFY2(printedText && savedText, "pdftotext (poppler-utils) is needed");
    QCOMPARE(savedText->size(), pages);
    QCOMPARE(*savedText, *printedText);
    QVERIFY(savedText->last().contains("360"));
    // The last page ends with the final payment number and the payoff line.
    QVERIFY(savedText->last().contains("Paid off ")); // the payoff line, as Print shows it
}

QTEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
