// The text-to-number rules against independent expectations: the C
// library's strtod as the reference for what a read number is worth, facts
// every reading must keep (a run of digits is a number, a minus negates it)
// and round trips between the rules. The rules' own grammar is not restated
// here, so a fault copied into both could not pass unseen.

#include "checks.h"
#include "text_shapes.h"

#include "loan/rules.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz {

namespace {

using loan::Notice;

std::string show(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// The text without the blanks a field may carry around its figure.
std::string_view trimmed(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number of cents in the form "###0.00".
std::string amountFromCents(std::int64_t cents)
{
    const std::uint64_t magnitude
        = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2)
        fraction.insert(fraction.begin(), '0');
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

void checkReading(std::string_view text, Findings& findings)
{
    const auto read = loan::ReadNumber(text);
    const std::string body(trimmed(text));
    const std::string shown = quoted(std::string(text));

    // Whatever the rule accepts, strtod reads whole, to the same value; a
    // field's figure is a plain decimal, never an exponent, hex, inf or nan.
    if (read) {
        if (std::any_of(
                body.begin(), body.end(), [](unsigned char c) { return std::isalpha(c) != 0; }))
            findings.add("ReadNumber accepts " + shown + ", which holds a letter");
        errno = 0;
        char* end = nullptr;
        const double expected = std::strtod(body.c_str(), &end);
        const bool overflow = errno == ERANGE && std::isinf(expected);
        if (end != body.c_str() + body.size())
            findings.add("ReadNumber accepts " + shown + ", which strtod does not read whole");
        else if (overflow)
            findings.add("ReadNumber reads " + shown + ", beyond a double, as " + show(*read));
        else if (*read != expected)
            findings.add(
                "ReadNumber reads " + shown + " as " + show(*read) + ", not " + show(expected));
        // A minus in front negates an unsigned number.
        if (!body.empty() && body.front() != '-' && body.front() != '+') {
            const auto negated = loan::ReadNumber("-" + body);
            if (!negated || *negated != -*read)
                findings.add("ReadNumber does not negate " + shown);
        }
    } else if (allDigits(body) && body.size() <= 300) {
        // A run of digits is a number by any reading (and within a double).
        findings.add("ReadNumber refuses the number " + shown);
    }

    const auto whole = loan::ReadWholeNumber(text);
    if (!read) {
        if (whole.notice != Notice::NotANumber)
            findings.add("ReadWholeNumber of the unreadable " + shown + " gives no NotANumber");
        return;
    }
    const double rounded = std::nearbyint(*read);
    const Notice expectedNotice = rounded > 32767 ? Notice::TooManyPayments
        : rounded < -32768                        ? Notice::TooFewPayments
                                                  : Notice::None;
    if (whole.notice != expectedNotice)
        findings.add("ReadWholeNumber of " + shown + " gives the wrong notice");
    else if (expectedNotice == Notice::None && whole.value != rounded)
        findings.add("ReadWholeNumber of " + shown + " is " + std::to_string(whole.value) + ", not "
            + show(rounded));

    std::string reformatted(text);
    loan::ReformatField(reformatted);
    if (reformatted != loan::FormatAmount(*read))
        findings.add("ReformatField of " + shown + " gives " + quoted(reformatted));
}

void checkFigure(double x, Findings& findings)
{
    const std::string amount = loan::FormatAmount(x);
    const std::string number = loan::NumberText(x);
    const auto cents = loan::toCents(x);
    const double rounded = loan::RoundToPlaces(x, 2);

    if (!std::isfinite(x)) {
        if (!amount.empty() || !number.empty() || cents)
            findings.add("a non-finite " + show(x) + " gets a text or cents");
        if (!std::isnan(x) && rounded != x)
            findings.add("RoundToPlaces changes " + show(x));
        return;
    }

    if (!isAmountText(amount) || showsNanOrInf(amount)) {
        findings.add("FormatAmount(" + show(x) + ") is " + quoted(amount));
        return;
    }
    const auto amountBack = loan::ReadNumber(amount);
    if (!amountBack) {
        findings.add("FormatAmount(" + show(x) + ") = " + quoted(amount) + " does not read back");
        return;
    }
    // Half a cent, plus what the double itself cannot tell apart.
    const double slack = 0.005 + std::fabs(x) * 1e-15;
    if (std::fabs(*amountBack - x) > slack)
        findings.add("FormatAmount(" + show(x) + ") = " + quoted(amount)
            + " is off by more "
              "than half a cent");
    // Up to 15 significant digits a shown amount is its own text again.
    if (std::fabs(x) < 1e12 && loan::FormatAmount(*amountBack) != amount)
        findings.add("FormatAmount is not stable on " + quoted(amount));
    const std::string negated = loan::FormatAmount(-x);
    const bool zero = amount.find_first_not_of("-0.") == std::string::npos;
    if (!zero && negated != (amount.front() == '-' ? amount.substr(1) : "-" + amount))
        findings.add("FormatAmount(" + show(-x) + ") = " + quoted(negated) + " does not mirror "
            + quoted(amount));

    if (std::fabs(x) < 9e16) {
        if (!cents)
            findings.add("toCents refuses " + show(x));
        else if (amountFromCents(*cents) != amount && !(zero && *cents == 0))
            findings.add("toCents(" + show(x) + ") = " + std::to_string(*cents)
                + " disagrees with FormatAmount's " + quoted(amount));
    } else if (cents) {
        findings.add("toCents gives cents for " + show(x) + ", beyond 64-bit cents");
    }

    if (std::fabs(x) < 1e12 && std::fabs(rounded - x) > slack)
        findings.add("RoundToPlaces(" + show(x) + ", 2) = " + show(rounded));

    if (!isPlainNumberText(number)) {
        findings.add("NumberText(" + show(x) + ") is " + quoted(number));
        return;
    }
    const auto numberBack = loan::ReadNumber(number);
    if (!numberBack) {
        findings.add("NumberText(" + show(x) + ") = " + quoted(number) + " does not read back");
        return;
    }
    // 15 significant digits: within half a unit of the 15th digit. Below the
    // normal doubles the spacing of the doubles themselves is the limit.
    if (std::fabs(*numberBack - x) > std::fabs(x) * 5.2e-15 + 5e-324)
        findings.add("NumberText(" + show(x) + ") = " + quoted(number) + " reads back as "
            + show(*numberBack));
    else if (loan::NumberText(*numberBack) != number)
        findings.add("NumberText is not stable on " + quoted(number));
}

} // namespace

Findings checkNumberRules(std::string_view input)
{
    Findings findings;
    checkReading(input, findings);
    if (const auto read = loan::ReadNumber(input))
        checkFigure(*read, findings);
    if (input.size() >= sizeof(double)) {
        double x;
        std::memcpy(&x, input.data(), sizeof x);
        checkFigure(x, findings);
    }
    return findings;
}

} // namespace fuzz
