#include "clipboard_text.h"

#include "edge/dates.h"
#include "row_figures.h"
#include "screen/grid_columns.h"

#include <QCoreApplication>

namespace exporting {

namespace {

// A row's figures as numbers a spreadsheet reads back: the period, the date
// as days counted from 1899-12-30 as spreadsheets count them, the rate with
// every digit that NumberText keeps, and the money with two decimals; under
// `locale`. The HTML cells' values are the same in C form, the date as a
// day number; the text cells show the locale's short date.
enum class DateAs { DayNumber, ShortDate };

QStringList values(const schedule::ScheduleRow& row, const QLocale& locale, DateAs dateAs)
{
    static const QDate DayZero(1899, 12, 30);
    const QDate date = edge::toQDate(row.date);
    QLocale ungrouped(locale);
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringList { ungrouped.toString(row.period),
        dateAs == DateAs::DayNumber ? QString::number(DayZero.daysTo(date))
                                    : edge::shortDateText(date, locale) }
    + rowFigures(row, locale);
}

// The HTML cells carry the values behind their text with a display format,
// in the attributes that spreadsheets read from a pasted table: the value is
// taken as it is, whatever locale the text would be read under, and a date
// lands as a date. Spreadsheets take only display formats they already know
// for such a value, and the ISO date is the one every locale knows; the
// plain text keeps the locale's own short date. What follows the value in
// each column's cell tag:
QStringList valueFormats()
{
    QStringList formats;
    for (const char* code :
        { "0", "YYYY-MM-DD", "General", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00" })
        formats << QStringLiteral("\" sdnum=\"1033;0;%1\">").arg(QLatin1String(code));
    return formats;
}

// The grid's own titles, in the user's language as the grid shows them.
QStringList titles()
{
    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QCoreApplication::translate("GridColumns", column.title);
    return titles;
}

void appendTitleRow(QString& html, const QStringList& titles)
{
    html += QLatin1String("<tr>");
    for (const QString& title : titles)
        html += QLatin1String("<th>") + title.toHtmlEscaped() + QLatin1String("</th>");
    html += QLatin1String("</tr>\n");
}

void appendRow(
    QString& html, const QStringList& cells, const QStringList& values, const QStringList& formats)
{
    html += QLatin1String("<tr>");
    for (qsizetype c = 0; c < cells.size(); ++c)
        html += QLatin1String("<td sdval=\"") + values[c] + formats[c] + cells[c].toHtmlEscaped()
            + QLatin1String("</td>");
    html += QLatin1String("</tr>\n");
}

} // namespace

QStringList clipboardCells(const schedule::ScheduleRow& row, const QLocale& locale)
{
    return values(row, locale, DateAs::ShortDate);
}

ClipboardText clipboardText(
    std::span<const schedule::ScheduleRow> rows, std::span<const int> picks, const QLocale& locale)
{
    const QStringList titleCells = titles();
    const QStringList formats = valueFormats();

    ClipboardText text;
    // About 100 characters a row of text, and 500 of HTML.
    text.plain.reserve(static_cast<qsizetype>(picks.size() + 1) * 100);
    text.html.reserve(static_cast<qsizetype>(picks.size() + 1) * 600);
    text.plain += titleCells.join(u'\t') + u'\n';
    text.html += QLatin1String("<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n");
    appendTitleRow(text.html, titleCells);
    for (int pick : picks) {
        const schedule::ScheduleRow& row = rows[static_cast<std::size_t>(pick)];
        const QStringList rowValues = values(row, QLocale::c(), DateAs::DayNumber);
        const QStringList cells = values(row, locale, DateAs::ShortDate);
        text.plain += cells.join(u'\t') + u'\n';
        appendRow(text.html, cells, rowValues, formats);
    }
    text.html += QLatin1String("</table>\n</body></html>\n");
    return text;
}

} // namespace exporting
