// A user at random on the real main window: typing, editing and pasting
// anything into every field, clicking every button and File item, answering
// every notice and question, moving the start date, now and then printing
// to PDF or opening the print preview, copying, exporting and saving the
// schedule (its save dialog answered or cancelled), and looking at the Loan
// Overview: its tabs, saving its charts, closing it; choosing the payments
// and the compounding, and filling the Rate Changes and Prepayment Plan
// dialogs with anything, then OK (answering their notices) or Cancel; and
// saving the loan, opening loan files (sound, bad, missing or cancelled),
// a recent one or one dropped on the window, each question before a
// modified loan is given up answered Save, Discard or Cancel.
// After every step the window must still make sense. The seed is fixed so a
// failure replays; QUORVANE_SOAK_STEPS runs it longer by hand.

#include "dialog_answerer.h"
#include "window_driver.h"

#include "app/notice.h"
#include "app/settings_dialog.h"
#include "app/settings_notice.h"
#include "loan/notice.h"
#include "loan/rules.h"
#include "overview/overview_window.h"
#include "print/print_command.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSettings>
#include <QSvgWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserKeepsTheWindowSound();
};

namespace {

const QStringList InputFields { "txtNumberOfPayments", "txtInterestRate", "txtPrincipal",
    "txtPaymentAmount", "txtExtra" };
const QStringList AllFields
    = InputFields + QStringList { "txtBalloon", "txtInterestSaved", "txtPaymentsSaved" };
const QStringList Commands { "NumberOfPayments", "InterestRate", "Principal", "PaymentAmount",
    "Balloon", "Schedule", "Clear" };

// Texts a user might paste: sound figures, edge figures and plain nonsense.
const QStringList Pastes { "", "0", "12", "360", "1200", "1201", "7.5", "100000", "699.21", "-5",
    "1e5", "1.2.3", " 12 ", "32768", "-40000", "0.000000001", "99999999999999999999", "nan", "inf",
    ".", "-0", "12.5", "abc", "1,000", "50", "10.56" };

QSet<QString> programNotices()
{
    QSet<QString> texts;
    for (const loan::Outcome& notice : loan::allNotices())
        texts << noticeText(notice);
    texts << "Are you sure you want to clear all fields?";
    return texts;
}

// The loan files' questions and notices, which name the file.
bool isLoanFileNotice(const QString& text)
{
    static const QRegularExpression pattern(
        "^(Do you want to save the changes to .+\\?"
        "|.+ is not a loan file this program can read\\."
        "|.+ could not be opened\\."
        "|.+ no longer exists; it has been removed from the list of recent loans\\."
        "|The loan could not be saved\\.)$");
    return pattern.match(text).hasMatch();
}

// The settings dialogs' notices, without the row they name.
QSet<QString> settingsNotices()
{
    QSet<QString> texts;
    for (int problem = 1; problem <= int(loan::SettingsProblem::ToBeforeFrom); ++problem)
        for (int column = 0; column <= int(loan::SettingsColumn::InterestOnly); ++column)
            texts << settingsNoticeText(
                { loan::SettingsProblem(problem), 0, loan::SettingsColumn(column) });
    return texts;
}

QString randomKeys(QRandomGenerator& random)
{
    static const QString keys = "0123456789..-,a x+e";
    QString typed;
    const int length = random.bounded(1, 8);
    for (int i = 0; i < length; ++i)
        typed += keys[random.bounded(keys.size())];
    return typed;
}

} // namespace

void SoakTest::randomUserKeepsTheWindowSound()
{
    const int steps = qEnvironmentVariableIntValue("QUORVANE_SOAK_STEPS") > 0
        ? qEnvironmentVariableIntValue("QUORVANE_SOAK_STEPS")
        : 1500;
    QRandomGenerator random(20261213);
    const QSet<QString> notices = programNotices();
    const QSet<QString> rowNotices = settingsNotices();
    QTemporaryDir pdfFolder;
    // The recent loans and the last folder go to settings of the test's own.
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    const QString badFile = pdfFolder.filePath("bad.qloan");
    {
        QFile bad(badFile);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(R"({"format": "quorvane-loan", "version": 1, "principal": 5})");
    }

    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    auto* grid = driver.find<QTableView>("mfgSchedule");
    DialogAnswerer answerer;
    int expectedRows = 0;
    QString savePath; // what the save dialog answers; empty: cancelled
    driver.window.setSaveDialog([&savePath](QWidget*, const SaveRequest&) { return savePath; });
    QString openPath; // what the open dialog answers; empty: cancelled
    driver.window.setOpenDialog([&openPath](QWidget*, const FileRequest&) { return openPath; });

    for (int step = 0; step < steps; ++step) {
        answerer.texts.clear();
        const bool answerYes = random.bounded(2);
        answerer.setAnswer(answerYes ? QMessageBox::Yes : QMessageBox::Ok);
        QStringList textsBefore;
        for (const QString& name : AllFields)
            textsBefore << driver.text(name);
        QString action;
        bool userText = false; // the step edited a field's text by hand
        switch (random.bounded(11)) {
        case 0: { // typing
            const QString name = InputFields[random.bounded(InputFields.size())];
            action = "type into " + name;
            userText = true;
            driver.field(name)->setFocus();
            QTest::keyClicks(driver.field(name), randomKeys(random));
            if (random.bounded(4) == 0)
                QTest::keyClick(driver.field(name), Qt::Key_Backspace);
            break;
        }
        case 1: { // pasting, which the key filter does not see
            const QString name = InputFields[random.bounded(InputFields.size())];
            const QString text = Pastes[random.bounded(Pastes.size())];
            action = "paste '" + text + "' into " + name;
            userText = true;
            driver.field(name)->selectAll();
            driver.field(name)->insert(text);
            break;
        }
        case 2:
        case 3: { // a command, by its button or its File item
            const QString command = Commands[random.bounded(Commands.size())];
            const bool byMenu = random.bounded(2);
            action = (byMenu ? "menu " : "button ") + command;
            if (byMenu)
                driver.find<QAction>("mnu" + command)->trigger();
            else if (driver.button("btn" + command)->isEnabled())
                QTest::mouseClick(driver.button("btn" + command), Qt::LeftButton);
            else
                break;
            if (command == "Schedule" && answerer.texts.isEmpty())
                expectedRows
                    = loan::ReadWholeNumber(driver.text("txtNumberOfPayments").toStdString()).value;
            if (command == "Clear" && answerYes) {
                expectedRows = 0;
                QVERIFY2(driver.button("btnRateChanges")->text() == "Rate Changes…"
                        && driver.find<QComboBox>("cboFrequency")->currentIndex() == 0,
                    qPrintable("step " + QString::number(step) + ": Clear left loan settings"));
            }
            break;
        }
        case 6: { // editing keys and the clipboard shortcuts
            static const QList<QKeyCombination> keys { Qt::Key_Delete, Qt::SHIFT | Qt::Key_Delete,
                Qt::CTRL | Qt::Key_Delete, Qt::CTRL | Qt::Key_Backspace, Qt::CTRL | Qt::Key_A,
                Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V,
                Qt::CTRL | Qt::Key_Z, Qt::Key_Left, Qt::Key_Return };
            const QString name = InputFields[random.bounded(InputFields.size())];
            const QKeyCombination key = keys[random.bounded(keys.size())];
            action = QKeySequence(key).toString() + " in " + name;
            userText = true; // Ctrl+V and Ctrl+Z bring back what the user pasted
            driver.field(name)->setFocus();
            QTest::keyClick(driver.field(name), key.key(), key.keyboardModifiers());
            break;
        }
        case 4: { // the start date
            const QDate date(
                random.bounded(1950, 2100), random.bounded(1, 13), random.bounded(1, 32) % 29 + 1);
            action = "start date " + date.toString(Qt::ISODate);
            driver.find<QDateEdit>("dtpStartDate")->setDate(date);
            break;
        }
        case 5: { // printing to a PDF file or previewing the pages now and then
            if (random.bounded(10) != 0)
                continue;
            // The figures typed at random seldom make a schedule; now and
            // then the user types sound ones first, so that there are pages.
            // Sound terms under the loan's own settings may still be refused
            // (a rate step beyond them, an accelerated odd term): only a
            // plain monthly loan is sure to make its pages.
            const bool plainLoan = driver.button("btnRateChanges")->text() == "Rate Changes…"
                && driver.button("btnPrepayments")->text() == "Prepayments…";
            if (expectedRows == 0 && plainLoan && random.bounded(2) == 0) {
                driver.find<QComboBox>("cboFrequency")->setCurrentIndex(0);
                driver.find<QComboBox>("cboCompounding")->setCurrentIndex(0);
                const QString rate = QString("6%15").arg(QLocale().decimalPoint());
                const QStringList sound { "120", rate, "5000", "", "" };
                for (qsizetype f = 0; f < InputFields.size(); ++f)
                    driver.setText(InputFields[f], sound[f]);
                driver.find<QAction>("mnuSchedule")->trigger();
                QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
                expectedRows = 120;
            }
            if (random.bounded(3) == 0) {
                action = "print preview";
                driver.find<QAction>("mnuPrintPreview")->trigger();
                // The preview is closed like any other window the answerer
                // does not know; it must have opened exactly when there were
                // rows to show.
                QVERIFY2(answerer.unexpected.removeAll("QPrintPreviewDialog")
                        == (expectedRows > 0 ? 1 : 0),
                    qPrintable(
                        QString("step %1: preview with %2 rows").arg(step).arg(expectedRows)));
                break;
            }
            action = "print";
            const auto toPdf = [&](QPrinter& printer, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdfFolder.filePath("soak.pdf"));
                return true;
            };
            const print::PrintOutcome outcome
                = print::printSchedule(&driver.window, *grid, *driver.find<QTableView>("mfgHeader"),
                    *driver.find<QSvgWidget>("picLogo")->renderer(), toPdf);
            QVERIFY2(outcome == print::PrintOutcome::Printed
                    || (outcome == print::PrintOutcome::NoSchedule && expectedRows == 0),
                qPrintable(QString("print outcome %1").arg(int(outcome))));
            break;
        }
        case 7: { // the Edit items, Export and Save as PDF
            static const QStringList items { "mnuCopy", "mnuSelectAll", "mnuExport", "mnuSavePdf" };
            const QString item = items[random.bounded(items.size())];
            if (item == "mnuSavePdf" && random.bounded(5) != 0)
                continue; // the slowest command, now and then
            const bool cancel = random.bounded(4) == 0;
            savePath
                = cancel ? QString() : pdfFolder.filePath(item == "mnuExport" ? "s.csv" : "s.pdf");
            QFile::remove(savePath);
            action = item + (cancel ? " cancelled" : "");
            QGuiApplication::clipboard()->clear();
            QAction* command = driver.find<QAction>(item);
            if (item == "mnuCopy")
                QVERIFY2(command->isEnabled() == (expectedRows > 0),
                    qPrintable("step " + QString::number(step) + ": Copy enabled wrongly"));
            command->trigger();
            if (item == "mnuCopy" && expectedRows > 0)
                QVERIFY2(QGuiApplication::clipboard()->text().count('\n') > 1,
                    qPrintable("step " + QString::number(step) + ": nothing copied"));
            if (item == "mnuExport" || item == "mnuSavePdf") {
                const bool written = !cancel && expectedRows > 0;
                QVERIFY2(QFile::exists(savePath) == written,
                    qPrintable("step " + QString::number(step) + ": " + action));
                QVERIFY2(answerer.texts.isEmpty() == (expectedRows > 0),
                    qPrintable("step " + QString::number(step) + ": " + action));
            }
            break;
        }
        case 9: { // the loan's settings: its choices and its dialogs
            const int what = random.bounded(4);
            if (what < 2) {
                auto* choice
                    = driver.find<QComboBox>(what == 0 ? "cboFrequency" : "cboCompounding");
                choice->setCurrentIndex(random.bounded(choice->count()));
                action = choice->objectName() + " " + choice->currentText();
                break;
            }
            const QString name = what == 2 ? "RateChanges" : "Prepayments";
            const bool byMenu = random.bounded(2);
            action = (byMenu ? "menu " : "button ") + name;
            QStringList rowTexts;
            answerer.expect([&](QWidget* modal) {
                auto* dialog = qobject_cast<SettingsDialog*>(modal);
                if (!dialog) {
                    modal->close();
                    return;
                }
                auto* add = dialog->findChild<QPushButton*>(
                    name == "RateChanges" ? "btnAddRateChange" : "btnAddPrepayment");
                auto* remove = dialog->findChild<QPushButton*>(
                    name == "RateChanges" ? "btnRemoveRateChange" : "btnRemovePrepayment");
                QTableView* view = dialog->grid()->view();
                for (int edit = random.bounded(6); edit > 0; --edit) {
                    if (random.bounded(3) == 0) {
                        (random.bounded(4) == 0 ? remove : add)->click();
                        continue;
                    }
                    if (view->model()->rowCount() == 0)
                        continue;
                    const QModelIndex cell
                        = view->model()->index(random.bounded(view->model()->rowCount()),
                            random.bounded(view->model()->columnCount()));
                    view->setCurrentIndex(cell);
                    view->edit(cell);
                    if (!view->indexWidget(cell))
                        continue;
                    if (auto* field = qobject_cast<QLineEdit*>(view->indexWidget(cell))) {
                        field->selectAll();
                        QTest::keyClicks(field, randomKeys(random));
                    }
                    if (QWidget* editor = view->indexWidget(cell))
                        QTest::keyClick(editor, Qt::Key_Return);
                    QCoreApplication::processEvents();
                }
                if (auto* interestOnly = dialog->findChild<QLineEdit*>("txtInterestOnly");
                    interestOnly && random.bounded(3) == 0) {
                    interestOnly->selectAll();
                    QTest::keyClicks(interestOnly, randomKeys(random));
                }
                if (random.bounded(3) != 0) {
                    // The notices of OK come while this answer runs: they
                    // need an answerer of their own.
                    DialogAnswerer okNotices;
                    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                    rowTexts = okNotices.texts;
                }
                if (dialog->isVisible())
                    dialog->reject();
            });
            if (byMenu)
                driver.find<QAction>("mnu" + name)->trigger();
            else
                driver.button("btn" + name)->click();
            answerer.expect({});
            for (const QString& text : std::as_const(rowTexts)) {
                const QString bare = QString(text).remove(QRegularExpression("^Row \\d+: "));
                QVERIFY2(rowNotices.contains(bare),
                    qPrintable(QString("step %1: notice %2").arg(step).arg(text)));
            }
            const QString caption = driver.button("btn" + name)->text();
            QVERIFY2(caption.endsWith("…") && !caption.contains("(0)"),
                qPrintable(QString("step %1: caption %2").arg(step).arg(caption)));
            break;
        }
        case 10: { // loan files
            static const QList<QMessageBox::StandardButton> replies { QMessageBox::Save,
                QMessageBox::Discard, QMessageBox::Cancel };
            answerer.setAnswer(replies[random.bounded(replies.size())]);
            const auto loanFile = [&] {
                switch (random.bounded(6)) {
                case 0:
                    return QString(); // cancelled
                case 1:
                    return badFile;
                default:
                    return pdfFolder.filePath(QString("loan%1.qloan").arg(random.bounded(4)));
                }
            };
            savePath = loanFile();
            if (savePath == badFile)
                savePath = pdfFolder.filePath("saved.qloan");
            openPath = loanFile();
            static const QStringList items { "mnuSave", "mnuSaveAs", "mnuOpen", "mnuRecent", "drop",
                "mnuNew" };
            const QString item = items[random.bounded(items.size())];
            action = item + " " + (item.startsWith("mnuSave") ? savePath : openPath);
            if (item == "mnuRecent") {
                auto* recent
                    = driver.find<QAction>(QString("mnuRecent%1").arg(random.bounded(1, 4)));
                action = "recent " + recent->text();
                if (recent->isVisible())
                    recent->trigger();
            } else if (item == "drop") {
                if (openPath.isEmpty())
                    break;
                QMimeData data;
                data.setUrls({ QUrl::fromLocalFile(openPath) });
                QDropEvent drop(
                    QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(&driver.window, &drop);
                QCoreApplication::processEvents();
            } else {
                driver.find<QAction>(item)->trigger();
            }
            // An opened loan shows its schedule when it can be made.
            expectedRows = grid->model()->rowCount();
            if (item.startsWith("mnuSave") && !savePath.isEmpty() && answerer.texts.isEmpty())
                QVERIFY2(
                    !driver.window.isWindowModified(), qPrintable(action + " left it modified"));
            break;
        }
        case 8: { // the Loan Overview: open it, pick a tab, save its chart or close it
            action = "overview";
            driver.find<QAction>("mnuOverview")->trigger();
            auto* overview = driver.find<overview::OverviewWindow>("frmOverview");
            overview->setSaveDialog([&](QWidget*, const FileRequest& request) {
                return random.bounded(2) ? pdfFolder.filePath(request.suggestedName) : QString();
            });
            driver.find<QTabWidget>("tabOverview")->setCurrentIndex(random.bounded(3));
            if (random.bounded(3) == 0)
                driver.find<QPushButton>("btnSaveImage")->click();
            if (random.bounded(3) == 0)
                overview->close();
            break;
        }
        }

        const QString where = QString("step %1 (%2)").arg(step).arg(action);
        // The payoff line and the overview follow the schedule.
        const QString payoff = driver.find<QLabel>("lblPayoff")->text();
        QVERIFY2(expectedRows > 0 || payoff.isEmpty(), qPrintable(where + ": " + payoff));
        QVERIFY2(
            !payoff.contains("nan") && !payoff.contains("inf"), qPrintable(where + ": " + payoff));
        if (auto* overview = driver.window.findChild<QWidget*>("frmOverview");
            overview && overview->isVisible())
            QVERIFY2(driver.find<QLabel>("lblNoSchedule")->isVisible() == payoff.isEmpty(),
                qPrintable(where + ": overview and payoff line disagree"));
        // A pasted "inf" is the user's own text; what the program writes
        // into a field is never one.
        for (qsizetype f = 0; f < AllFields.size(); ++f) {
            const QString text = driver.text(AllFields[f]).toLower();
            const bool written = text != textsBefore[f].toLower() && !userText;
            QVERIFY2(!written || !(text.contains("nan") || text.contains("inf")),
                qPrintable(where + ": " + AllFields[f] + " shows " + text));
        }
        for (const QString& notice : std::as_const(answerer.texts))
            QVERIFY2(notices.contains(notice) || isLoanFileNotice(notice),
                qPrintable(where + ": notice " + notice));
        QVERIFY2(answerer.unexpected.isEmpty(), qPrintable(where + ": unexpected dialog"));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(where + ": dialog left open"));
        QVERIFY2(grid->model()->rowCount() == expectedRows,
            qPrintable(where
                + QString(": %1 rows, expected %2")
                      .arg(grid->model()->rowCount())
                      .arg(expectedRows)));
    }
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
