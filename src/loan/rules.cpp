#include "rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace loan {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

void ZeroIfEmpty(std::string& text)
{
    if (text.empty())
        text.assign(1, '0');
}

std::optional<double> ReadNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    int digits = 0, points = 0;
    for (char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;

    double value = 0;
    auto [end, ec]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A fraction below the smallest double is out of range for from_chars,
    // but it is a number all the same: it reads as 0.
    const bool belowSmallest = ec == std::errc::result_out_of_range
        && text.substr(0, text.find('.')).find_first_not_of('0') == std::string_view::npos;
    if (belowSmallest)
        value = 0;
    else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

WholeNumber ReadWholeNumber(std::string_view text)
{
    const auto number = ReadNumber(text);
    if (!number)
        return { 0, Notice::NotANumber };
    const double rounded = std::nearbyint(*number); // the default mode: halves to even
    if (rounded > 32767)
        return { 0, Notice::TooManyPayments };
    if (rounded < -32768)
        return { 0, Notice::TooFewPayments };
    return { static_cast<std::int16_t>(rounded), Notice::None };
}

double RoundToPlaces(double x, int places)
{
    // The powers of ten up to 10^22 are exact doubles, as pow gives them; a
    // schedule rounds eight figures a row, and pow would be most of its time.
    static constexpr double Exact[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
        1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    const double scale = places >= 0 && places <= 22 ? Exact[places] : std::pow(10.0, places);
    const double scaled = x * scale;
    // Past 2^52 a double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return x;
    return std::nearbyint(scaled) / scale;
}

std::string FormatAmount(double x)
{
    if (!std::isfinite(x))
        return {};

    // The shortest decimal text that reads back as x, so that 1.005 is
    // rounded as the 1.005 the user sees, not as 1.00499999999999989...
    char buffer[400];
    auto [end, ec]
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::fixed);
    if (ec != std::errc())
        return {};
    const std::string_view shortest(buffer, end - buffer);
    const auto point = shortest.find('.');
    std::string digits(shortest.substr(0, point)); // integer digits, then two decimals
    std::string_view fraction = point == std::string_view::npos ? "" : shortest.substr(point + 1);
    for (std::size_t i = 0; i < 2; ++i)
        digits += i < fraction.size() ? fraction[i] : '0';

    if (fraction.size() > 2 && fraction[2] >= '5') { // half away from zero
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (x < 0 && !zero) ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += '.';
    text += digits.substr(digits.size() - 2);
    return text;
}

void ReformatField(std::string& text)
{
    if (const auto number = ReadNumber(text))
        text = FormatAmount(*number);
}

std::string NumberText(double x)
{
    if (!std::isfinite(x))
        return {};
    if (x == 0)
        return "0";

    // 15 significant digits as d.dddddddddddddde+XX, then laid out without exponent.
    // Near the largest double, 15 digits round up past the range of a double
    // and the text would not read back: those doubles are written as
    // 1.79769313486231e308, like their neighbours just below.
    constexpr double Largest15Digits = 1.79769313486231e308;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::min(std::fabs(x), Largest15Digits));
    const std::string_view scientific(buffer);
    const auto e = scientific.find('e');
    std::string mantissa;
    for (char c : scientific.substr(0, e))
        if (isDigit(c))
            mantissa += c;
    int exponent = std::stoi(std::string(scientific.substr(e + 1)));
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string text = x < 0 ? "-" : "";
    const int integerDigits = exponent + 1;
    if (integerDigits <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text += mantissa;
    } else if (static_cast<std::size_t>(integerDigits) >= mantissa.size()) {
        text += mantissa;
        text.append(integerDigits - mantissa.size(), '0');
    } else {
        text += mantissa.substr(0, integerDigits);
        text += '.';
        text += mantissa.substr(integerDigits);
    }
    return text;
}

std::optional<std::int64_t> toCents(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= 9.0e16)
        return std::nullopt;
    std::string text = FormatAmount(amount);
    text.erase(text.find('.'), 1);
    return std::stoll(text);
}

Outcome checkPaymentCount(std::int16_t numberOfPayments)
{
    if (numberOfPayments < MinPayments)
        return fail(Notice::TooFewPayments);
    if (numberOfPayments > MaxPayments)
        return fail(Notice::TooManyPayments);
    return {};
}

} // namespace loan
