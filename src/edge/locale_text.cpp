#include "locale_format.h"

#include "loan/rules.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace schedule {

QString currencyText(double value)
{
    const QLocale locale;
    return locale.toCurrencyString(value, locale.currencySymbol(), 2);
}

QString percentText(double fraction)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double percent = fraction * 100;
    const QString text = locale.toString(std::fabs(percent), 'f', 2) + locale.percent();
    // A value that shows as 0.00 has no sign to show.
    if (percent < 0 && text != locale.toString(0.0, 'f', 2) + locale.percent())
        return u'(' + text + u')';
    return text;
}

QString shortDateFormat()
{
    // The year field is a run of y's outside quoted text; any run becomes four.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            widened += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u'y')
            ++i;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

QString shortDateText(std::chrono::year_month_day date)
{
    const QDate qdate(static_cast<int>(date.year()),
        static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())));
    return QLocale().toString(qdate, shortDateFormat());
}

QString localNumberText(double value)
{
    QString text = QString::fromStdString(loan::NumberText(value));
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

} // namespace schedule
