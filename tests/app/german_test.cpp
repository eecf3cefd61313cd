// The program under German settings: its windows speak German, and a walk
// over every visible text of each window finds none left in English. The
// walk compares each text with the same window built under English
// settings; only proper names and words German shares may stay as they were.

#include "amortization_window.h"
#include "command_line.h"
#include "dialog_answerer.h"
#include "help_window.h"
#include "notice.h"
#include "prepayments_dialog.h"
#include "rate_changes_dialog.h"
#include "settings_notice.h"
#include "splash_screen.h"
#include "translations.h"
#include "window_driver.h"

#include "about/about_box.h"
#include "overview/overview_window.h"
#include "print/print_command.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEngineCore>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// Texts the same in both languages: names, and words German uses as well.
const QStringList SameInGerman { "Quorvane", "OK", "Index", "Navigation", "#" };

bool mayStayTheSame(const QString& text)
{
    // Text passes when it is a listed shared word, or when it has no two ASCII letters in a row,
    // such as "360", "%", "#" or a single letter.
    if (SameInGerman.contains(text) || !text.contains(QRegularExpression("[A-Za-z]{2}")))
        return true;
    // Names and numbers: the version, the ownership line, the help's topics.
    static const QRegularExpression names(
        "^(Version [0-9.]+|Copyright .*|.*Quorvane Software|\\d.*)$");
    return names.match(text).hasMatch();
}

// Every text a window shows, keyed by where it shows.
QMap<QString, QString> visibleTexts(QWidget& window)
{
    // The map is keyed by place; QMap::insert replaces an existing key, so two widgets with the
    // same object name, or unnamed widgets of the same class, keep only the last text found.
    QMap<QString, QString> texts;
    // The window title is inserted directly, so its key exists in both languages even when the
    // title is empty.
    texts.insert("window title", window.windowTitle());
    const auto add = [&texts](const QString& where, const QString& text) {
        // Empty texts add no key, so a text that one language leaves empty changes the number of
        // keys.
        if (!text.isEmpty())
            texts.insert(where, text);
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, which works while the window itself is
        // never shown, as with the windows built by the data rows.
        if (!widget->isVisibleTo(&window))
            continue;
        // A widget with no object name is keyed by its class name.
        const QString where = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        add(where + " accessible name", widget->accessibleName());
        // A widget gives at most one of a label, button or group box text, while tabs, table
        // headers and bars are each checked on their own.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(where, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(where, button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(where, frame->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral("%1 tab %2").arg(where).arg(i), tabs->tabText(i));
        // Each column's horizontal header text is keyed by its column index.
        if (auto* grid = qobject_cast<QTableView*>(widget))
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                add(QStringLiteral("%1 title %2").arg(where).arg(c),
                    grid->model()->headerData(c, Qt::Horizontal).toString());
        // Menu bars and toolbars are walked through their actions, descending into each action's
        // menu so that submenu items are reached too.
        if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget)) {
            // The walk is held in a std::function so the lambda can call itself for nested menus.
            std::function<void(const QString&, QWidget*)> walk
                = [&](const QString& path, QWidget* holder) {
                      const QList<QAction*> actions = holder->actions();
                      for (qsizetype i = 0; i < actions.size(); ++i) {
                          QAction* action = actions[i];
                          // Separators and hidden actions are skipped, so the walk matches what a
                          // user can see.
                          if (action->isSeparator() || !action->isVisible())
                              continue;
                          // The path joins each level with " > ", using the action's object name
                          // or, failing that, its index among the holder's actions.
                          const QString at = path + " > "
                              + (action->objectName().isEmpty() ? QString::number(i)
                                                                : action->objectName());
                          add(at, action->text());
                          if (QMenu* menu = action->menu())
                              walk(at, menu);
                      }
                  };
            walk(where, widget);
        }
    }
    return texts;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

} // namespace

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever the user's own recent loans are, the window shows none here.
    void initTestCase()
    {
        // settings_ is a member, so the directory lasts for every test function and QTemporaryDir
        // removes it when the test object goes.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    // QtTest calls cleanup after each test function, so each one starts again under English.
    void cleanup();
    void windowsSpeakGerman();
    void clearAsksInGerman();
    void everyNoticeSpeaksGerman();
    void settingsNoticesSpeakGerman();
    void noVisibleTextIsLeftInEnglish_data();
    void noVisibleTextIsLeftInEnglish();
    void suggestedFileNamesAreGerman();
    void helpIsGerman();
    void commandLineSpeaksGerman();
    void overviewTextsFitAtOpeningSize();

private:
    QTemporaryDir settings_;

    // The default locale and the translations are switched together, because the tests compare
    // both number forms and translated texts.
    void useLocale(const QString& name)
    {
        QLocale::setDefault(QLocale(name));
        installTranslations(QLocale(name));
    }
};

void GermanTest::cleanup()
{
    useLocale("en_US");
}

void GermanTest::windowsSpeakGerman()
{
    useLocale("de_DE");
    // installTranslations reports success, so a missing German translation fails here instead of
    // at the first text comparison.
    QVERIFY(installTranslations(QLocale("de_DE")));

    WindowDriver driver;
    QCOMPARE(driver.window.windowTitle(), QStringLiteral("Quorvane Tilgungsrechner"));
    QCOMPARE(driver.button("btnPrincipal")->text(), QStringLiteral("Darlehensbetrag"));
    QCOMPARE(driver.find<QLabel>("Label2")->text(), QStringLiteral("Sondertilgung:"));
    QCOMPARE(driver.field("txtExtra")->accessibleName(), QStringLiteral("Sondertilgung"));
    QCOMPARE(driver.window.findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&Datei"));

    AboutBox about(&driver.window);
    QCOMPARE(about.windowTitle(), QStringLiteral("Über Quorvane Tilgungsrechner"));
    QCOMPARE(
        about.findChild<QLabel*>("lblRights")->text(), QStringLiteral("Alle Rechte vorbehalten."));

    // The overview is built without a parent and without a loan; its yearly header texts must
    // still be German.
    overview::OverviewWindow overview(nullptr);
    const QAbstractItemModel* yearly = overview.findChild<QTableView*>("mfgYearly")->model();
    QCOMPARE(yearly->headerData(5, Qt::Horizontal).toString(),
        QStringLiteral("Restschuld am Jahresende"));

    // English again is English exactly.
    useLocale("en_US");
    // The check runs on a window built after switching back, not on the German one.
    WindowDriver english;
    QCOMPARE(english.window.windowTitle(), QStringLiteral("Quorvane Amortization Calculator"));
    QCOMPARE(english.button("btnPrincipal")->text(), QStringLiteral("Principal"));
}

void GermanTest::clearAsksInGerman()
{
    useLocale("de_DE");
    // The answerer replies No, so the clearing is declined, and it records each message box's text
    // and title.
    DialogAnswerer answerer(QMessageBox::No);
    QStringList buttons;
    // The timer fires inside the message box's own event loop while btnClear_Click waits, and
    // records its buttons once, before the answerer closes the box.
    QTimer peek;
    connect(&peek, &QTimer::timeout, this, [&buttons] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (buttons.isEmpty())
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text();
    });
    peek.start(1);
    WindowDriver driver;
    driver.window.btnClear_Click();

    QCOMPARE(answerer.texts, QStringList { "Möchten Sie wirklich alle Felder leeren?" });
    QCOMPARE(answerer.titles, QStringList { "Quorvane Tilgungsrechner" });
    // Buttons are sorted because QMessageBox arranges them in the platform's order.
    buttons.sort();
    QCOMPARE(buttons, QStringList({ "&Ja", "&Nein" }));
}

void GermanTest::everyNoticeSpeaksGerman()
{
    // The locale is switched inside the loop because noticeText reads the translation currently
    // installed; on failure the English text is printed.
    for (const loan::Outcome& outcome : loan::allNotices()) {
        useLocale("en_US");
        const QString english = noticeText(outcome);
        useLocale("de_DE");
        const QString german = noticeText(outcome);
        QVERIFY2(!german.isEmpty() && german != english, qPrintable(english));
    }
    // The field a notice names is named in German as well.
    QCOMPARE(noticeText({ loan::Notice::NotANumber, loan::Field::Extra }),
        QStringLiteral("Sondertilgung ist keine gültige Zahl."));
    // programTitle is checked under German, which the loop leaves in place.
    QCOMPARE(programTitle(), QStringLiteral("Quorvane Tilgungsrechner"));
    // The name a print queue lists the job under.
    QCOMPARE(print::documentName(), QStringLiteral("Tilgungsplan"));
}

void GermanTest::settingsNoticesSpeakGerman()
{
    using loan::SettingsColumn;
    using loan::SettingsProblem;
    // The number in each issue appears in the text as its row: issues[0] names row 2 and reads
    // "Zeile 2: Jahreszins ist keine gültige Zahl.".
    const loan::SettingsIssue issues[] = {
        { SettingsProblem::NotANumber, 2, SettingsColumn::AnnualRate },
        { SettingsProblem::NotANumber, 1, SettingsColumn::Amount },
        { SettingsProblem::NotANumber, 1, SettingsColumn::ToPayment },
        { SettingsProblem::NotANumber, 0, SettingsColumn::InterestOnly },
        { SettingsProblem::RateNegative, 1, SettingsColumn::None },
        { SettingsProblem::AmountNotPositive, 1, SettingsColumn::None },
        { SettingsProblem::StepNotAfterFirstPayment, 1, SettingsColumn::None },
        { SettingsProblem::PaymentBeyondTerm, 1, SettingsColumn::FromPayment },
        { SettingsProblem::StepsAtSamePayment, 1, SettingsColumn::None },
        { SettingsProblem::InterestOnlyNotFewer, 0, SettingsColumn::InterestOnly },
        { SettingsProblem::FromPaymentZero, 1, SettingsColumn::None },
        { SettingsProblem::ToBeforeFrom, 1, SettingsColumn::None },
    };
    for (const loan::SettingsIssue& issue : issues) {
        useLocale("en_US");
        const QString english = settingsNoticeText(issue);
        useLocale("de_DE");
        const QString german = settingsNoticeText(issue);
        QVERIFY2(!german.isEmpty() && german != english, qPrintable(english));
    }
    // The locale is still German after the loop, so this comparison reads the German text.
    QCOMPARE(settingsNoticeText(issues[0]),
        QStringLiteral("Zeile 2: Jahreszins ist keine gültige Zahl."));
}

void GermanTest::noVisibleTextIsLeftInEnglish_data()
{
    // Each row holds a maker rather than a window, so the same window can be built once for each
    // language.
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("frmAmortization") << WindowMaker([] {
        auto window = std::make_unique<AmortizationWindow>();
        return std::unique_ptr<QWidget>(window.release());
    });
    QTest::newRow("frmRateChanges") << WindowMaker([] {
        // The dialogs get no entries, 360 payments and a date lookup that returns a null date,
        // which is enough to build their texts.
        return std::unique_ptr<QWidget>(new RateChangesDialog(
            {}, 360, [](int) { return QDate(); }, nullptr));
    });
    QTest::newRow("frmPrepayments") << WindowMaker([] {
        return std::unique_ptr<QWidget>(new PrepaymentsDialog(
            {}, 360, [](int) { return QDate(); }, nullptr));
    });
    QTest::newRow("frmAbout") << WindowMaker(
        [] { return std::unique_ptr<QWidget>(new AboutBox(nullptr)); });
    QTest::newRow("frmSplash") << WindowMaker([] {
        auto* splash = new SplashScreen;
        // Delete-on-close is turned off so that only the unique_ptr deletes the splash screen.
        splash->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<QWidget>(splash);
    });
    QTest::newRow("frmOverview") << WindowMaker(
        [] { return std::unique_ptr<QWidget>(new overview::OverviewWindow(nullptr)); });
    QTest::newRow("frmHelp") << WindowMaker([] {
        // The help window has one instance; it is made anew for each language.
        HelpWindow* help = HelpWindow::open(HelpWindow::Tab::Contents, nullptr);
        // The help window is hidden once opened; its children still count as visible to it for
        // visibleTexts.
        help->hide();
        return std::unique_ptr<QWidget>(help);
    });
}

void GermanTest::noVisibleTextIsLeftInEnglish()
{
    QFETCH(WindowMaker, make);

    useLocale("en_US");
    // The temporary window lives until its texts are gathered and is then destroyed, and each
    // language builds its own.
    const QMap<QString, QString> english = visibleTexts(*make());
    useLocale("de_DE");
    const QMap<QString, QString> german = visibleTexts(*make());

    // A text German leaves empty drops its key, so a mismatch shows up here before the
    // word-by-word check.
    QCOMPARE(german.keys().size(), english.keys().size());
    QStringList untranslated;
    // A text counts as untranslated when German shows it at the same place exactly as English does
    // and mayStayTheSame does not allow it.
    for (auto text = english.cbegin(); text != english.cend(); ++text)
        if (german.value(text.key()) == text.value() && !mayStayTheSame(text.value()))
            untranslated << text.key() + ": " + text.value();
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
}

void GermanTest::suggestedFileNamesAreGerman()
{
    useLocale("de_DE");
    // Any notice shown during the export steps is recorded and must not appear.
    DialogAnswerer notices;
    WindowDriver driver;
    driver.setText("txtNumberOfPayments", "12");
    driver.setText("txtInterestRate", "6");
    driver.setText("txtPrincipal", "1000");
    driver.button("btnSchedule")->click();
    QStringList suggested;
    // The save dialog is replaced by a callback that records the suggested file name.
    driver.window.setSaveDialog([&suggested](QWidget*, const SaveRequest& request) {
        suggested << request.suggestedName;
        return QString(); // cancelled
    });
    driver.find<QAction>("mnuExport")->trigger();
    driver.find<QAction>("mnuSavePdf")->trigger();
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));
    // The names arrive in the order the two actions were triggered: spreadsheet first, then PDF.
    QCOMPARE(suggested, QStringList({ "Tilgungsplan.xlsx", "Tilgungsplan.pdf" }));
}

// The help of the German settings is German, and it names the window's
// German labels, not the English ones.
void GermanTest::helpIsGerman()
{
    useLocale("en_US");
    // The help collection file depends on the locale in force when it is asked for.
    const QString english = HelpWindow::collectionFile();
    useLocale("de_DE");
    const QString german = HelpWindow::collectionFile();
    QVERIFY(german.endsWith("Help_de.qhc"));
    QVERIFY(english.endsWith("Help.qhc"));

    HelpWindow* help = HelpWindow::open(HelpWindow::Tab::Contents, nullptr);
    QVERIFY(help);
    QCOMPARE(help->findChild<QTextBrowser*>("brwTopic")->documentTitle(), QString("Willkommen"));
    delete help;

    // The German collection is opened directly with a read-only engine, and setupData must succeed
    // before its files can be read.
    QHelpEngineCore engine(german);
    engine.setReadOnly(true);
    QVERIFY(engine.setupData());
    const QStringList englishLabels { "Number of Payments", "Interest Rate", "Payment Amount",
        "Extra Principal", "Interest Saved", "Payments Saved", "Start Date", "Schedule" };
    const QStringList germanLabels { "Anzahl Raten", "Zinssatz", "Darlehensbetrag", "Ratenbetrag",
        "Restschuld", "Sondertilgung", "Zinsersparnis", "Ersparte Raten", "Startdatum",
        "Tilgungsplan", "Leeren", "Drucken", "Beenden" };
    // The topics are the "htm" files of the first registered documentation, expected to number 21.
    const QList<QUrl> topics
        = engine.files(engine.registeredDocumentations().value(0), QString(), "htm");
    QCOMPARE(topics.size(), 21);
    QString all;
    for (const QUrl& topic : topics) {
        // Tags are removed so a label split by markup, as in "<b>Zinssatz</b>", is still found as
        // plain "Zinssatz".
        const QString text
            = QString::fromUtf8(engine.fileData(topic)).remove(QRegularExpression("<[^>]*>"));
        for (const QString& label : englishLabels)
            QVERIFY2(!text.contains(label), qPrintable(topic.fileName() + ": " + label));
        // The German labels only have to appear somewhere across all topics together, while each
        // English label is checked topic by topic.
        all += text;
    }
    for (const QString& label : germanLabels)
        QVERIFY2(all.contains(label), qPrintable(label));
}

// The texts printed before any window opens, by the program itself under
// German settings: --help, and the line when there is no display.
void GermanTest::commandLineSpeaksGerman()
{
    useLocale("de_DE");
    // The lambda gives an empty string for any name it is asked about.
    const auto none = [](const char*) { return QString(); };
    QVERIFY(
        checkCommandLine({ "quorvane-amortization", "--help" }, none)->out.startsWith("Aufruf:"));
    QVERIFY(checkCommandLine({ "quorvane-amortization" }, none)
                ->err.contains("kann kein Fenster öffnen"));

    // The real program is run from the test binary's own directory.
    const QString program = QCoreApplication::applicationDirPath() + "/quorvane-amortization";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables are removed so no window can open, and LANGUAGE is removed so that
    // only LC_ALL and LANG, set to German, choose the language.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE" })
        environment.remove(name);
    for (const char* name : { "LC_ALL", "LANG" })
        environment.insert(name, "de_DE.UTF-8");
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // Output is read only after the process ends, so both streams hold everything it wrote.
        process.waitForFinished();
        return std::pair { QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    };
    const auto [helpText, helpError] = run({ "--help" });
    QVERIFY2(
        helpText.startsWith("Aufruf: quorvane-amortization"), qPrintable(helpText + helpError));
    const auto [noText, noDisplay] = run({});
    QVERIFY2(noDisplay.startsWith("quorvane-amortization: kann kein Fenster öffnen"),
        qPrintable(noDisplay));
}

// The Loan Overview as it opens under German settings: each chart's legend
// shows its labels whole on its one row (Qt's legend shortens what does not
// fit), and each title of the yearly grid fits its column.
void GermanTest::overviewTextsFitAtOpeningSize()
{
    useLocale("de_DE");
    WindowDriver driver;
    // The window is shown and exposed so that layouts get real sizes before anything is measured.
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    driver.setText("txtNumberOfPayments", "360");
    // The rate is typed with the German decimal comma.
    driver.setText("txtInterestRate", "7,5");
    driver.setText("txtPrincipal", "1000000");
    driver.setText("txtExtra", "200");
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 12, 31));
    driver.button("btnSchedule")->click();
    driver.find<QAction>("mnuOverview")->trigger();
    auto* overview = driver.find<overview::OverviewWindow>("frmOverview");
    QVERIFY(QTest::qWaitForWindowExposed(overview));
    auto* tabs = overview->findChild<QTabWidget*>("tabOverview");

    for (const char* name : { "chtBalance", "chtInterest" }) {
        auto* view = overview->findChild<QChartView*>(name);
        // Each chart's tab is made current and events are processed so that its legend is laid out
        // before it is measured.
        tabs->setCurrentWidget(view);
        QCoreApplication::processEvents();
        const QLegend* legend = view->chart()->legend();
        const QFontMetrics metrics(legend->font());
        // Each entry is its marker, a gap, its label and a gap to the next.
        const int marker = metrics.height();
        int needed = 0;
        QStringList labels;
        for (const QLegendMarker* entry : legend->markers())
            if (entry->isVisible()) {
                needed += 2 * marker + metrics.horizontalAdvance(entry->label());
                labels << entry->label();
            }
        // Exactly four visible entries are expected in each legend.
        QCOMPARE(labels.size(), 4);
        QVERIFY2(needed <= legend->geometry().width(),
            qPrintable(QString("%1: %2 px for %3 in %4 px")
                           .arg(name)
                           .arg(needed)
                           .arg(labels.join(", "))
                           .arg(legend->geometry().width())));
    }

    auto* yearly = overview->findChild<QTableView*>("mfgYearly");
    tabs->setCurrentWidget(overview->findChild<QWidget*>("pgYearly"));
    QCoreApplication::processEvents();
    const QHeaderView* titles = yearly->horizontalHeader();
    const QFontMetrics metrics(titles->font());
    // The style's header margin is added on both sides: 100 px of text with a 4 px margin needs a
    // 108 px section.
    const int margin = titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    for (int c = 0; c < yearly->model()->columnCount(); ++c) {
        const QString title = yearly->model()->headerData(c, Qt::Horizontal).toString();
        const int needed = metrics.horizontalAdvance(title) + 2 * margin;
        QVERIFY2(needed <= titles->sectionSize(c),
            qPrintable(
                QString("%1: %2 px in %3 px").arg(title).arg(needed).arg(titles->sectionSize(c))));
    }
}

QTEST_MAIN(GermanTest)
#include "german_test.moc"
