#pragma once

// The rules every command shares: how a field's text becomes a number, how a
// number is rounded and written back, and the range tests on the figures.
// Field texts always use "." as the decimal point, whatever the locale.

#include "notice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loan {

// An empty field reads "0" from now on; blanks are not empty.
void ZeroIfEmpty(std::string& text);

// Optional blanks, an optional sign, digits with at most one point (at least
// one digit), optional blanks. Nothing else: no exponent, no separators.
std::optional<double> ReadNumber(std::string_view text);

// A number as ReadNumber reads it, rounded half to even to a 16-bit integer.
struct WholeNumber {
    std::int16_t value = 0;
    Notice notice = Notice::None; // NotANumber, TooManyPayments or TooFewPayments
};
WholeNumber ReadWholeNumber(std::string_view text);

// x rounded to `places` decimals, halves to the even neighbour (0.125 -> 0.12).
double RoundToPlaces(double x, int places);

// "###0.00": halves away from zero on the shortest decimal form of x
// (1.005 -> 1.01). Empty for NaN or infinity, which no command writes.
std::string FormatAmount(double x);

// Rewrites the text through FormatAmount; unreadable text stays as it is.
void ReformatField(std::string& text);

// General number form: at most 15 significant digits, no trailing zeros,
// no exponent, "." as the decimal point (7.499, 10.56, 360, 0).
std::string NumberText(double x);

// Money in whole cents, rounded as FormatAmount rounds; nullopt when the
// amount is not finite or too large for 64-bit cents.
std::optional<std::int64_t> toCents(double amount);

// The range test on a number of payments: 2 to 1200 pass. Reading the
// fields is FieldReader's (field_reader.h).
Outcome checkPaymentCount(std::int16_t numberOfPayments);

inline constexpr int MinPayments = 2;
inline constexpr int MaxPayments = 1200;

} // namespace loan
