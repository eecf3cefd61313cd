// The loan file: every key written is read back as itself, missing keys take
// their defaults, and a file that is not a loan file of this version is
// refused with the notice and the one line that says what is wrong.

#include "document/loan_file_notice.h"
#include "document/loan_file_reader.h"
#include "document/loan_file_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using document::LoanDocument;
using document::ReadProblem;

// Qt Test runs each private slot as one test, and a slot ending in _data fills the table of rows
// that the slot of the same name then runs once per row.
class LoanFileTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEveryKey_data();
    void roundTripKeepsEveryKey();
    void writesTheKeysInTheirOrder();
    void missingKeysTakeTheirDefaults();
    void figuresAreReadAsTexts();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void refusesLargeFilesBeforeReading();
    void namesAFileThatCannotBeOpened();
};

namespace {

// Builds a document with a value in every key, so that a key the writer drops or the reader
// misreads shows as a difference after a round trip. Frequency and afterPrepayment here differ
// from the Monthly and Shorten defaults checked in missingKeysTakeTheirDefaults.
LoanDocument everyKeySet()
{
    LoanDocument loan;
    loan.numberOfPayments = "360";
    loan.interestRate = "7.5";
    loan.principal = "100000";
    loan.paymentAmount = "699.21";
    loan.balloon = "0";
    loan.extraPrincipal = "200";
    loan.startDate = QDate(2027, 1, 31);
    loan.settings.frequency = loan::Frequency::AcceleratedBiweekly;
    loan.settings.compounding = loan::Compounding::SemiAnnually;
    loan.settings.interestOnlyPayments = 12;
    // Each rate change pairs the payment it starts from with the rate as text, which
    // missingKeysTakeTheirDefaults shows by reading a change without fromPayment as { 0, "4" }.
    loan.settings.rateChanges = { { 61, "5" }, { 121, "6.25" } };
    // Each entry is kind, amount text, fromPayment and toPayment, in the order the writer spells
    // them out in writesTheKeysInTheirOrder.
    loan.settings.prepayments = {
        { loan::PrepaymentKind::EveryPayment, "100", 1, 0 },
        { loan::PrepaymentKind::EveryYear, "5000", 12, 120 },
        { loan::PrepaymentKind::Once, "20000", 60, 0 },
    };
    loan.settings.afterPrepayment = loan::AfterPrepayment::LowerPayment;
    return loan;
}

// Reads back what the writer produced straight from the bytes, with no file on disk, so only the
// format is under test.
document::LoanFileReading readBack(const LoanDocument& loan)
{
    return document::readLoanFile(document::loanFileBytes(loan));
}

} // namespace

void LoanFileTest::roundTripKeepsEveryKey_data()
{
    QTest::addColumn<int>("choice"); // each choice of every setting, in turn

    // Six rows because the frequency cast below uses choice unreduced, and the reader's notice
    // lists six frequencies; the other settings are taken modulo their own counts.
    for (int choice = 0; choice < 6; ++choice)
        QTest::addRow("choice %d", choice) << choice;
}

void LoanFileTest::roundTripKeepsEveryKey()
{
    QFETCH(int, choice);

    LoanDocument loan = everyKeySet();
    // For example, choice 4 gives the fifth frequency, compounding 0, prepayment kind 1 and
    // afterPrepayment 0, so across the rows every frequency, kind and afterPrepayment value is
    // written at least once.
    loan.settings.frequency = loan::Frequency(choice);
    loan.settings.compounding = loan::Compounding(choice % 4);
    loan.settings.prepayments[0].kind = loan::PrepaymentKind(choice % 3);
    loan.settings.afterPrepayment = loan::AfterPrepayment(choice % 2);
    // Texts as the user may have typed them, quotes and all.
    loan.principal = choice == 5 ? "a \"quoted\" \\ text\tÄ€" : "100000";
    // An empty text must come back as an empty text, not be left out or replaced.
    loan.balloon = choice == 4 ? "" : "0";

    const document::LoanFileReading reading = readBack(loan);
    QVERIFY(reading.ok());
    // Comparing the documents finds any key lost or changed on the way through the file.
    QCOMPARE(reading.document, loan);
    // Writing what was read must give the same bytes, so nothing the reader accepts is stored in a
    // form the writer would spell differently.
    QCOMPARE(document::loanFileBytes(reading.document), document::loanFileBytes(loan));
}

void LoanFileTest::writesTheKeysInTheirOrder()
{
    LoanDocument loan = everyKeySet();
    // One prepayment and no rate changes keep the expected text short while still showing how an
    // empty list and a one-entry list are written.
    loan.settings.prepayments.resize(1);
    loan.settings.rateChanges.clear();
    // The whole file must match byte for byte: format and version first, then the keys in this
    // order, four-space indents, the enum spellings, and a line break after the closing brace.
    QCOMPARE(document::loanFileBytes(loan), QByteArray(R"({
    "format": "quorvane-loan",
    "version": 1,
    "numberOfPayments": "360",
    "interestRate": "7.5",
    "principal": "100000",
    "paymentAmount": "699.21",
    "balloon": "0",
    "extraPrincipal": "200",
    "startDate": "2027-01-31",
    "frequency": "accelerated-biweekly",
    "compounding": "semi-annually",
    "interestOnlyPayments": 12,
    "rateChanges": [],
    "prepayments": [
        { "kind": "every", "amount": "100", "fromPayment": 1, "toPayment": 0 }
    ],
    "afterPrepayment": "lower-payment"
}
)"));
    // Without a start date the key is left out, and none is read back.
    loan.startDate = {};
    QVERIFY(!document::loanFileBytes(loan).contains("startDate"));
    QCOMPARE(readBack(loan).document, loan);
}

void LoanFileTest::missingKeysTakeTheirDefaults()
{
    // No version key, an unknown "comment" key, a rate change without fromPayment and an empty
    // prepayment object must all be accepted, each missing value taking its default.
    const document::LoanFileReading reading = document::readLoanFile(
        R"({"format": "quorvane-loan", "principal": "5000", "comment": "ignored",
            "rateChanges": [{"rate": "4"}], "prepayments": [{}]})");
    QVERIFY(reading.ok());
    LoanDocument expected;
    expected.principal = "5000";
    expected.settings.rateChanges = { { 0, "4" } };
    expected.settings.prepayments = { loan::PrepaymentEntry {} };
    QCOMPARE(reading.document, expected);
    // These two check the default-constructed document itself, so the comparison above also proves
    // which frequency and afterPrepayment a file without those keys gets.
    QCOMPARE(expected.settings.frequency, loan::Frequency::Monthly);
    QCOMPARE(expected.settings.afterPrepayment, loan::AfterPrepayment::Shorten);
}

void LoanFileTest::figuresAreReadAsTexts()
{
    // The reader keeps figures as the texts they are and does not parse or range-check them, so
    // text that is not a number, one beyond a double's range and a negative count all read.
    const document::LoanFileReading reading = document::readLoanFile(
        R"({"format": "quorvane-loan", "version": 1, "principal": "abc",
            "interestRate": "1e400", "numberOfPayments": "-3"})");
    QVERIFY(reading.ok());
    QCOMPARE(reading.document.principal, "abc");
    QCOMPARE(reading.document.interestRate, "1e400");
    QCOMPARE(reading.document.numberOfPayments, "-3");
}

void LoanFileTest::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("text");
    // A detail cell is a part the notice's detail must contain, or empty when the detail must be
    // empty.
    QTest::addColumn<QString>("detail");

    // The notice names the file only by its file name, taken from the path that
    // refusesWhatItCannotRead passes.
    const QString unreadable = "Offer.qloan is not a loan file this program can read.";
    const auto row = [](const char* name, const QByteArray& bytes, ReadProblem problem,
                         const QString& text, const QString& detail) {
        QTest::newRow(name) << bytes << int(problem) << text << detail;
    };
    // A valid opening left unclosed: each row appends one key and the closing brace, so the
    // refusal comes from that key alone.
    const QByteArray loan = R"({"format": "quorvane-loan", "version": 1, )";

    // Empty input is refused as not JSON; the detail starts with these words and goes on with the
    // parser's own message.
    row("empty", "", ReadProblem::NotJson, unreadable, "It is not JSON: ");
    row("not JSON", "principal=100000", ReadProblem::NotJson, unreadable, "It is not JSON: ");
    row("cut short", loan + R"("principal": "100)", ReadProblem::NotJson, unreadable,
        "It is not JSON: ");
    // A JSON array is valid JSON, so this is refused as not a loan file rather than as not JSON.
    row("a list", "[1, 2]", ReadProblem::NotLoanFile, unreadable,
        R"(It does not say "format": "quorvane-loan".)");
    row("another format", R"({"format": "csv", "version": 1})", ReadProblem::NotLoanFile,
        unreadable, "does not say");
    row("no format", R"({"version": 1, "principal": "1"})", ReadProblem::NotLoanFile, unreadable,
        "does not say");
    // The principal here is a number and would otherwise be refused as a wrong value, so this row
    // shows the version is checked before the other keys; the notice then has no detail.
    row("newer version", R"({"format": "quorvane-loan", "version": 2, "principal": 7})",
        ReadProblem::NewerVersion, "Offer.qloan was written by a newer version of this program.",
        "");
    // A version given as text and a version of 0 are refused alike, so the version must be a JSON
    // number of at least 1.
    row("version as text", R"({"format": "quorvane-loan", "version": "1"})",
        ReadProblem::WrongValue, unreadable, "version must be a whole number");
    row("version 0", R"({"format": "quorvane-loan", "version": 0})", ReadProblem::WrongValue,
        unreadable, "version must be a whole number");
    row("principal as a number", loan + R"("principal": 100000})", ReadProblem::WrongValue,
        unreadable, "principal must be text");
    // A null value is refused, not taken as a missing key with its default.
    row("extra as null", loan + R"("extraPrincipal": null})", ReadProblem::WrongValue, unreadable,
        "extraPrincipal must be text");
    row("date in another form", loan + R"("startDate": "1/31/2027"})", ReadProblem::WrongValue,
        unreadable, "startDate must be a date such as 2027-01-31");
    // The right form with a day the calendar lacks is refused with the same detail as a wrong
    // form.
    row("no such day", loan + R"("startDate": "2027-02-30"})", ReadProblem::WrongValue, unreadable,
        "startDate must be a date such as 2027-01-31");
    row("unknown frequency", loan + R"("frequency": "fortnightly"})", ReadProblem::WrongValue,
        unreadable,
        "frequency must be one of monthly, semi-monthly, biweekly, weekly, "
        "accelerated-biweekly, accelerated-weekly");
    row("compounding as a number", loan + R"("compounding": 12})", ReadProblem::WrongValue,
        unreadable, "compounding must be one of with-payments,");
    row("interest-only as a fraction", loan + R"("interestOnlyPayments": 1.5})",
        ReadProblem::WrongValue, unreadable, "interestOnlyPayments must be a whole number");
    // 1e12 is whole but does not fit an int, and gets the same message as a fraction.
    row("interest-only beyond an int", loan + R"("interestOnlyPayments": 1e12})",
        ReadProblem::WrongValue, unreadable, "interestOnlyPayments must be a whole number");
    row("rate changes not a list", loan + R"("rateChanges": {}})", ReadProblem::WrongValue,
        unreadable, "rateChanges must be a list");
    // The index in the detail counts from zero: in [{}, 5] the number is element 1.
    row("rate change not an object", loan + R"("rateChanges": [{}, 5]})", ReadProblem::WrongValue,
        unreadable, "rateChanges[1] must be an object");
    // The third change's fromPayment is text, so the path in the detail names index 2 and the key.
    row("third rate change's payment", loan + R"("rateChanges": [{}, {},
        {"fromPayment": "61", "rate": "5"}]})",
        ReadProblem::WrongValue, unreadable, "rateChanges[2].fromPayment must be a whole number");
    // A negative whole number is refused with the same whole-number message.
    row("negative payment", loan + R"("prepayments": [{"fromPayment": -1}]})",
        ReadProblem::WrongValue, unreadable, "prepayments[0].fromPayment must be a whole number");
    row("unknown kind", loan + R"("prepayments": [{"kind": "monthly"}]})", ReadProblem::WrongValue,
        unreadable, "prepayments[0].kind must be one of every, yearly, once");
    row("amount as a number", loan + R"("prepayments": [{"amount": 5000}]})",
        ReadProblem::WrongValue, unreadable, "prepayments[0].amount must be text");
    // Enum spellings are matched case-sensitively, so the capitalized spelling is refused.
    row("after prepayment", loan + R"("afterPrepayment": "LOWER-PAYMENT"})",
        ReadProblem::WrongValue, unreadable,
        "afterPrepayment must be one of shorten, lower-payment");
}

void LoanFileTest::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, problem);
    QFETCH(QString, text);
    QFETCH(QString, detail);

    const document::LoanFileReading reading = document::readLoanFile(bytes);
    QCOMPARE(int(reading.failure.problem), problem);
    QCOMPARE(reading.document, LoanDocument {}); // nothing half read
    // Only the file name from this path may appear in the text, which the expected texts check.
    const document::LoanFileNotice notice
        = document::loanFileNotice("/home/user/Documents/Offer.qloan", reading.failure);
    QCOMPARE(notice.text, text);
    QVERIFY2(detail.isEmpty() ? notice.detail.isEmpty() : notice.detail.contains(detail),
        qPrintable(notice.detail));
    // The detail must stay one line, even where it carries the parser's message.
    QVERIFY(!notice.detail.contains('\n'));
}

void LoanFileTest::refusesLargeFilesBeforeReading()
{
    // Two MiB of a valid loan file: spaces before its closing brace.
    QByteArray bytes = document::loanFileBytes(everyKeySet());
    // The written file ends with the closing brace and a line break, so inserting before the last
    // two bytes keeps it valid JSON, and 2 MiB of spaces puts it over the 1 MiB limit the notice
    // reports.
    bytes.insert(bytes.size() - 2, QByteArray(2 * 1024 * 1024, ' '));
    QVERIFY(!document::readLoanFile(bytes).ok());
    QCOMPARE(document::readLoanFile(bytes).failure.problem, ReadProblem::TooLarge);

    QTemporaryDir folder;
    const QString path = folder.filePath("Big.qloan");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The limit holds for a file read from a path as well as for bytes in memory.
    const document::LoanFileReading reading = document::readLoanFileAt(path);
    QCOMPARE(reading.failure.problem, ReadProblem::TooLarge);
    const document::LoanFileNotice notice = document::loanFileNotice(path, reading.failure);
    QCOMPARE(notice.text, "Big.qloan is not a loan file this program can read.");
    QCOMPARE(notice.detail, "It is larger than 1 MiB.");

    // Just under the limit still reads.
    bytes = document::loanFileBytes(everyKeySet());
    // With the file N bytes long, MaxLoanFileBytes − N spaces make it exactly MaxLoanFileBytes,
    // which must still be read.
    bytes.insert(bytes.size() - 2, QByteArray(document::MaxLoanFileBytes - bytes.size(), ' '));
    // Opening a QFile write-only truncates it, so the oversized content written above is gone.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The padding is only whitespace, so the document read equals the one written.
    QCOMPARE(document::readLoanFileAt(path).document, everyKeySet());
}

void LoanFileTest::namesAFileThatCannotBeOpened()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Gone.qloan");
    // The temporary folder is new and the file was never made, so opening it must fail.
    const document::LoanFileReading reading = document::readLoanFileAt(path);
    QCOMPARE(reading.failure.problem, ReadProblem::CannotOpen);
    const document::LoanFileNotice notice = document::loanFileNotice(path, reading.failure);
    QCOMPARE(notice.text, "Gone.qloan could not be opened.");
    // The detail's words are not fixed here, only that it is not empty.
    QVERIFY(!notice.detail.isEmpty());
}

// The test needs no GUI application object.
QTEST_GUILESS_MAIN(LoanFileTest)
#include "loan_file_test.moc"
