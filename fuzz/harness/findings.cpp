/*
 * Joins complaints into one report with one complaint per line, and quotes texts so that control
 * and non-ASCII bytes stay visible and long texts are cut at 80 bytes.
 */
#include "findings.h"

#include <cstdio>

namespace fuzz {

std::string Findings::text() const
{
    std::string all;
    for (const auto& complaint : complaints_)
        all += complaint + '\n';
    return all;
}

std::string quoted(const std::string& text)
{
    constexpr std::size_t MaxShown = 80;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < MaxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Quotes and backslashes are escaped too, so the closing quote is unambiguous; a tab, for
        // example, shows as \x09.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    out += '"';
    if (text.size() > MaxShown)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace fuzz
