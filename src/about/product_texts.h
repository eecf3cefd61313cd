#pragma once

// The product's own words as the splash screen and the About box show them,
// and the year rule of their ownership line.

#include <QDate>
#include <QString>

#include <functional>

namespace about {

// Where a window reads today's date; tests hand in a fixed one.
using Clock = std::function<QDate()>;
QDate systemToday();

inline constexpr int FirstYear = 2000;

// The product's title in the user's language: the build's title, or its
// translation.
QString productTitle();
QString ownerName();
QString versionText();
QString rightsText();
// The one sentence under the product name on the splash screen.
QString splashWarning();
// The warning against unauthorised copying in the About box.
QString disclaimer();

// The ownership line in its designed form, naming the first year alone.
QString designedOwnership();
// The ownership line for a window opened in `year`: the designed text in
// the first year, otherwise the range from the first year to `year`.
QString ownershipLine(int year);

} // namespace about
