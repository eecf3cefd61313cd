/*
 * Builds the CSV bytes: a header line of the grid's column titles as stored, untranslated, then
 * one line per row holding the period, the ISO date and rowFigures under the C locale. appendLine
 * joins the fields with commas, passes each through csvField, and ends every line with CRLF, so
 * the header follows the same quoting as the data.
 */
#include "csv_text.h"

#include "edge/dates.h"
#include "row_figures.h"
#include "screen/grid_columns.h"

namespace exporting {

namespace {

void appendLine(QString& text, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += u',';
        text += csvField(fields[i]);
    }
    text += QLatin1String("\r\n");
}

} // namespace

QString csvField(const QString& text)
{
    // These four characters are the only ones that force quoting; any other text, including
    // spaces, is written bare.
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted
        = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return text;
    QString field = text;
    // Each quote is doubled inside the quotes, so a"b is written as "a""b".
    field.replace(u'"', QLatin1String("\"\""));
    return u'"' + field + u'"';
}

QByteArray csvText(std::span<const schedule::ScheduleRow> rows)
{
    QString text;
    // Room for about 96 characters per line, the header included, so appending seldom reallocates.
    text.reserve(static_cast<qsizetype>(rows.size() + 1) * 96);
    QStringList titles;
    // Titles are taken as stored, not translated, so the header line is the same under every
    // language.
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QString::fromUtf8(column.title);
    appendLine(text, titles);
    // A file reads alike under every locale: C numbers and ISO dates.
    const QLocale c = QLocale::c();
    for (const schedule::ScheduleRow& row : rows)
        appendLine(text,
            QStringList {
                QString::number(row.period), edge::toQDate(row.date).toString(Qt::ISODate) }
                + rowFigures(row, c));
    return text.toUtf8();
}

} // namespace exporting
