/*
 * Builds a loan file's bytes by hand rather than through a JSON object, so that the keys keep a
 * fixed order and each sits on its own line. Small helpers each return one "key": value member,
 * with strings quoted and escaped by Qt's JSON writer. loanFileBytes gathers the members from the
 * document and its settings, then joins them inside braces. Rate changes and prepayments become
 * one-line entries inside lists.
 */
#include "loan_file_writer.h"

#include "loan_file_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace document {

namespace {

// A JSON string, quoted and escaped by Qt's own writer.
QByteArray quoted(std::string_view text)
{
    // The text is wrapped in a one-element compact array so that QJsonDocument does the escaping,
    // because a QJsonDocument holds only an array or an object.
    const QByteArray array
        = QJsonDocument(QJsonArray { QString::fromUtf8(text.data(), qsizetype(text.size())) })
              .toJson(QJsonDocument::Compact);
    // For the text a"b the array prints as ["a\"b"], and dropping its first and last byte leaves
    // "a\"b".
    return array.mid(1, array.size() - 2); // without the array's brackets
}

QByteArray member(std::string_view key, const QByteArray& value)
{
    return quoted(key) + ": " + value;
}

QByteArray text(std::string_view key, std::string_view value)
{
    return member(key, quoted(value));
}

QByteArray number(std::string_view key, int value)
{
    return member(key, QByteArray::number(value));
}

// A list of entries, one entry a line.
QByteArray list(std::string_view key, const QList<QByteArray>& entries)
{
    // An empty list is written as [] after its key, not as an opened block with nothing in it.
    if (entries.isEmpty())
        return member(key, "[]");
    QByteArray value = "[\n";
    for (qsizetype i = 0; i < entries.size(); ++i)
        value += "        { " + entries[i] + (i + 1 < entries.size() ? " },\n" : " }\n");
    return member(key, value + "    ]");
}

} // namespace

QByteArray loanFileBytes(const LoanDocument& document)
{
    const loan::LoanSettings& settings = document.settings;
    QList<QByteArray> rateChanges;
    for (const loan::RateChangeEntry& change : settings.rateChanges)
        rateChanges << number("fromPayment", change.fromPayment) + ", " + text("rate", change.rate);
    QList<QByteArray> prepayments;
    for (const loan::PrepaymentEntry& prepayment : settings.prepayments)
        prepayments << text("kind", nameOf(PrepaymentKindNames, prepayment.kind)) + ", "
                + text("amount", prepayment.amount) + ", "
                + number("fromPayment", prepayment.fromPayment) + ", "
                + number("toPayment", prepayment.toPayment);

    // The figures are written as JSON strings, not as numbers, while the version is a number.
    QList<QByteArray> members {
        text("format", FormatName),
        number("version", FormatVersion),
        text("numberOfPayments", document.numberOfPayments),
        text("interestRate", document.interestRate),
        text("principal", document.principal),
        text("paymentAmount", document.paymentAmount),
        text("balloon", document.balloon),
        text("extraPrincipal", document.extraPrincipal),
    };
    // A date the format cannot spell (before year 1 or after 9999) is left out.
    if (document.startDate.isValid() && document.startDate.year() >= 1
        && document.startDate.year() <= 9999)
        members << text("startDate", document.startDate.toString(Qt::ISODate).toStdString());
    // The choices are written through nameOf and the name tables, so the file carries words rather
    // than enum positions.
    members << text("frequency", nameOf(FrequencyNames, settings.frequency))
            << text("compounding", nameOf(CompoundingNames, settings.compounding))
            << number("interestOnlyPayments", settings.interestOnlyPayments)
            << list("rateChanges", rateChanges) << list("prepayments", prepayments)
            << text("afterPrepayment", nameOf(AfterPrepaymentNames, settings.afterPrepayment));

    // Each member gets four spaces, a comma after all but the last, and its own line, and the file
    // ends with a newline after the closing brace.
    QByteArray bytes = "{\n";
    for (qsizetype i = 0; i < members.size(); ++i)
        bytes += "    " + members[i] + (i + 1 < members.size() ? ",\n" : "\n");
    return bytes + "}\n";
}

} // namespace document
