/*
 * Fuzzes the loan file reader and writer in three modes, picked by the input's first byte: raw
 * bytes read as a file, a document built from bytes and round-tripped, and a JSON object whose
 * values may have the wrong type. Every read goes through checkReading. A refusal must leave a
 * default document and a one-line notice, and a read must survive write, read and write unchanged.
 * checkBytes adds that each text equals the JSON string under its key and that list lengths match.
 * ByteReader drives every choice, so an input always rebuilds the same document.
 */
#include "loan_file_check.h"

#include "byte_reader.h"

#include "document/loan_file_notice.h"
#include "document/loan_file_reader.h"
#include "document/loan_file_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace fuzz {

namespace {

using document::LoanDocument;
using document::LoanFileReading;
using document::ReadProblem;

// Same order as the texts array in fieldOf, so index i names the same field in both; a new key
// must be added to both.
const std::array TextKeys { "numberOfPayments", "interestRate", "principal", "paymentAmount",
    "balloon", "extraPrincipal" };

std::string fieldOf(const LoanDocument& loan, int index)
{
    const std::string* texts[] = { &loan.numberOfPayments, &loan.interestRate, &loan.principal,
        &loan.paymentAmount, &loan.balloon, &loan.extraPrincipal };
    // Index must be 0 to 5, one per entry of TextKeys.
    return *texts[index];
}

std::string show(const QByteArray& bytes)
{
    return quoted(bytes.toStdString());
}

// A read must come back the same through the writer, and a refusal must leave
// nothing read and say why in one line.
void checkReading(const LoanFileReading& reading, const QByteArray& bytes, Findings& findings)
{
    if (!reading.ok()) {
        // A refusal must leave the document equal to a default LoanDocument.
        if (!(reading.document == LoanDocument {}))
            findings.add("a refused file left a document behind: " + show(bytes));
        const document::LoanFileNotice notice
            = document::loanFileNotice(QStringLiteral("/x/Loan.qloan"), reading.failure);
        if (!notice.text.startsWith(QStringLiteral("Loan.qloan ")) || notice.detail.contains('\n'))
            findings.add("notice " + quoted((notice.text + " | " + notice.detail).toStdString()));
        return;
    }
    // The written bytes must read back as the same document, and writing that document again must
    // give the same bytes.
    const QByteArray written = document::loanFileBytes(reading.document);
    const LoanFileReading again = document::readLoanFile(written);
    if (!again.ok() || !(again.document == reading.document))
        findings.add(
            "read, written and read again it changed: " + show(bytes) + " -> " + show(written));
    else if (document::loanFileBytes(again.document) != written)
        findings.add("writing is not stable: " + show(written));
}

void checkBytes(const QByteArray& bytes, Findings& findings)
{
    const LoanFileReading reading = document::readLoanFile(bytes);
    checkReading(reading, bytes, findings);
    if (!reading.ok())
        return;
    // Read, the texts are the JSON's own.
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    for (int i = 0; i < int(TextKeys.size()); ++i) {
        const QJsonValue value = json.value(QLatin1String(TextKeys[std::size_t(i)]));
        const std::string expected = value.isUndefined() ? "" : value.toString().toStdString();
        if (fieldOf(reading.document, i) != expected)
            findings.add(std::string(TextKeys[std::size_t(i)]) + " read as "
                + quoted(fieldOf(reading.document, i)) + " from " + show(bytes));
    }
    // A missing or non-array key counts as size 0, because toArray then gives an empty array.
    const auto listSize = [&json](const char* key) {
        return std::size_t(json.value(QLatin1String(key)).toArray().size());
    };
    if (reading.document.settings.rateChanges.size() != listSize("rateChanges")
        || reading.document.settings.prepayments.size() != listSize("prepayments"))
        findings.add("a list lost or gained entries: " + show(bytes));
}

// Any text, also quotes, backslashes, controls and characters beyond ASCII.
std::string someText(ByteReader& reader)
{
    static const char* const pieces[] = { "", "7.5", "100000", "-3", "1e400", "abc", "\"", "\\",
        "\n", "\t", "\x01", "\xc3\xa4", "\xe2\x82\xac", "\xf0\x9f\x92\xb0", ",", " " };
    std::string text;
    // A text joins 0 to 5 of the sixteen pieces. For example, bytes 2, 1, 2 give "7.5" then
    // "100000", that is "7.5100000".
    for (int n = reader.byte() % 6; n > 0; --n)
        text += pieces[reader.byte() % std::size(pieces)];
    return text;
}

int someCount(ByteReader& reader)
{
    const int whole = reader.whole();
    // Folds negatives onto non-negatives without overflow: -1 maps to 0, -5 to 4 and INT_MIN to
    // INT_MAX.
    return whole < 0 ? -(whole + 1) : whole; // every int from 0 up
}

LoanDocument someDocument(ByteReader& reader)
{
    LoanDocument loan;
    loan.numberOfPayments = someText(reader);
    loan.interestRate = someText(reader);
    loan.principal = someText(reader);
    loan.paymentAmount = someText(reader);
    loan.balloon = someText(reader);
    loan.extraPrincipal = someText(reader);
    // One time in four the document keeps its default start date.
    if (reader.byte() % 4 != 0)
        loan.startDate = QDate(1, 1, 1).addDays(reader.dword() % 3652059);
    loan::LoanSettings& settings = loan.settings;
    // The same residues as decodeCommandInput, 6 frequencies and 4 compoundings, and 2 choices for
    // afterPrepayment below.
    settings.frequency = loan::Frequency(reader.byte() % 6);
    settings.compounding = loan::Compounding(reader.byte() % 4);
    settings.interestOnlyPayments = someCount(reader);
    for (int n = reader.byte() % 4; n > 0; --n)
        settings.rateChanges.push_back({ someCount(reader), someText(reader) });
    for (int n = reader.byte() % 4; n > 0; --n)
        settings.prepayments.push_back({ loan::PrepaymentKind(reader.byte() % 3), someText(reader),
            someCount(reader), someCount(reader) });
    settings.afterPrepayment = loan::AfterPrepayment(reader.byte() % 2);
    return loan;
}

void checkDocument(ByteReader& reader, Findings& findings)
{
    const LoanDocument loan = someDocument(reader);
    const QByteArray bytes = document::loanFileBytes(loan);
    const LoanFileReading reading = document::readLoanFile(bytes);
    // Starts from the document side: whatever its texts, lists or date, what the writer produces
    // must read back equal.
    if (!reading.ok() || !(reading.document == loan))
        findings.add("a written document did not read back as itself: " + show(bytes));
}

// A value of any JSON type; `right` says whether it is of the type given.
QJsonValue someValue(ByteReader& reader, QJsonValue::Type type, bool& right)
{
    // Picks 0 to 3, half the time, give the asked type. A number comes from someCount, so it is a
    // non-negative whole number.
    const int pick = reader.byte() % 8;
    if (pick < 4) { // mostly the right type
        right = true;
        if (type == QJsonValue::String)
            return QString::fromStdString(someText(reader));
        return double(someCount(reader));
    }
    right = false;
    switch (pick) {
    case 4:
        return QJsonValue::Null;
    case 5:
        return bool(reader.byte() & 1);
    case 6:
        // Gives the other of string and number: a string when a number was asked, otherwise a
        // number.
        if (type == QJsonValue::Double)
            return QString::fromStdString(someText(reader));
        return double(reader.whole());
    default:
        // An array or an object, neither of which is a string or a number.
        return reader.byte() & 1 ? QJsonValue(QJsonArray { 1 }) : QJsonValue(QJsonObject {});
    }
}

void checkShapes(ByteReader& reader, Findings& findings)
{
    // Only the format key is fixed. Text keys appear three times in four and interestOnlyPayments
    // half the time, while rateChanges is always present with 0 to 2 entries.
    QJsonObject json { { "format", "quorvane-loan" } };
    bool allRight = true;
    for (const char* key : TextKeys) {
        if (reader.byte() % 4 == 0)
            continue; // missing: its default
        bool right = true;
        json.insert(QLatin1String(key), someValue(reader, QJsonValue::String, right));
        // A key left out does not count against allRight; only values actually inserted do.
        allRight = allRight && right;
    }
    if (reader.byte() % 2) {
        bool right = true;
        json.insert(
            QStringLiteral("interestOnlyPayments"), someValue(reader, QJsonValue::Double, right));
        allRight = allRight && right;
    }
    QJsonArray changes;
    for (int n = reader.byte() % 3; n > 0; --n) {
        bool fromRight = true;
        bool rateRight = true;
        changes.append(
            QJsonObject { { "fromPayment", someValue(reader, QJsonValue::Double, fromRight) },
                { "rate", someValue(reader, QJsonValue::String, rateRight) } });
        allRight = allRight && fromRight && rateRight;
    }
    json.insert(QStringLiteral("rateChanges"), changes);

    const QByteArray bytes = QJsonDocument(json).toJson();
    const LoanFileReading reading = document::readLoanFile(bytes);
    checkReading(reading, bytes, findings);
    // The reader must read exactly when every value has its type. A refusal must then give
    // WrongValue as its problem, and a read goes on to checkBytes for the text and list checks.
    if (reading.ok() != allRight)
        findings.add(std::string(reading.ok() ? "read" : "refused") + " a file whose values "
            + (allRight ? "all have" : "do not all have") + " their types: " + show(bytes));
    else if (!reading.ok() && reading.failure.problem != ReadProblem::WrongValue)
        findings.add("refused for another reason than a value: " + show(bytes));
    else if (reading.ok())
        checkBytes(bytes, findings);
}

} // namespace

Findings checkLoanFile(std::string_view input)
{
    Findings findings;
    if (input.empty())
        return findings;
    // The first byte only picks the mode. Both rest and reader see the remaining bytes, but each
    // mode uses only one of them.
    const QByteArray rest(input.data() + 1, qsizetype(input.size() - 1));
    ByteReader reader(input.substr(1));
    // For example, a first byte of 4 gives 4 % 3 = 1, the document round trip.
    switch (std::uint8_t(input[0]) % 3) {
    case 0:
        checkBytes(rest, findings);
        break;
    case 1:
        checkDocument(reader, findings);
        break;
    default:
        checkShapes(reader, findings);
        break;
    }
    return findings;
}

} // namespace fuzz
