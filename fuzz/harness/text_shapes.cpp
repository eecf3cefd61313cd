/*
 * Character-level tests of the texts the program writes; a leading minus is stripped before the
 * amount and plain-number shapes are tested.
 */
#include "text_shapes.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace fuzz {

bool allDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// Drops one leading minus only; a plus sign is not stripped.
std::string_view withoutMinus(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return text;
}

} // namespace

bool showsNanOrInf(std::string_view text)
{
    // Any occurrence counts, anywhere in the text.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

bool isAmountText(std::string_view text)
{
    text = withoutMinus(text);
    const auto point = text.find('.');
    // The first point splits the text: "-12.50" passes, while ".50" and "12.5" fail.
    return point != std::string_view::npos && allDigits(text.substr(0, point))
        && text.size() - point == 3 && allDigits(text.substr(point + 1));
}

bool isPlainNumberText(std::string_view text)
{
    text = withoutMinus(text);
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return allDigits(text);
    // allDigits rejects an empty side, so "12." and ".5" fail.
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

} // namespace fuzz
