#include "clipboard_text.h"

#include "loan/rules.h"
#include "schedule/grid_columns.h"

#include <QDate>
#include <QRegularExpression>

namespace exporting {

namespace {

// The short date with its year widened to four digits: "M/d/yy" becomes
// "M/d/yyyy", so that a spreadsheet does not have to guess the century.
QString fourDigitYearFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression year(QStringLiteral("y+"));
        format.replace(year, QStringLiteral("yyyy"));
    }
    return format;
}

QDate toQDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()));
}

// The locale's digits, decimal separator and minus sign, nothing else.
struct CellWriter {
    explicit CellWriter(const QLocale& base)
        : locale(base)
        , dateFormat(fourDigitYearFormat(base))
    {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    }

    QString money(double value) const { return locale.toString(value == 0 ? 0.0 : value, 'f', 2); }

    // NumberText keeps every digit of the rate; only its point is the locale's.
    QString rate(double value) const
    {
        QString text = QString::fromStdString(loan::NumberText(value));
        text.replace(u'.', locale.decimalPoint());
        text.replace(u'-', locale.negativeSign());
        return text;
    }

    QStringList cells(const schedule::ScheduleRow& row) const
    {
        return { locale.toString(row.period), locale.toString(toQDate(row.date), dateFormat),
            rate(row.interestRate), money(row.principal), money(row.payment),
            money(row.appliedPrincipal), money(row.appliedInterest), money(row.totalInterest),
            money(row.totalPrincipal), money(row.totalExtra) };
    }

    QLocale locale;
    QString dateFormat;
};

QStringList titles()
{
    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QString::fromUtf8(column.title);
    return titles;
}

void appendHtmlRow(QString& html, const QStringList& cells, QLatin1String tag)
{
    html += QLatin1String("<tr>");
    for (const QString& cell : cells)
        html += u'<' + tag + u'>' + cell.toHtmlEscaped() + QLatin1String("</") + tag + u'>';
    html += QLatin1String("</tr>\n");
}

} // namespace

QStringList clipboardCells(const schedule::ScheduleRow& row, const QLocale& locale)
{
    return CellWriter(locale).cells(row);
}

ClipboardText clipboardText(
    std::span<const schedule::ScheduleRow> rows, std::span<const int> picks, const QLocale& locale)
{
    const CellWriter writer(locale);
    const QStringList titleCells = titles();

    ClipboardText text;
    // About 100 characters a row in either form.
    text.plain.reserve(static_cast<qsizetype>(picks.size() + 1) * 100);
    text.html.reserve(static_cast<qsizetype>(picks.size() + 1) * 200);
    text.plain += titleCells.join(u'\t') + u'\n';
    text.html += QLatin1String("<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n");
    appendHtmlRow(text.html, titleCells, QLatin1String("th"));
    for (int pick : picks) {
        const QStringList cells = writer.cells(rows[static_cast<std::size_t>(pick)]);
        text.plain += cells.join(u'\t') + u'\n';
        appendHtmlRow(text.html, cells, QLatin1String("td"));
    }
    text.html += QLatin1String("</table>\n</body></html>\n");
    return text;
}

} // namespace exporting
