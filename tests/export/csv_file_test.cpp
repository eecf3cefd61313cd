// The exported CSV file read back by a plain RFC 4180 reader: its quoting,
// the header, one record per row, every figure to the cent, the same bytes
// under every locale; and the file written whole or not at all.

#include "csv_reader.h"

#include "edge/whole_file.h"
#include "export/csv_text.h"
#include "schedule/schedule_command.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace std::chrono;
using schedule::ScheduleRow;

// Qt Test runs each private slot as one test, and each _data slot supplies the rows for the slot
// of the same name.
class CsvFileTest : public QObject {
    Q_OBJECT

private slots:
    void quoting_data();
    void quoting();
    void scheduleReadsBack_data();
    void scheduleReadsBack();
    void sameBytesUnderEveryLocale();
    void replacesAnExistingFile();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void failedWriteKeepsTheExistingFile();
};

namespace {

// Gives nullopt when the file cannot be opened, so a missing file is told apart from an empty one
// when contents are compared.
std::optional<QByteArray> contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Runs the real schedule for 100000 at 7.5 with the given payment count and extra. It stops the
// whole run with qFatal because QVERIFY returns void and cannot be used in a function returning
// rows.
std::vector<ScheduleRow> scheduleRows(const char* payments, const char* extra)
{
    loan::LoanFields fields;
    fields.numberOfPayments = payments;
    fields.interestRate = "7.5";
    fields.principal = "100000";
    fields.extra = extra;
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    schedule::ScheduleResult result;
    const loan::Outcome outcome
        = schedule::runSchedule(fields, terms, {}, engine, 2027y / January / 31d, result);
    if (!outcome.ok())
        qFatal("the schedule was refused");
    return result.rows;
}

// Takes only texts with exactly two decimals. The sign comes from the text because the units may
// be 0: for "-0.50" units is 0 and fraction 50, giving -50, and for "-3.25" it gives -300 - 25 =
// -325.
qint64 cents(const QString& text, bool* ok)
{
    // Two decimals after a point, as the file promises: whole cents exactly.
    static const QRegularExpression money("^(-?\\d+)\\.(\\d\\d)$");
    const auto match = money.match(text);
    *ok = match.hasMatch();
    const qint64 units = match.captured(1).toLongLong();
    const qint64 fraction = match.captured(2).toLongLong();
    return units * 100 + (text.startsWith('-') ? -fraction : fraction);
}

} // namespace

void CsvFileTest::quoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Total Extra"
                           << "Total Extra";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "1,000"
                           << "\"1,000\"";
    QTest::newRow("quote") << "7.5\" rate"
                           << "\"7.5\"\" rate\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\r\nb"
                                     << "\"a\r\nb\"";
}

void CsvFileTest::quoting()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    // The field must be quoted only where needed, with quotes doubled, and a reader must then get
    // the original text back, line breaks included.
    QCOMPARE(exporting::csvField(text), field);
    // Another field and CRLF follow, so the quoted field must also end where the reader expects.
    const auto records = export_test::readCsv(field + ",x\r\n");
    QVERIFY(records);
    QCOMPARE(*records, QList<QStringList>({ { text, "x" } }));
}

void CsvFileTest::scheduleReadsBack_data()
{
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("extra");
    QTest::newRow("360 payments") << "360"
                                  << "0";
    QTest::newRow("360 payments, 250 extra, paid off early") << "360"
                                                             << "250";
    // A long schedule with a small extra checks that no row loses a cent over many records.
    QTest::newRow("1200 payments, 10 extra") << "1200"
                                             << "10";
}

void CsvFileTest::scheduleReadsBack()
{
    QFETCH(QString, payments);
    QFETCH(QString, extra);
    // qPrintable's pointer lives until the end of this statement, and scheduleRows copies the
    // texts into the fields before returning.
    const std::vector<ScheduleRow> rows = scheduleRows(qPrintable(payments), qPrintable(extra));

    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization Schedule.csv");
    // writeWholeFile gives nullopt on success and a reason otherwise.
    QCOMPARE(edge::writeWholeFile(path, exporting::csvText(rows)), std::nullopt);
    const auto bytes = contents(path);
    QVERIFY(bytes);
    const auto records = export_test::readCsv(QString::fromUtf8(*bytes));
    QVERIFY2(records, "not RFC 4180");

    // One record per schedule row plus the header.
    QCOMPARE(records->size(), qsizetype(rows.size()) + 1);
    QCOMPARE(records->first(),
        QStringList({ "#", "Date", "Interest Rate", "Principal", "Payment", "Applied Principal",
            "Applied Interest", "Total Interest", "Total Principal", "Total Extra" }));

    qint64 lastPaidPrincipal = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ScheduleRow& row = rows[r];
        const QStringList& record = (*records)[qsizetype(r) + 1];
        const QString where = QString("row %1").arg(r + 1);
        QVERIFY2(record.size() == 10, qPrintable(where));
        QCOMPARE(record[0].toInt(), row.period);
        QCOMPARE(QDate::fromString(record[1], Qt::ISODate),
            QDate(int(row.date.year()), unsigned(row.date.month()), unsigned(row.date.day())));
        // The rate has no fixed number of decimals, so it is compared as a double rather than in
        // cents.
        QCOMPARE(record[2].toDouble(), row.interestRate);
        const double figures[] = { row.principal, row.payment, row.appliedPrincipal,
            row.appliedInterest, row.totalInterest, row.totalPrincipal, row.totalExtra };
        for (int c = 3; c < 10; ++c) {
            bool ok = false;
            const qint64 value = cents(record[c], &ok);
            QVERIFY2(ok, qPrintable(where + ": " + record[c]));
            // For example, 99387.98 must come back as 9938798 cents, the figure times 100 rounded.
            QVERIFY2(value == qRound64(figures[c - 3] * 100), qPrintable(where + ": " + record[c]));
        }
        // Rows after the payoff have no payment, so this ends holding the last paying row's total
        // principal plus total extra, which must come to the whole 100000.00 principal.
        if (row.payment > 0) {
            bool ok = false;
            lastPaidPrincipal = cents(record[8], &ok) + cents(record[9], &ok);
        }
    }
    QCOMPARE(QDate::fromString((*records)[1][1], Qt::ISODate), QDate(2027, 1, 31));
    QCOMPARE(lastPaidPrincipal, qint64(100000'00));
}

void CsvFileTest::sameBytesUnderEveryLocale()
{
    const std::vector<ScheduleRow> rows = scheduleRows("120", "50");
    // The default locale is process-wide, so it is set back to C before comparing, leaving later
    // tests unaffected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QByteArray english = exporting::csvText(rows);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray german = exporting::csvText(rows);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(german, english);
    QVERIFY(english.startsWith("#,Date,Interest Rate,Principal,"));
    // Worked first row: 100000 × 7.5 % / 12 is 625.00 interest, 1187.02 − 625.00 is 562.02
    // principal, and 100000 − 562.02 − 50 extra leaves 99387.98; the figures use points, no
    // grouping and CRLF.
    QVERIFY2(english.contains(
                 "\r\n1,2027-01-31,7.5,99387.98,1187.02,562.02,625.00,625.00,562.02,50.00\r\n"),
        english.left(200).constData());
}

void CsvFileTest::replacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.csv");
    // A long file followed by a short one must leave only the short bytes with no old tail, and no
    // temporary file beside it.
    QVERIFY(!edge::writeWholeFile(path, QByteArray(100000, 'x')));
    QVERIFY(!edge::writeWholeFile(path, "short\r\n"));
    QCOMPARE(contents(path), QByteArray("short\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "schedule.csv" });
}

void CsvFileTest::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("folder"); // relative: made below a temporary folder
    QTest::newRow("missing folder") << "missing/folder";
    QTest::newRow("read-only folder") << "read-only";
    // An absolute name passes through QDir::filePath unchanged, so this row writes into /proc
    // itself.
    QTest::newRow("system folder that takes no files") << "/proc";
}

void CsvFileTest::failedWriteLeavesNoFile()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    if (folder == "read-only") {
        // Root ignores permission bits, so the write would succeed there.
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QDir(dir.path()).mkdir(folder));
        // Read and execute without write: the folder can be listed and entered but takes no new
        // files.
        QVERIFY(QFile::setPermissions(dir.filePath(folder), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString target = QDir(dir.path()).filePath(folder) + "/schedule.csv";

    const std::optional<QString> reason = edge::writeWholeFile(target, "1,2\r\n");
    // Write permission is given back before any check can end the test early, so QTemporaryDir can
    // remove the folder.
    if (folder == "read-only")
        QFile::setPermissions(
            dir.filePath(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(reason);
    QVERIFY(!reason->isEmpty());
    QVERIFY(!QFile::exists(target));
    // Neither the target nor any file named after it with a suffix may be left in the folder.
    QCOMPARE(
        QDir(QFileInfo(target).path()).entryList({ "schedule.csv*" }, QDir::Files), QStringList());
}

// A file in a folder that takes no new files, whoever runs the test: the
// temporary file cannot be made, so the target stays as it was.
void CsvFileTest::failedWriteKeepsTheExistingFile()
{
    // The file exists and can be read, but its folder takes no new files.
    const QString target = "/proc/version";
    const auto before = contents(target);
    if (!before)
        QSKIP("no /proc here");
    // A reason must be returned, since the write cannot succeed.
    QVERIFY(edge::writeWholeFile(target, "1,2\r\n"));
    QCOMPARE(contents(target), before);
}

QTEST_GUILESS_MAIN(CsvFileTest)
#include "csv_file_test.moc"
