#include "xlsx_number_formats.h"

namespace exporting {

namespace {

// Text shown as it is. A spreadsheet reads letters such as e, g or b as
// date fields and some marks as number fields, so every literal is quoted.
QString quotedLiteral(QString text)
{
    text.remove(u'"');
    return text.isEmpty() ? QString() : u'"' + text + u'"';
}

} // namespace

QString currencyNumberFormat(const QLocale& locale)
{
    // The symbol's side and spacing, read off the locale's own currency text.
    const QString number = locale.toString(1.0, 'f', 2);
    const QString money = locale.toCurrencyString(1.0, locale.currencySymbol(), 2);
    const QString figure = QStringLiteral("#,##0.00");
    const qsizetype at = money.indexOf(number);
    if (at < 0)
        return figure;
    return quotedLiteral(money.left(at)) + figure + quotedLiteral(money.mid(at + number.size()));
}

QString dateNumberFormat(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString code;
    QString literal;
    const auto endLiteral = [&] {
        code += quotedLiteral(literal);
        literal.clear();
    };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'' && i + 1 < format.size() && format[i + 1] == u'\'') {
            literal += u'\'';
            ++i;
            continue;
        }
        if (c == u'\'') {
            // Quoted text runs to the next lone quote; a doubled quote is a
            // quote mark.
            for (++i; i < format.size(); ++i) {
                if (format[i] != u'\'') {
                    literal += format[i];
                    continue;
                }
                if (i + 1 < format.size() && format[i + 1] == u'\'') {
                    literal += u'\'';
                    ++i;
                    continue;
                }
                break;
            }
            continue;
        }
        if (c != u'd' && c != u'M' && c != u'y') {
            literal += c;
            continue;
        }
        endLiteral();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        i += run - 1;
        // A two-digit year would show the first and the last row of a
        // 100-year schedule as the same year.
        if (c == u'y')
            code += QStringLiteral("yyyy");
        else
            code += QString(std::min<qsizetype>(run, 4), c == u'M' ? u'm' : u'd');
    }
    endLiteral();
    return code;
}

} // namespace exporting
