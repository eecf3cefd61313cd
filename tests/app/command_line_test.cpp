// What the program does before any window opens: --help and --version print
// their texts and end it, and without a display it says so in one line and
// ends with status 1; with a display (or a platform named) it starts.

#include "command_line.h"

#include "about/product_texts.h"

#include <QHash>
#include <QTest>

using Variables = QHash<QString, QString>;
// Registers the environment map as a test data type so that rows can carry a set of variables.
Q_DECLARE_METATYPE(Variables)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void decidesBeforeAnyWindow_data();
    void decidesBeforeAnyWindow();
    void versionIsTheOneTheAboutBoxShows();
    void readsTheLoanAndTheAction_data();
    void readsTheLoanAndTheAction();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
};

// Each row gives the arguments and the variables the check can read. A negative status means the
// check must let the program go on; any other value is the status of an early exit, with its
// expected output and error text.
void CommandLineTest::decidesBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<int>("status"); // -1: the program starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // A display variable, a Wayland socket name, or a platform given in the environment or on the
    // command line each lets the program start. An empty DISPLAY does not.
    const Variables x11 { { "DISPLAY", ":0" } };
    const Variables none;
    QTest::newRow("no arguments on X11") << QStringList {} << x11 << -1 << ""
                                         << "";
    QTest::newRow("on Wayland") << QStringList {}
                                << Variables { { "WAYLAND_DISPLAY", "wayland-0" } } << -1 << ""
                                << "";
    QTest::newRow("platform from the environment")
        << QStringList {} << Variables { { "QT_QPA_PLATFORM", "offscreen" } } << -1 << ""
        << "";
    QTest::newRow("platform on the command line")
        << QStringList { "-platform", "offscreen" } << none << -1 << ""
        << "";
    QTest::newRow("Qt's own options are Qt's")
        << QStringList { "-style", "Fusion" } << x11 << -1 << ""
        << "";
    QTest::newRow("--version") << QStringList { "--version" } << x11 << 0
                               << "quorvane-amortization 1.0\n"
                               << "";
    QTest::newRow("-v without a display")
        << QStringList { "-v" } << none << 0 << "quorvane-amortization 1.0\n"
        << "";
    QTest::newRow("--help") << QStringList { "--help" } << none << 0 << "Usage:"
                            << "";
    QTest::newRow("-h after another option")
        << QStringList { "-style", "Fusion", "-h" } << x11 << 0 << "Usage:"
        << "";
    // Exporting needs no display, so the check lets the program go on even with no variables set.
    QTest::newRow("exports need no display")
        << QStringList { "--export-csv", "-", "Offer.qloan" } << none << -1 << ""
        << "";
    QTest::newRow("no display") << QStringList {} << none << 1 << ""
                                << "quorvane-amortization: cannot open a window: no display";
    QTest::newRow("empty DISPLAY") << QStringList {} << Variables { { "DISPLAY", "" } } << 1 << ""
                                   << "no display found";
}

void CommandLineTest::decidesBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, environment);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    arguments.prepend("quorvane-amortization");
    // Variables are read through the lambda rather than from the process, so each row decides what
    // is set; a name the row lacks reads as an empty string.
    const std::optional<EarlyExit> early = checkCommandLine(
        arguments, [&environment](const char* name) { return environment.value(name); });
    if (status < 0) {
        QVERIFY(!early);
        return;
    }
    QVERIFY(early);
    QCOMPARE(early->status, status);
    // The expected output is accepted at the start of the printed text or anywhere in it.
    QVERIFY2(out.isEmpty() ? early->out.isEmpty()
                           : early->out.startsWith(out) || early->out.contains(out),
        qPrintable(early->out));
    QVERIFY2(
        err.isEmpty() ? early->err.isEmpty() : early->err.contains(err), qPrintable(early->err));
    // A message is one line: the user sees it whole in a terminal or a log.
    if (!early->err.isEmpty())
        QCOMPARE(early->err.count(QLatin1Char('\n')), 1);
}

void CommandLineTest::versionIsTheOneTheAboutBoxShows()
{
    // The version that --version prints, with the word Version in front, must equal the about
    // box's version text.
    QCOMPARE(QStringLiteral("Version ") + programVersion(), about::versionText());
}

void CommandLineTest::readsTheLoanAndTheAction_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("loanFile");
    QTest::addColumn<QString>("output");

    // Qt's own options and their values are skipped; the remaining bare argument is the loan file,
    // and "--" ends the options so that a name starting with dashes is taken as a file.
    QTest::newRow("a file to open")
        << QStringList { "Offer.qloan" } << int(CommandAction::Window) << "Offer.qloan"
        << "";
    QTest::newRow("a file after Qt's options")
        << QStringList { "-style", "Fusion", "-platform", "offscreen", "Offer.qloan" }
        << int(CommandAction::Window) << "Offer.qloan"
        << "";
    QTest::newRow("CSV to standard output") << QStringList { "--export-csv", "-", "Offer.qloan" }
                                            << int(CommandAction::ExportCsv) << "Offer.qloan"
                                            << "-";
    // An option's value may follow it as a separate argument or after an equals sign, and the file
    // may come before the action.
    QTest::newRow("PDF, the file first") << QStringList { "Offer.qloan", "--export-pdf=out.pdf" }
                                         << int(CommandAction::ExportPdf) << "Offer.qloan"
                                         << "out.pdf";
    QTest::newRow("summary without a file")
        << QStringList { "--summary", "--principal", "1" } << int(CommandAction::Summary) << ""
        << "";
    QTest::newRow("a file named like an option") << QStringList { "--summary", "--", "--odd.qloan" }
                                                 << int(CommandAction::Summary) << "--odd.qloan"
                                                 << "";
}

void CommandLineTest::readsTheLoanAndTheAction()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, loanFile);
    QFETCH(QString, output);

    arguments.prepend("quorvane-amortization");
    // The environment reports a display, so no row fails for lack of one while its options are
    // read.
    const auto parsed
        = parseCommandLine(arguments, [](const char*) { return QStringLiteral(":0"); });
    const auto* line = std::get_if<CommandLine>(&parsed);
    QVERIFY(line);
    QCOMPARE(int(line->action), action);
    QCOMPARE(line->loanFile, loanFile);
    QCOMPARE(line->output, output);
}

// Each row expects the exact start of the complaint: the argument at fault and, for choices, the
// accepted values followed by the value given.
void CommandLineTest::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");

    QTest::newRow("unknown option")
        << QStringList { "--principle", "5" } << "unknown option --principle";
    QTest::newRow("two files") << QStringList { "a.qloan", "b.qloan" }
                               << "one loan file at most: b.qloan";
    QTest::newRow("two actions") << QStringList { "--summary", "--export-csv", "-" }
                                 << "--export-csv: one of --export-csv, --export-pdf and "
                                    "--summary at a time";
    QTest::newRow("export without its file")
        << QStringList { "--export-pdf" } << "--export-pdf needs the file to write";
    QTest::newRow("a term without its value")
        << QStringList { "--summary", "--principal" } << "--principal needs a value";
    QTest::newRow("a date in another form") << QStringList { "--start-date",
        "1/31/2027" } << "--start-date needs a date such as 2027-01-31, not 1/31/2027";
    QTest::newRow("unknown frequency")
        << QStringList { "--frequency", "fortnightly" }
        << "--frequency is one of monthly, semi-monthly, biweekly, weekly, accelerated-biweekly, "
           "accelerated-weekly, not fortnightly";
    QTest::newRow("unknown compounding")
        << QStringList { "--compounding=daily" } << "--compounding is one of with-payments,";
}

void CommandLineTest::refusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);

    arguments.prepend("quorvane-amortization");
    // Every variable reads empty here; each row must still fail on its arguments, with status 2,
    // no output, and the usage line after the complaint.
    const auto parsed = parseCommandLine(arguments, [](const char*) { return QString(); });
    const auto* early = std::get_if<EarlyExit>(&parsed);
    QVERIFY(early);
    QCOMPARE(early->status, 2);
    QVERIFY(early->out.isEmpty());
    QVERIFY2(early->err.startsWith("quorvane-amortization: " + problem), qPrintable(early->err));
    QVERIFY(early->err.contains("\nUsage: quorvane-amortization [OPTION...] [LOAN.qloan]\n"));
}

// Runs without a GUI application, since parsing and the early checks need no widgets.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
