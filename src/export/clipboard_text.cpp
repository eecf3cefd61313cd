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

// The date format in the codes that spreadsheets read from pasted HTML:
// "M/d/yyyy" becomes "M/D/YYYY", quoted text goes in double quotes.
QString spreadsheetDateCode(const QString& format)
{
    QString code;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            code += u'"';
        } else if (!quoted && (c == u'd' || c == u'y')) {
            code += c.toUpper();
        } else {
            code += c;
        }
    }
    return code;
}

// The figures behind a row's cells in a locale-free form, each with a display
// format, for the HTML table: a spreadsheet that reads them takes the value
// as it is, whatever locale it reads the text under, and a date as a date.
// The value of a date counts days from 1899-12-30, as spreadsheets do.
QStringList valueAttributes(const schedule::ScheduleRow& row, const QString& dateCode)
{
    static const QDate DayZero(1899, 12, 30);
    const auto attributes = [](const QString& value, const QString& format) {
        return QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;%2\"")
            .arg(value, format.toHtmlEscaped());
    };
    const auto money = [&](double value) {
        return attributes(QString::number(value, 'f', 2), QStringLiteral("0.00"));
    };
    return { attributes(QString::number(row.period), QStringLiteral("0")),
        attributes(QString::number(DayZero.daysTo(toQDate(row.date))), dateCode),
        attributes(
            QString::fromStdString(loan::NumberText(row.interestRate)), QStringLiteral("General")),
        money(row.principal), money(row.payment), money(row.appliedPrincipal),
        money(row.appliedInterest), money(row.totalInterest), money(row.totalPrincipal),
        money(row.totalExtra) };
}

QStringList titles()
{
    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QString::fromUtf8(column.title);
    return titles;
}

void appendHtmlRow(
    QString& html, const QStringList& cells, QLatin1String tag, const QStringList& attributes = {})
{
    html += QLatin1String("<tr>");
    for (qsizetype c = 0; c < cells.size(); ++c)
        html += u'<' + tag + attributes.value(c) + u'>' + cells[c].toHtmlEscaped()
            + QLatin1String("</") + tag + u'>';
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
    const QString dateCode = spreadsheetDateCode(writer.dateFormat);

    ClipboardText text;
    // About 100 characters a row of text, and 500 of HTML.
    text.plain.reserve(static_cast<qsizetype>(picks.size() + 1) * 100);
    text.html.reserve(static_cast<qsizetype>(picks.size() + 1) * 600);
    text.plain += titleCells.join(u'\t') + u'\n';
    text.html += QLatin1String("<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n");
    appendHtmlRow(text.html, titleCells, QLatin1String("th"));
    for (int pick : picks) {
        const schedule::ScheduleRow& row = rows[static_cast<std::size_t>(pick)];
        const QStringList cells = writer.cells(row);
        text.plain += cells.join(u'\t') + u'\n';
        appendHtmlRow(text.html, cells, QLatin1String("td"), valueAttributes(row, dateCode));
    }
    text.html += QLatin1String("</table>\n</body></html>\n");
    return text;
}

} // namespace exporting
