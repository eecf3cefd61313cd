// The Excel workbook read back as a spreadsheet reads it: LibreOffice turns
// both sheets into CSV with the cells' plain values (dates in its US form
// whatever the workbook's locale), and every figure comes back as a number or
// a date equal to the schedule's; the sheets' own XML says which cells hold
// text. Also the number formats under several locales, and a failed write
// that leaves no file.

#include "csv_reader.h"

#include "export/xlsx_number_formats.h"
#include "export/xlsx_workbook.h"
#include "schedule/schedule_command.h"
#include "screen/grid_columns.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace std::chrono;

// The slots share the workbooks that initTestCase writes. Each data-driven slot fetches a case
// name and looks it up in books_, so initTestCase must succeed before any slot runs.
// failedWriteLeavesNoFile relies on a case named exactly "de_DE, extra".
class XlsxWorkbookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scheduleSheetReadsBack_data();
    void scheduleSheetReadsBack();
    void summarySheetReadsBack_data();
    void summarySheetReadsBack();
    void cellsAreTypedAndTheTitleRowFrozen_data();
    void cellsAreTypedAndTheTitleRowFrozen();
    void numberFormatsFollowTheLocale_data();
    void numberFormatsFollowTheLocale();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();

private:
    // One written case: the locale the workbook was written under, the schedule it holds, the
    // overview handed to the writer when overviewOf gave one, and the .xlsx path inside dir_.
    struct Workbook {
        QLocale locale;
        schedule::ScheduleResult schedule;
        std::optional<schedule::LoanOverview> overview;
        QString path;
    };
    // By case name, written and converted once for the whole test.
    std::map<QString, Workbook> books_;
    // Holds the workbooks, the csv folder LibreOffice writes, and that run's profile and home
    // folders. It lives as long as the test object, so every slot finds the files initTestCase
    // left there.
    QTemporaryDir dir_;
};

namespace {

// Builds a loan of 100000 from the case's payment count, rate and extra texts and runs it from a
// fixed start date. Afterwards the payment text is copied into the summary's number of payments.
schedule::ScheduleResult scheduleOf(const char* payments, const char* rate, const char* extra)
{
    loan::LoanFields fields;
    fields.numberOfPayments = payments;
    fields.interestRate = rate;
    fields.principal = "100000";
    fields.extra = extra;
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    schedule::ScheduleResult result;
    // qFatal is used rather than QVERIFY because QVERIFY returns from the enclosing function on
    // failure, which needs a void function, and this one returns a value. A refused schedule
    // therefore ends the whole test run.
    if (!schedule::runSchedule(fields, terms, {}, engine, 2027y / January / 31d, result).ok())
        qFatal("the schedule was refused");
    result.summary.numberOfPayments = payments;
    return result;
}

// A sheet of a converted workbook: LibreOffice names the file after the
// workbook and the sheet.
QList<QStringList> sheet(const QString& workbook, const QString& name)
{
    // Example: the workbook en_USnoextra.xlsx and the sheet "Schedule" give
    // csv/en_USnoextra-Schedule.csv beside the workbook.
    const QFileInfo book(workbook);
    QFile file(book.dir().filePath("csv/" + book.completeBaseName() + '-' + name + ".csv"));
    // A missing file gives an empty list, which the callers' line counts and emptiness checks then
    // reject.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Its lines end with LF, the last one with nothing.
    QString text = QString::fromUtf8(file.readAll()).replace("\r\n", "\n").replace('\n', "\r\n");
    // readCsv refuses text whose last record does not end with CRLF.
    if (!text.endsWith("\r\n"))
        text += "\r\n";
    // Text that breaks readCsv's rules also yields an empty list, so a malformed export fails in
    // the callers rather than here.
    return export_test::readCsv(text).value_or(QList<QStringList> {});
}

// One part of the workbook's zip, as unzip gives it.
QString part(const QString& workbook, const QString& name)
{
    // unzip -p prints the named member of the zip to standard output. A 60-second timeout or a
    // nonzero exit, for instance for a member that does not exist, gives an empty string.
    QProcess unzip;
    unzip.start("unzip", { "-p", workbook, name });
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

qint64 cents(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? qRound64(value * 100) : std::numeric_limits<qint64>::min();
}

// Month and day get two digits and the year four, the US form the CSV carries whatever the
// workbook's locale. Month 1, day 5 gives "01/05/" followed by the year.
QString usDate(year_month_day date)
{
    return QDate(int(date.year()), unsigned(date.month()), unsigned(date.day()))
        .toString("MM/dd/yyyy");
}

} // namespace

// Fails early when soffice or unzip is not on PATH. It then writes the three cases' workbooks,
// checks that the folder holds nothing else, and converts every workbook in a single LibreOffice
// run whose output the slots read afterwards.
void XlsxWorkbookTest::initTestCase()
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    QVERIFY2(!soffice.isEmpty(), "soffice (libreoffice-calc-nogui) reads the workbook back");
    QVERIFY(!QStandardPaths::findExecutable("unzip").isEmpty());

    const struct {
        QString name;
        QLocale locale;
        const char* payments;
        const char* rate;
        const char* extra;
    } cases[] = {
        { "en_US, no extra", QLocale(QLocale::English, QLocale::UnitedStates), "360", "7.5", "" },
        { "de_DE, extra", QLocale(QLocale::German, QLocale::Germany), "360", "6.875", "200" },
        { "fr_FR, short", QLocale(QLocale::French, QLocale::France), "12", "0.125", "" },
    };
    QStringList paths;
    for (const auto& c : cases) {
        // The overview and path are filled in next; the schedule must exist first because the
        // overview is derived from it.
        Workbook book { c.locale, scheduleOf(c.payments, c.rate, c.extra), {}, {} };
        book.overview = schedule::overviewOf(book.schedule);
        // \W strips everything but letters, digits and underscores, so "en_US, no extra" becomes
        // en_USnoextra.xlsx.
        book.path = dir_.filePath(QString(c.name).remove(QRegularExpression("\\W")) + ".xlsx");
        // Written over an older file, which it replaces whole.
        QFile old(book.path);
        // A 100000-byte file of 'x' sits at the path first. If the writer appended to it or left
        // it in place, the sheets would not read back.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        const std::optional<QString> reason = exporting::writeScheduleWorkbook(
            book.path, book.schedule, book.overview ? &*book.overview : nullptr, book.locale);
        // The writer returns no value on success and a reason on failure; the reason becomes the
        // failure message.
        QVERIFY2(!reason, qPrintable(reason.value_or(QString())));
        paths << book.path;
        books_.emplace(c.name, std::move(book));
    }
    // Hidden files count too, so exactly one file per case means the writes left no temporary or
    // side files beside the workbooks. QDir::Files excludes folders, so the csv, home and profile
    // folders made later would not count anyway.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), paths.size());

    // Every sheet as plain values (not as shown), in one run of LibreOffice
    // with a profile of its own.
    QProcess office;
    // HOME and the UserInstallation profile both point into dir_, so the conversion runs with a
    // profile of its own rather than any the user has.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", dir_.filePath("home"));
    office.setProcessEnvironment(environment);
    office.start(soffice,
        QStringList {
            "-env:UserInstallation=" + QUrl::fromLocalFile(dir_.filePath("profile")).url(),
            "--headless", "--norestore", "--convert-to",
            "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,false,false,-1",
            "--outdir", dir_.filePath("csv") }
            + paths);
    // Allows four minutes for the whole batch; a nonzero exit reports LibreOffice's standard
    // error.
    QVERIFY(office.waitForFinished(240000));
    QVERIFY2(office.exitCode() == 0, office.readAllStandardError().constData());
}

// Adds one row per case name, in the std::map's key order; the Summary and XML tests reuse these
// rows.
void XlsxWorkbookTest::scheduleSheetReadsBack_data()
{
    QTest::addColumn<QString>("name");
    for (const auto& [name, book] : books_)
        QTest::newRow(qPrintable(name)) << name;
}

void XlsxWorkbookTest::scheduleSheetReadsBack()
{
    QFETCH(QString, name);
    const Workbook& book = books_.at(name);
    const QList<QStringList> lines = sheet(book.path, "Schedule");
    const std::vector<schedule::ScheduleRow>& rows = book.schedule.rows;
    // Expects one title line plus one line per schedule row.
    QCOMPARE(lines.size(), qsizetype(rows.size()) + 1);

    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << column.title;
    // The first line must hold the ScheduleColumns titles in their order.
    QCOMPARE(lines.first(), titles);

    bool sawAfterPayoff = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const schedule::ScheduleRow& row = rows[i];
        const QStringList& cells = lines[qsizetype(i) + 1];
        // Ten cells: period, date, interest rate, and the seven money columns in the order of the
        // money array below.
        QCOMPARE(cells.size(), 10);
        QCOMPARE(cells[0], QString::number(row.period));
        QCOMPARE(cells[1], usDate(row.date));
        // Rows after the payoff show no rate, so that cell must be empty.
        if (row.afterPayoff) {
            sawAfterPayoff = true;
            QCOMPARE(cells[2], QString());
        } else {
            // The rate must read back as exactly the same double.
            QCOMPARE(cells[2].toDouble(), row.interestRate);
        }
        const double money[] = { row.principal, row.payment, row.appliedPrincipal,
            row.appliedInterest, row.totalInterest, row.totalPrincipal, row.totalExtra };
        // Cells 3 to 9 are matched against the money array in cents, with centsOf applied on the
        // schedule's side.
        for (int m = 0; m < 7; ++m)
            QCOMPARE(cents(cells[3 + m]), schedule::centsOf(money[m]));
    }
    // Rows after the payoff appear exactly when the case has extra principal, as the "de_DE,
    // extra" case with its 200 does.
    QCOMPARE(sawAfterPayoff, book.schedule.summary.extraPrincipal > 0);
}

void XlsxWorkbookTest::summarySheetReadsBack_data()
{
    // Uses the same rows as the schedule test.
    scheduleSheetReadsBack_data();
}

void XlsxWorkbookTest::summarySheetReadsBack()
{
    QFETCH(QString, name);
    const Workbook& book = books_.at(name);
    QVERIFY(book.overview);
    const QList<QStringList> lines = sheet(book.path, "Summary");
    QVERIFY(!lines.isEmpty());

    // The label rows above the yearly totals, by label.
    std::map<QString, QString> value;
    // Reads label rows until the first row whose first cell is "Year". value() gives an empty
    // string for a short row, and a repeated label keeps its last value.
    qsizetype yearly = 0;
    for (; yearly < lines.size() && lines[yearly].value(0) != "Year"; ++yearly)
        value[lines[yearly].value(0)] = lines[yearly].value(1);
    // The yearly table must be present; without its "Year" row the loop ran off the end.
    QVERIFY(yearly < lines.size());

    const schedule::LoanSummary& terms = book.schedule.summary;
    const schedule::PayoffFacts& facts = book.overview->facts;
    QCOMPARE(value["Number of Payments"], QString::number(book.schedule.rows.size()));
    // The rate reads back as text with a percent sign: 7.5 gives "7.5%".
    QCOMPARE(value["Interest Rate"], QString::number(terms.interestRate) + '%');
    QCOMPARE(cents(value["Principal"]), schedule::centsOf(terms.principal));
    QCOMPARE(cents(value["Payment Amount"]), schedule::centsOf(terms.paymentAmount));
    QCOMPARE(value["Start Date"], usDate(terms.startDate));
    QCOMPARE(cents(value["Extra Principal"]), schedule::centsOf(terms.extraPrincipal));
    QCOMPARE(cents(value["Interest Saved"]), schedule::centsOf(terms.interestSaved));
    QCOMPARE(value["Payments Saved"], QString::number(terms.paymentsSaved));
    QCOMPARE(value["Paid Off"], usDate(facts.payoff.date));
    QCOMPARE(value["Paid Off with Payment"], QString::number(facts.payoff.period));
    // The facts' amounts are compared with cents as they stand, unlike the summary's figures
    // above, which go through centsOf.
    QCOMPARE(cents(value["Final Payment"]), facts.finalPayment);
    QCOMPARE(cents(value["Total Interest"]), facts.totalInterest);
    QCOMPARE(cents(value["Total Paid"]), facts.totalPaid);
    // The without-extra rows exist only when the overview has a payoff without the extra;
    // otherwise the label must be absent.
    if (facts.payoffWithoutExtra) {
        QCOMPARE(value["Paid Off without the Extra"], usDate(facts.payoffWithoutExtra->date));
        QCOMPARE(cents(value["Total Interest without the Extra"]), facts.totalInterestWithoutExtra);
    } else {
        QVERIFY(!value.count("Paid Off without the Extra"));
    }

    QCOMPARE(lines[yearly],
        QStringList(
            { "Year", "Payments", "Principal", "Interest", "Extra", "Balance at Year End" }));
    // The totals row follows the years, so the copy appends it to give one expected line for each
    // table row after the title row.
    std::vector<schedule::YearTotals> years = book.overview->years;
    years.push_back(book.overview->total);
    QCOMPARE(lines.size() - yearly - 1, qsizetype(years.size()));
    for (std::size_t i = 0; i < years.size(); ++i) {
        const QStringList& cells = lines[yearly + 1 + qsizetype(i)];
        const schedule::YearTotals& totals = years[i];
        // Every row but the last names its year; the last reads "Total".
        QCOMPARE(cells[0], i + 1 < years.size() ? QString::number(totals.year) : "Total");
        QCOMPARE(cells[1], QString::number(totals.payments));
        QCOMPARE(cents(cells[2]), totals.principal);
        QCOMPARE(cents(cells[3]), totals.interest);
        QCOMPARE(cents(cells[4]), totals.extra);
        QCOMPARE(cents(cells[5]), totals.balance);
    }
}

void XlsxWorkbookTest::cellsAreTypedAndTheTitleRowFrozen_data()
{
    scheduleSheetReadsBack_data();
}

// A second look, below what LibreOffice shows: the cells' types and styles
// and the column widths in the sheets' XML.
void XlsxWorkbookTest::cellsAreTypedAndTheTitleRowFrozen()
{
    QFETCH(QString, name);
    const Workbook& book = books_.at(name);
    // sheet1 is the schedule and sheet2 the summary, in the order the workbook stores them.
    const QString schedule = part(book.path, "xl/worksheets/sheet1.xml");
    const QString summary = part(book.path, "xl/worksheets/sheet2.xml");
    QVERIFY(!schedule.isEmpty() && !summary.isEmpty());

    // The schedule's pane must split after one row and be frozen, which keeps the title row in
    // view.
    QVERIFY(schedule.contains(QRegularExpression("<pane ySplit=\"1\"[^>]*state=\"frozen\"")));

    // Text only in the title row of the schedule; on the Summary, in the
    // labels' column and the yearly titles' row.
    static const QRegularExpression cell("<c r=\"([A-Z]+)(\\d+)\"([^>]*)>");
    int summaryTexts = 0;
    for (const auto& match : cell.globalMatch(schedule)) {
        const bool text = match.captured(3).contains(" t=");
        // On the schedule, a cell is typed exactly when it lies in row 1. A failure prints the
        // offending tag, for example <c r="B2" t="s">.
        QVERIFY2(text == (match.captured(2) == "1"), qPrintable(match.captured(0)));
    }
    // The yearly title row holds six titles with Year in column A. A count of five text cells
    // outside column A therefore leaves no other text cell there.
    for (const auto& match : cell.globalMatch(summary))
        if (match.captured(3).contains(" t=") && match.captured(1) != "A")
            ++summaryTexts;
    QCOMPARE(summaryTexts, 5);

    // Each column at least as wide as its title and its widest figure, as
    // the locale shows them.
    static const QRegularExpression column("<col min=\"(\\d+)\" max=\"\\1\" width=\"([\\d.]+)\"");
    std::map<int, double> widths;
    for (const auto& match : column.globalMatch(schedule))
        widths[match.captured(1).toInt()] = match.captured(2).toDouble();
    // Expects one width per schedule column.
    QCOMPARE(widths.size(), schedule::ScheduleColumns.size());
    const schedule::ScheduleRow& first = book.schedule.rows.front();
    // Candidates for columns 1, 3, 4 and 6: the titles "#", "Interest Rate" and "Applied
    // Principal", and the first row's principal plus payment as the locale's currency text.
    const QString widest[] = { "#", "Interest Rate",
        book.locale.toCurrencyString(first.principal + first.payment), "Applied Principal" };
    const int columns[] = { 1, 3, 4, 6 };
    // Each width is compared with the character count of its text.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(widths[columns[i]] >= widest[i].size(), qPrintable(widest[i]));

    // The money's format carries the locale's currency symbol.
    QVERIFY(part(book.path, "xl/styles.xml").contains(book.locale.currencySymbol()));
}

void XlsxWorkbookTest::numberFormatsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("date");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "\"$\"#,##0.00"
                           << "m\"/\"d\"/\"yyyy";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "#,##0.00\"\u00a0€\""
                           << "dd\".\"mm\".\"yyyy";
    QTest::newRow("nl_NL, symbol first with a space")
        << QLocale(QLocale::Dutch, QLocale::Netherlands) << "\"€\u00a0\"#,##0.00"
        << "dd\"-\"mm\"-\"yyyy";
    QTest::newRow("ja_JP, year first")
        << QLocale(QLocale::Japanese, QLocale::Japan) << "\"￥\"#,##0.00"
        << "yyyy\"/\"mm\"/\"dd";
    QTest::newRow("bg_BG, quoted text in the date")
        << QLocale(QLocale::Bulgarian, QLocale::Bulgaria) << "#,##0.00\"\u00a0лв.\""
        << "d\".\"mm\".\"yyyy\" г.\"";
}

void XlsxWorkbookTest::numberFormatsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, money);
    QFETCH(QString, date);
    // Both formats must match character for character.
    QCOMPARE(exporting::currencyNumberFormat(locale), money);
    QCOMPARE(exporting::dateNumberFormat(locale), date);
}

void XlsxWorkbookTest::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("folder"); // relative: made below a temporary folder
    QTest::newRow("missing folder") << "missing/folder";
    QTest::newRow("system folder that takes no files") << "/proc";
    QTest::newRow("a folder where the file would go") << "taken";
}

void XlsxWorkbookTest::failedWriteLeavesNoFile()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    // QDir::filePath returns an absolute argument such as /proc unchanged, so that row writes into
    // /proc itself. The other two rows lie below the temporary folder.
    const QString parent = QDir(dir.path()).filePath(folder);
    const QString target = parent + "/schedule.xlsx";
    // For "taken", a folder is created at the target path itself, so no file can be written there.
    if (folder == "taken")
        QVERIFY(QDir().mkpath(target));
    // Any written case would serve; its schedule and overview come from initTestCase.
    const Workbook& book = books_.at("de_DE, extra");

    const std::optional<QString> reason
        = exporting::writeScheduleWorkbook(target, book.schedule, &*book.overview, book.locale);
    QVERIFY(reason);
    QVERIFY(!reason->isEmpty());
    // A folder may still stand at the target, as in the "taken" row, but never a regular file.
    QVERIFY(!QFileInfo(target).isFile());
    // No file whose name contains schedule.xlsx may remain beside the target, hidden ones
    // included, which also catches temporary names built from it. A parent folder that does not
    // exist lists nothing.
    const QStringList left = QDir(parent).entryList(
        { "*schedule.xlsx*" }, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList());
}

QTEST_GUILESS_MAIN(XlsxWorkbookTest)
#include "xlsx_workbook_test.moc"
