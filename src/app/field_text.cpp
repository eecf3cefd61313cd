#include "field_text.h"

namespace {

QString swapPoint(QString text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    if (decimal.size() != 1 || decimal == QLatin1String("."))
        return text;
    const QChar separator = decimal.front();
    for (QChar& c : text) {
        if (c == u'.')
            c = separator;
        else if (c == separator)
            c = u'.';
    }
    return text;
}

} // namespace

std::string commandText(const QString& fieldText, const QLocale& locale)
{
    return swapPoint(fieldText, locale).toStdString();
}

QString fieldText(const std::string& commandText, const QLocale& locale)
{
    return swapPoint(QString::fromStdString(commandText), locale);
}
