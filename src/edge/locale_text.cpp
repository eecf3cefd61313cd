#include "locale_text.h"

#include "loan/rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace edge {

namespace {

QLocale ungrouped(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString currencyText(double value, int decimals)
{
    const QLocale locale;
    return locale.toCurrencyString(value, locale.currencySymbol(), decimals);
}

QString moneyText(std::int64_t cents)
{
    // Within 2^50 cents the double nearest to cents ÷ 100 formats back to
    // the same cent.
    return currencyText(static_cast<double>(cents) / 100.0);
}

QString spreadsheetMoney(double value, const QLocale& locale)
{
    return ungrouped(locale).toString(value == 0 ? 0.0 : value, 'f', 2);
}

QString spreadsheetMoney(std::int64_t cents, const QLocale& locale)
{
    return spreadsheetMoney(static_cast<double>(cents) / 100.0, locale);
}

QString percentText(double fraction)
{
    const QLocale locale = ungrouped(QLocale());
    const double percent = std::fabs(fraction * 100);
    // As many decimals as the rate has, so that 6.875 is not shown as 6.88;
    // fraction × 100 may miss by a last bit, which 15 digits leave out.
    const std::string plain = loan::NumberText(percent);
    const auto point = plain.find('.');
    const int decimals
        = std::max(2, point == std::string::npos ? 0 : int(plain.size() - point - 1));
    const QString text = locale.toString(percent, 'f', decimals) + locale.percent();
    // A value that shows as 0.00 has no sign to show.
    if (fraction < 0 && text != locale.toString(0.0, 'f', 2) + locale.percent())
        return u'(' + text + u')';
    return text;
}

QString rateText(double rate, const QLocale& locale)
{
    // NumberText decides how many decimals the rate keeps; the locale writes them.
    const std::string text = loan::NumberText(rate);
    if (text.empty())
        return {};
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return ungrouped(locale).toString(std::stod(text), 'f', decimals);
}

} // namespace edge
