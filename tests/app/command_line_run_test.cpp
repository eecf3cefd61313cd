// The command line's exports without a window: the CSV's bytes, the PDF's
// pages and the payoff line are those of the window's Export, Save as PDF
// and status bar for the same loan, from a loan file, from options, or both;
// and the program's exit status and its one line on standard error.

#include "command_line_run.h"
#include "dialog_answerer.h"
#include "pdf_reading.h"
#include "window_driver.h"

#include "document/loan_file_writer.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Treats the window's outputs as the reference. Each case drives a shown main window to an export,
// runs the same loan through runCommandLine or the built program, and compares bytes, page texts
// or the payoff line.
class CommandLineRunTest : public QObject {
    Q_OBJECT

private slots:
    // Every case starts under US English, so the window and the command line format dates and
    // figures alike unless a row sets another locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void csvIsTheWindowsExport_data();
    void csvIsTheWindowsExport();
    void pdfIsTheWindowsSaveAsPdf();
    void pdfCarriesTheLoansSettings();
    void summaryIsThePayoffLine();
    void summaryNamesTheLoansSettings();
    void failuresSayWhyInOneLine_data();
    void failuresSayWhyInOneLine();
    void programExitsWithItsStatus_data();
    void programExitsWithItsStatus();

private:
    // One temporary folder for the whole test object, removed with it; every file that a case
    // writes or reads lives there.
    QTemporaryDir folder_;
};

namespace {

// A loan's terms kept as text, as they are typed into the fields or given as options, with the
// start kept as a date.
struct Loan {
    QString payments, rate, principal, extra;
    QDate start;
};

// The loan most cases share. Its extra principal pays it off before its last scheduled payment,
// which the PDF and summary cases rely on.
const Loan Offer { "360", "7.5", "100000", "200", QDate(2027, 1, 31) };

// The window's own outputs for the loan, its fields typed as a user types
// them under the current locale.
struct WindowOutputs : WindowDriver {
    // Fills the main window's fields and presses Schedule so that its exports have a schedule to
    // write. The window must be exposed first; if it never appears, the whole run stops.
    explicit WindowOutputs(const Loan& loan)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
        // The default locale at construction decides the decimal separator typed into each figure,
        // so under a German locale the rate 7.5 is typed as 7,5.
        const QLocale locale;
        const auto typed
            = [&locale](QString text) { return text.replace('.', locale.decimalPoint()); };
        setText("txtNumberOfPayments", loan.payments);
        setText("txtInterestRate", typed(loan.rate));
        setText("txtPrincipal", typed(loan.principal));
        setText("txtExtra", typed(loan.extra));
        find<QDateEdit>("dtpStartDate")->setDate(loan.start);
        button("btnSchedule")->click();
    }

    // Points the window's save dialog at the given path, triggers the named menu action, and
    // returns the file's bytes, or an empty array if nothing was written. Any message box the
    // action raises counts as a failure and stops the run with its text.
    QByteArray exported(const QString& path, const char* command)
    {
        window.setSaveDialog([&path](QWidget*, const SaveRequest&) { return path; });
        DialogAnswerer answerer;
        find<QAction>(command)->trigger();
        if (!answerer.texts.isEmpty())
            qFatal("%s", qPrintable(answerer.texts.join('\n')));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Builds a command line that carries every term of the loan as an option, writing to standard
// output unless told otherwise; cases that read a loan file clear or override these options.
CommandLine options(const Loan& loan, CommandAction action, const QString& output = "-")
{
    CommandLine line;
    line.action = action;
    line.output = output;
    line.overrides.numberOfPayments = loan.payments.toStdString();
    line.overrides.interestRate = loan.rate.toStdString();
    line.overrides.principal = loan.principal.toStdString();
    line.overrides.extraPrincipal = loan.extra.toStdString();
    line.overrides.startDate = loan.start;
    return line;
}

} // namespace

// Rows vary where the terms come from and where the CSV goes; the German row checks that both
// sides follow the same locale.
void CommandLineRunTest::csvIsTheWindowsExport_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("output");

    QTest::newRow("options, standard output") << "en_US" << false << "-";
    QTest::newRow("options, to a file") << "en_US" << false << "out.csv";
    QTest::newRow("file with an override") << "en_US" << true << "-";
    QTest::newRow("German settings") << "de_DE" << true << "-";
}

void CommandLineRunTest::csvIsTheWindowsExport()
{
    QFETCH(QString, locale);
    QFETCH(bool, fromFile);
    QFETCH(QString, output);
    QLocale::setDefault(QLocale(locale));

    const QByteArray window
        = WindowOutputs(Offer).exported(folder_.filePath("window.csv"), "mnuExport");
    QVERIFY(window.startsWith("#,Date,"));

    CommandLine line = options(
        Offer, CommandAction::ExportCsv, output == "-" ? output : folder_.filePath(output));
    if (fromFile) {
        // The file holds another principal; the option's stands.
        document::LoanDocument loan;
        loan.numberOfPayments = "360";
        loan.interestRate = "7.5";
        loan.principal = "5";
        loan.extraPrincipal = "200";
        loan.startDate = Offer.start;
        line.loanFile = folder_.filePath("Offer.qloan");
        QFile file(line.loanFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document::loanFileBytes(loan));
        file.close();
        // Clearing the overrides leaves the principal as the only option, so every other term must
        // be read from the file for the bytes to match.
        line.overrides = {};
        line.overrides.principal = "100000";
    }
    const CommandOutput run = runCommandLine(line);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Writing to a file must leave standard output empty; writing to "-" puts the same bytes there
    // unchanged.
    if (output == "-") {
        QCOMPARE(run.out, window);
    } else {
        QVERIFY(run.out.isEmpty());
        QFile file(line.output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), window);
    }
    // Puts back US English for the cases that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CommandLineRunTest::pdfIsTheWindowsSaveAsPdf()
{
    // The window saves its PDF first. The command line then writes one to a file and one to
    // standard output, and all three must have the same pages.
    const QString saved = folder_.filePath("window.pdf");
    WindowOutputs(Offer).exported(saved, "mnuSavePdf");
    const QString written = folder_.filePath("command.pdf");
    const CommandOutput run = runCommandLine(options(Offer, CommandAction::ExportPdf, written));
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());

    // The extra repays the loan early: the pages end at the payoff.
    const int pages = print_test::pdfPageCount(saved);
    QVERIFY(pages >= 3);
    QCOMPARE(print_test::pdfPageCount(written), pages);
    const auto savedText = print_test::pdfTextPages(saved);
    const auto writtenText = print_test::pdfTextPages(written);
    // The page texts come from an external text extractor. Without it the case fails with this
    // message instead of passing on page counts alone.
    QVERIFY2(savedText && writtenText, "pdftotext (poppler-utils) is needed");
    QCOMPARE(*writtenText, *savedText);
    QVERIFY(writtenText->first().contains("Paid off "));
    QVERIFY(writtenText->last().contains(" are not needed: the loan is repaid with payment "));

    // To standard output: the same pages.
    const CommandOutput piped = runCommandLine(options(Offer, CommandAction::ExportPdf));
    // Output to "-" must be a PDF on standard output; it is saved to a file so the same extractor
    // can read its pages.
    QVERIFY(piped.out.startsWith("%PDF-"));
    const QString pipedPath = folder_.filePath("piped.pdf");
    QFile file(pipedPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(piped.out);
    file.close();
    QCOMPARE(*print_test::pdfTextPages(pipedPath), *savedText);
}

// The window's pages for a loan file opened in it, settings and all.
void CommandLineRunTest::pdfCarriesTheLoansSettings()
{
    // A biweekly loan with a rate change at payment 100. It is opened straight into the window and
    // also written to a loan file, so both paths must print the same pages with the same settings.
    document::LoanDocument loan;
    loan.numberOfPayments = "260";
    loan.interestRate = "6";
    loan.principal = "80000";
    loan.startDate = QDate(2027, 3, 1);
    loan.settings.frequency = loan::Frequency::Biweekly;
    loan.settings.rateChanges = { { 100, "4.5" } };
    const QString path = folder_.filePath("Biweekly.qloan");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document::loanFileBytes(loan));
    file.close();

    WindowDriver window;
    window.window.openLoan(loan);
    const QString saved = folder_.filePath("biweekly-window.pdf");
    window.window.setSaveDialog([&saved](QWidget*, const SaveRequest&) { return saved; });
    window.find<QAction>("mnuSavePdf")->trigger();

    CommandLine line;
    line.action = CommandAction::ExportPdf;
    line.loanFile = path;
    line.output = folder_.filePath("biweekly-command.pdf");
    QCOMPARE(runCommandLine(line).status, 0);
    const auto savedText = print_test::pdfTextPages(saved);
    const auto writtenText = print_test::pdfTextPages(line.output);
    QVERIFY2(savedText && writtenText, "pdftotext (poppler-utils) is needed");
    QCOMPARE(*writtenText, *savedText);
}

void CommandLineRunTest::summaryIsThePayoffLine()
{
    WindowOutputs window(Offer);
    // The summary on standard output is the window's payoff label followed by one newline; its
    // start pins the payoff of the shared loan to payment 191 of 360.
    const CommandOutput run = runCommandLine(options(Offer, CommandAction::Summary));
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out), window.find<QLabel>("lblPayoff")->text() + '\n');
    QVERIFY(run.out.startsWith("Paid off 11/30/2042 with payment 191 of 360"));
}

// The rhythm, the rate step and the plan of a loan file, as the window's
// payoff line names them.
void CommandLineRunTest::summaryNamesTheLoansSettings()
{
    // A loan with biweekly payments, semi-annual compounding, a rate step at payment 131 and a
    // single prepayment of 10000, checked piece by piece in the summary line.
    document::LoanDocument canadian;
    canadian.numberOfPayments = "390";
    canadian.interestRate = "7.5";
    canadian.principal = "200000";
    canadian.startDate = QDate(2027, 1, 15);
    canadian.settings.frequency = loan::Frequency::Biweekly;
    canadian.settings.compounding = loan::Compounding::SemiAnnually;
    canadian.settings.rateChanges = { { 131, "5.25" } };
    canadian.settings.prepayments = { { loan::PrepaymentKind::Once, "10000", 100, 0 } };
    CommandLine line;
    line.action = CommandAction::Summary;
    line.loanFile = folder_.filePath("Canadian.qloan");
    QFile file(line.loanFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document::loanFileBytes(canadian));
    file.close();

    const CommandOutput run = runCommandLine(line);
    QCOMPARE(run.err, QString());
    const QString out = QString::fromUtf8(run.out);
    QVERIFY2(out.startsWith("Payments: Biweekly · Compounding: Semi-annually · Paid off "),
        qPrintable(out));
    // Each check looks for one segment of the line, so the order of the other segments is not
    // tested.
    QVERIFY2(
        out.contains(" · payment $848.30, from payment 131 (1/9/2032) 5.25% $"), qPrintable(out));
    QVERIFY2(out.contains(" · prepaid $10,000.00 · without the extra: "), qPrintable(out));
}

// Each row makes exactly one thing fail: an unparsable principal, a missing principal, a loan file
// that is not JSON or has a newer format version, or an output folder that does not exist. The
// expected texts are prefixes because some messages go on with details.
void CommandLineRunTest::failuresSayWhyInOneLine_data()
{
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QByteArray>("file"); // empty: none
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("err");

    QTest::newRow("a figure the field refuses") << "abc" << QByteArray() << "-"
                                                << "Principal is not a valid number.\n";
    QTest::newRow("too few terms") << "" << QByteArray() << "-"
                                   << "Schedule cannot be calculated without Number Of Payments "
                                      "and Principal.\n";
    QTest::newRow("a file that is not JSON")
        << "100000" << QByteArray("{") << "-"
        << "Offer.qloan is not a loan file this program can read. It is not JSON: ";
    QTest::newRow("a newer file")
        << "100000" << QByteArray(R"({"format": "quorvane-loan", "version": 9})") << "-"
        << "Offer.qloan was written by a newer version of this program.\n";
    QTest::newRow("a folder that is not there")
        << "100000" << QByteArray() << "no/such/folder/out.csv"
        << "The schedule could not be saved. ";
}

void CommandLineRunTest::failuresSayWhyInOneLine()
{
    QFETCH(QString, principal);
    QFETCH(QByteArray, file);
    QFETCH(QString, output);
    QFETCH(QString, err);

    Loan loan = Offer;
    loan.principal = principal;
    CommandLine line = options(
        loan, CommandAction::ExportCsv, output == "-" ? output : folder_.filePath(output));
    // An empty principal here means no principal option at all, so the schedule lacks one of its
    // two required terms.
    if (principal.isEmpty())
        line.overrides.principal.reset();
    if (!file.isEmpty()) {
        line.loanFile = folder_.filePath("Offer.qloan");
        QFile loanFile(line.loanFile);
        QVERIFY(loanFile.open(QIODevice::WriteOnly));
        loanFile.write(file);
    }
    const CommandOutput run = runCommandLine(line);
    // Every failure ends with status 1, nothing on standard output, and exactly one line on
    // standard error ending in a newline.
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
}

void CommandLineRunTest::programExitsWithItsStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Terms for a twelve-payment loan, enough for the CSV and summary rows to succeed; the failing
    // rows use their own arguments.
    const QStringList terms { "--principal", "100000", "--interest-rate", "7.5",
        "--number-of-payments", "12", "--start-date", "2027-01-31" };
    QTest::newRow("CSV") << (terms + QStringList { "--export-csv", "-" }) << 0
                         << "#,Date,Interest Rate,"
                         << "";
    QTest::newRow("summary") << (terms + QStringList { "--summary" }) << 0
                             << "Paid off 12/31/2027 with payment 12 of 12"
                             << "";
    QTest::newRow("cannot be scheduled")
        << QStringList { "--summary", "--principal", "100000" } << 1 << ""
        << "Schedule cannot be calculated without Number Of Payments and Principal.\n";
    QTest::newRow("no such file") << QStringList { "--summary", "Gone.qloan" } << 1 << ""
                                  << "Gone.qloan could not be opened. ";
    // An unknown option is a usage error: status 2, followed by the usage text.
    QTest::newRow("usage error") << QStringList { "--summary", "--rate", "7" } << 2 << ""
                                 << "quorvane-amortization: unknown option --rate\nUsage: ";
}

void CommandLineRunTest::programExitsWithItsStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Without any display: the exports need none.
    QProcess program;
    // Removing the display variables shows that the exports run headless; the fixed locale keeps
    // printed dates and figures in the US form the rows expect.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(name);
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.insert("LANG", "en_US.UTF-8");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder_.path());
    // The program runs in the temporary folder, so a relative loan file name such as the missing
    // one resolves there; it gets a minute to finish.
    program.start(QUORVANE_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    const QString complaint = QString::fromUtf8(program.readAllStandardError());
    // An empty expectation means the stream must be empty; otherwise only its start is compared.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QVERIFY2(
        err.isEmpty() ? complaint.isEmpty() : complaint.startsWith(err), qPrintable(complaint));
}

QTEST_MAIN(CommandLineRunTest)
#include "command_line_run_test.moc"
