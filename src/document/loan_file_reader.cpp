/*
 * Parses a loan file's bytes into a LoanDocument or a ReadFailure. readLoanFile checks the size,
 * the JSON syntax, the format marker and the version, in that order. It then hands every key to
 * one ValueReader, which fills the document and records only the first wrong value; after that
 * failure every later read returns at once. A key that is absent keeps the document's default.
 * readLoanFileAt opens a path and reads at most one byte past the limit, then runs the same parse.
 */
#include "loan_file_reader.h"

#include "loan_file_names.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cmath>
#include <optional>

namespace document {

namespace {

// Reads the values of one JSON object into a document, stopping at the first
// that is wrong; `failure` then says which and why.
class ValueReader {
public:
    // Its problem stays None until the first wrong value, and later reads never overwrite it.
    ReadFailure failure;

    bool failed() const { return failure.problem != ReadProblem::None; }

    // Each reads object's key into target; `prefix` names the entry the
    // object is, for the failure, such as "rateChanges[2].".
    void text(const QJsonObject& object, const QString& key, std::string& target,
        const QString& prefix = {})
    {
        const QJsonValue value = object.value(key);
        // failed() is checked first so that the first failure stands; an absent key is no error
        // and leaves target as it was.
        if (failed() || value.isUndefined())
            return;
        if (!value.isString()) {
            fail(prefix + key, Expected::Text);
            return;
        }
        target = value.toString().toStdString();
    }

    void wholeNumber(
        const QJsonObject& object, const QString& key, int& target, const QString& prefix = {})
    {
        const QJsonValue value = object.value(key);
        if (failed() || value.isUndefined())
            return;
        // Negative, fractional and too-large numbers all fail the same way, e.g. -1 or 2.5.
        const std::optional<int> number = wholeNumberOf(value);
        if (!number) {
            fail(prefix + key, Expected::WholeNumber);
            return;
        }
        target = *number;
    }

    template <typename Table, typename Enum>
    void choice(const QJsonObject& object, const QString& key, const Table& table, Enum& target,
        const QString& prefix = {})
    {
        const QJsonValue value = object.value(key);
        if (failed() || value.isUndefined())
            return;
        // A string that names no entry and any value that is not a string both fall through to the
        // failure, which lists the allowed names; names must match exactly.
        if (value.isString()) {
            const std::string name = value.toString().toStdString();
            for (const auto& [entry, entryName] : table)
                if (entryName == name) {
                    target = entry;
                    return;
                }
        }
        QStringList names;
        for (const auto& entry : table)
            names << QString::fromUtf8(entry.second.data(), qsizetype(entry.second.size()));
        fail(prefix + key, Expected::Choice, names.join(QStringLiteral(", ")));
    }

    void date(const QJsonObject& object, const QString& key, QDate& target)
    {
        const QJsonValue value = object.value(key);
        if (failed() || value.isUndefined())
            return;
        // The pattern, the date's validity and the year test must all hold: "2027-02-30" matches
        // the pattern but is not a valid date, and a year before 1 is refused.
        static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // A value that is not a string gives an empty text here, which the isString test in the
        // condition refuses anyway.
        const QString text = value.toString();
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!value.isString() || !isoDate.match(text).hasMatch() || !date.isValid()
            || date.year() < 1) {
            // No prefix, unlike the other readers: the only date read is the top-level startDate.
            fail(key, Expected::Date);
            return;
        }
        target = date;
    }

    // The list's entries, each an object, or an empty list when it is absent.
    QList<QJsonObject> entries(const QJsonObject& object, const QString& key)
    {
        const QJsonValue value = object.value(key);
        if (failed() || value.isUndefined())
            return {};
        if (!value.isArray()) {
            fail(key, Expected::List);
            return {};
        }
        QList<QJsonObject> list;
        const QJsonArray array = value.toArray();
        // The first entry that is not an object fails the whole list and is named by its index,
        // e.g. "prepayments[1]"; the list then comes back empty.
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array[i].isObject()) {
                fail(entryName(key, i), Expected::Entry);
                return {};
            }
            list << array[i].toObject();
        }
        return list;
    }

    static QString entryName(const QString& key, qsizetype index)
    {
        return QStringLiteral("%1[%2]").arg(key).arg(index);
    }

    static std::optional<int> wholeNumberOf(const QJsonValue& value)
    {
        if (!value.isDouble())
            return std::nullopt;
        const double number = value.toDouble();
        // The negated range test also turns away NaN; the trunc test lets 3.0 pass but not 3.5.
        if (!(number >= 0 && number <= INT_MAX) || std::trunc(number) != number)
            return std::nullopt;
        return int(number);
    }

private:
    void fail(const QString& where, Expected expected, const QString& detail = {})
    {
        failure = { ReadProblem::WrongValue, where, expected, detail };
    }
};

// A reading that holds only a problem and its detail; its document stays default.
LoanFileReading refused(ReadProblem problem, const QString& detail = {})
{
    LoanFileReading reading;
    reading.failure.problem = problem;
    reading.failure.detail = detail;
    return reading;
}

} // namespace

LoanFileReading readLoanFile(const QByteArray& bytes)
{
    // Checked before parsing, so input over the limit is never parsed.
    if (bytes.size() > MaxLoanFileBytes)
        return refused(ReadProblem::TooLarge);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    // The detail is Qt's error message followed by its offset in bytes.
    if (error.error != QJsonParseError::NoError)
        return refused(ReadProblem::NotJson,
            QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    // object() of a document that is not an object is empty; the isObject test below refuses such
    // a file either way.
    const QJsonObject root = json.object();
    // A format that is missing or not a string reads as an empty text and so does not match the
    // name.
    if (!json.isObject()
        || root.value(QStringLiteral("format")).toString().toStdString() != FormatName)
        return refused(ReadProblem::NotLoanFile);

    // A newer file may hold anything; its version is all this one reads.
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A file without a version is read as this format. A newer version is refused before any other
    // key is read, so none of its other keys can fail.
    if (!version.isUndefined()) {
        const std::optional<int> number = ValueReader::wholeNumberOf(version);
        if (number && *number > FormatVersion)
            return refused(ReadProblem::NewerVersion);
        // Version 0, a fraction or anything that is not a number gives a wrong-value failure that
        // names "version".
        if (!number || *number < 1) {
            LoanFileReading reading;
            reading.failure
                = { ReadProblem::WrongValue, QStringLiteral("version"), Expected::WholeNumber, {} };
            return reading;
        }
    }

    LoanFileReading reading;
    LoanDocument& document = reading.document;
    loan::LoanSettings& settings = document.settings;
    ValueReader read;
    // The order of these reads decides which failure is reported when several values are wrong:
    // the first one in this order wins.
    read.text(root, QStringLiteral("numberOfPayments"), document.numberOfPayments);
    read.text(root, QStringLiteral("interestRate"), document.interestRate);
    read.text(root, QStringLiteral("principal"), document.principal);
    read.text(root, QStringLiteral("paymentAmount"), document.paymentAmount);
    read.text(root, QStringLiteral("balloon"), document.balloon);
    read.text(root, QStringLiteral("extraPrincipal"), document.extraPrincipal);
    read.date(root, QStringLiteral("startDate"), document.startDate);
    read.choice(root, QStringLiteral("frequency"), FrequencyNames, settings.frequency);
    read.choice(root, QStringLiteral("compounding"), CompoundingNames, settings.compounding);
    read.wholeNumber(root, QStringLiteral("interestOnlyPayments"), settings.interestOnlyPayments);

    const QString rateChanges = QStringLiteral("rateChanges");
    // An absent list gives no entries; entries that are read are appended to the settings' own
    // list.
    const QList<QJsonObject> changes = read.entries(root, rateChanges);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // The prefix names the entry by its index from 0, e.g. "rateChanges[2]." before
        // "fromPayment".
        const QString entry = ValueReader::entryName(rateChanges, i) + QLatin1Char('.');
        loan::RateChangeEntry change;
        read.wholeNumber(changes[i], QStringLiteral("fromPayment"), change.fromPayment, entry);
        read.text(changes[i], QStringLiteral("rate"), change.rate, entry);
        // Entries are pushed even after a failure; the document is reset below in that case.
        settings.rateChanges.push_back(change);
    }

    const QString prepayments = QStringLiteral("prepayments");
    const QList<QJsonObject> plan = read.entries(root, prepayments);
    for (qsizetype i = 0; i < plan.size(); ++i) {
        const QString entry = ValueReader::entryName(prepayments, i) + QLatin1Char('.');
        loan::PrepaymentEntry prepayment;
        read.choice(plan[i], QStringLiteral("kind"), PrepaymentKindNames, prepayment.kind, entry);
        read.text(plan[i], QStringLiteral("amount"), prepayment.amount, entry);
        read.wholeNumber(plan[i], QStringLiteral("fromPayment"), prepayment.fromPayment, entry);
        read.wholeNumber(plan[i], QStringLiteral("toPayment"), prepayment.toPayment, entry);
        settings.prepayments.push_back(prepayment);
    }

    read.choice(
        root, QStringLiteral("afterPrepayment"), AfterPrepaymentNames, settings.afterPrepayment);

    // On any failure the partly filled document is replaced by a default one, so a caller never
    // gets half a file.
    if (read.failed()) {
        reading.document = {};
        reading.failure = read.failure;
    }
    return reading;
}

LoanFileReading readLoanFileAt(const QString& path)
{
    QFile file(path);
    // The text of the open error becomes the notice's detail.
    if (!file.open(QIODevice::ReadOnly))
        return refused(ReadProblem::CannotOpen, file.errorString());
    // One byte more than allowed tells a file that is too large, also where
    // the size is not known beforehand (a pipe).
    if (file.size() > MaxLoanFileBytes)
        return refused(ReadProblem::TooLarge);
    const QByteArray bytes = file.read(MaxLoanFileBytes + 1);
    // A read error after a good open is also reported as CannotOpen, with the device's message.
    if (file.error() != QFileDevice::NoError)
        return refused(ReadProblem::CannotOpen, file.errorString());
    return readLoanFile(bytes);
}

} // namespace document
