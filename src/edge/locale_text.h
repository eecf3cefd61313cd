#pragma once

// Figures as the user's regional settings write them: currency, percent and
// general numbers follow the default QLocale, which is the system locale
// unless a test fixes another; spreadsheet numbers follow the locale given.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace edge {

// The locale's currency format with its symbol and `decimals` decimals.
QString currencyText(double value, int decimals = 2);

// Whole cents as the locale's currency text.
QString moneyText(std::int64_t cents);

// Money as a spreadsheet reads it under `locale`: the locale's decimal
// separator and minus sign, two decimals, no currency symbol and no digit
// grouping. QLocale::c() gives the plain "1234.50" of a CSV file. A negative
// zero left by the rounding writes as zero.
QString spreadsheetMoney(double value, const QLocale& locale);
QString spreadsheetMoney(std::int64_t cents, const QLocale& locale);

// fraction × 100 with the decimals it has, at least two, and the percent
// sign, no digit grouping, a negative value in parentheses: 0.075 -> "7.50%",
// 0.06875 -> "6.875%", -0.075 -> "(7.50%)".
QString percentText(double fraction);

// An annual rate in percent with every digit loan::NumberText keeps, written
// with the locale's decimal separator: 7.499 -> "7.499", "7,499" in German.
QString rateText(double rate, const QLocale& locale = QLocale());

// The name the grids have always used for a rate.
inline QString localNumberText(double value)
{
    return rateText(value);
}

} // namespace edge
