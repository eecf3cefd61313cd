/*
 * Builds the fixed texts of the About box and splash screen, and the clock that the About box
 * reads today's date from by default.
 */
#include "product_texts.h"

#include "about/product.h"

namespace about {

namespace {

QString ownershipWords()
{
    return QStringLiteral("Copyright \u00A9");
}

} // namespace

// The default clock of AboutBox; a caller can pass another clock to fix the year.
QDate systemToday()
{
    return QDate::currentDate();
}

QString ownerName()
{
    return QStringLiteral("Quorvane Software");
}

QString versionText()
{
    return QStringLiteral("Version %1").arg(QLatin1String(ProductVersion));
}

QString rightsText()
{
    return QStringLiteral("All rights reserved.");
}

QString splashWarning()
{
    return QStringLiteral("This program is protected by copyright law; choose About on the "
                          "Help menu for the terms of use.");
}

QString disclaimer()
{
    // The owner's name fills the placeholder through arg.
    return QStringLiteral("Warning: this program is protected by copyright law. Copying or "
                          "distributing it, in whole or in part, without the written permission "
                          "of %1 is not allowed and may lead to civil and criminal penalties.")
        .arg(ownerName());
}

QString designedOwnership()
{
    return QStringLiteral("%1 %2 %3").arg(ownershipWords()).arg(FirstYear).arg(ownerName());
}

QString ownershipLine(int year)
{
    // In the first year the line names that year alone; any other year gives the range form
    // "FirstYear - year".
    if (year == FirstYear)
        return designedOwnership();
    return QStringLiteral("%1 %2 - %3 %4")
        .arg(ownershipWords())
        .arg(FirstYear)
        .arg(QString::number(year))
        .arg(ownerName());
}

} // namespace about
