#include "dates.h"

#include <algorithm>

namespace edge {

QDate toQDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
        static_cast<int>(unsigned(date.day())));
}

std::chrono::year_month_day toYmd(QDate date)
{
    return std::chrono::year_month_day { std::chrono::year { date.year() },
        std::chrono::month { static_cast<unsigned>(date.month()) },
        std::chrono::day { static_cast<unsigned>(date.day()) } };
}

QString shortDateFormat(const QLocale& locale)
{
    // The year field is a run of y's outside quoted text; any run becomes four.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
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

QString shortDateText(std::chrono::year_month_day date, const QLocale& locale)
{
    return shortDateText(toQDate(date), locale);
}

QString shortDateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, shortDateFormat(locale));
}

QString dateFormatForWidth(const std::function<qreal(const QString&)>& width, qreal room)
{
    // The widest date of a year is on day 28 of some month, under the
    // locale's month names.
    const QLocale locale;
    const QString format = shortDateFormat(locale);
    qreal widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, width(locale.toString(QDate(2026, month, 28), format)));
    return widest > room ? QString::fromLatin1(NarrowDateFormat) : format;
}

} // namespace edge
