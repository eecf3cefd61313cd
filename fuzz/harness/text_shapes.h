#pragma once

// The shapes of the texts the program writes into its fields.

#include <string_view>

namespace fuzz {

// At least one character, every one a digit 0 to 9.
bool allDigits(std::string_view text);

// "nan" or "inf" in any case: a failed computation that reached a field.
bool showsNanOrInf(std::string_view text);

// "###0.00": an optional minus, at least one digit, a point, two digits.
bool isAmountText(std::string_view text);

// A plain number without exponent: an optional minus, digits, optionally a
// point and more digits (NumberText's form).
bool isPlainNumberText(std::string_view text);

} // namespace fuzz
