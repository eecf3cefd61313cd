#include "clipboard_text.h"

#include "plain_values.h"

#include "loan/rules.h"
#include "screen/grid_columns.h"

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

// The short date format read once into its parts, so that 1200 dates cost
// no more than writing their digits: numeric day, month and year fields and
// the text between them. A format with other fields (month names, weekdays)
// is left to QLocale.
class DateWriter {
public:
    DateWriter(const QLocale& locale, const QString& format)
        : locale_(locale)
        , format_(format)
    {
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            if (c == u'\'') { // quoted text; two quotes are one
                const qsizetype close = format.indexOf(u'\'', i + 1);
                const qsizetype end = close < 0 ? format.size() : close;
                addLiteral(end == i + 1 ? QStringLiteral("'") : format.mid(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            if (c.isLetter()) {
                const bool numeric
                    = ((c == u'd' || c == u'M') && run <= 2) || (c == u'y' && run == 4);
                if (!numeric)
                    simple_ = false;
                parts_.push_back({ c.toLatin1(), static_cast<int>(run), {} });
            } else {
                addLiteral(format.mid(i, run));
            }
            i += run;
        }
        if (locale.zeroDigit() != QLatin1String("0"))
            simple_ = false;
    }

    QString text(QDate date) const
    {
        if (!simple_)
            return locale_.toString(date, format_);
        QString text;
        for (const Part& part : parts_) {
            switch (part.field) {
            case 'd':
                text += QString::number(date.day()).rightJustified(part.width, u'0');
                break;
            case 'M':
                text += QString::number(date.month()).rightJustified(part.width, u'0');
                break;
            case 'y':
                text += QString::number(date.year()).rightJustified(4, u'0');
                break;
            default:
                text += part.literal;
            }
        }
        return text;
    }

private:
    struct Part {
        char field; // 'd', 'M' or 'y'; 0 for literal text
        int width;
        QString literal;
    };

    void addLiteral(const QString& literal) { parts_.push_back({ 0, 0, literal }); }

    QLocale locale_;
    QString format_;
    std::vector<Part> parts_;
    bool simple_ = true;
};

// The locale's digits, decimal separator and minus sign, nothing else.
struct CellWriter {
    explicit CellWriter(const QLocale& base)
        : locale(base)
        , dateFormat(fourDigitYearFormat(base))
        , dates(base, dateFormat)
        , decimalPoint(base.decimalPoint())
        , negativeSign(base.negativeSign())
        , asciiDigits(base.zeroDigit() == QLatin1String("0"))
    {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    }

    // A number in C form ("-1234.5") as the locale writes it: the same
    // digits with the locale's decimal point and minus sign.
    QString localized(QString text) const
    {
        if (!asciiDigits) {
            const qsizetype point = text.indexOf(u'.');
            return locale.toString(text.toDouble(), 'f', point < 0 ? 0 : text.size() - point - 1);
        }
        if (decimalPoint != QLatin1String("."))
            text.replace(u'.', decimalPoint);
        if (negativeSign != QLatin1String("-"))
            text.replace(u'-', negativeSign);
        return text;
    }

    // The cells from the row's values in C form (see values below).
    QStringList cells(const schedule::ScheduleRow& row, const QStringList& values) const
    {
        QStringList cells;
        cells.reserve(values.size());
        for (qsizetype c = 0; c < values.size(); ++c)
            cells << (c == 1 ? dates.text(toQDate(row.date)) : localized(values[c]));
        return cells;
    }

    QLocale locale;
    QString dateFormat;
    DateWriter dates;
    QString decimalPoint;
    QString negativeSign;
    bool asciiDigits;
};

// A row's figures in C form: the period, the date as days counted from
// 1899-12-30 as spreadsheets count them, the rate with every digit that
// NumberText keeps, and the money with two decimals.
QStringList values(const schedule::ScheduleRow& row)
{
    static const QDate DayZero(1899, 12, 30);
    return { QString::number(row.period), QString::number(DayZero.daysTo(toQDate(row.date))),
        QString::fromStdString(loan::NumberText(row.interestRate)), plainMoney(row.principal),
        plainMoney(row.payment), plainMoney(row.appliedPrincipal), plainMoney(row.appliedInterest),
        plainMoney(row.totalInterest), plainMoney(row.totalPrincipal), plainMoney(row.totalExtra) };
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

QStringList titles()
{
    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QString::fromUtf8(column.title);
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
    return CellWriter(locale).cells(row, values(row));
}

ClipboardText clipboardText(
    std::span<const schedule::ScheduleRow> rows, std::span<const int> picks, const QLocale& locale)
{
    const CellWriter writer(locale);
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
        const QStringList rowValues = values(row);
        const QStringList cells = writer.cells(row, rowValues);
        text.plain += cells.join(u'\t') + u'\n';
        appendRow(text.html, cells, rowValues, formats);
    }
    text.html += QLatin1String("</table>\n</body></html>\n");
    return text;
}

} // namespace exporting
