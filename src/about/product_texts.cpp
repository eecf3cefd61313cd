#include "product_texts.h"

#include "about/product.h"

#include <QCoreApplication>

#include <string_view>

namespace about {

namespace {

QString ownershipWords()
{
    return QStringLiteral("Copyright \u00A9");
}

} // namespace

QDate systemToday()
{
    return QDate::currentDate();
}

QString productTitle()
{
    // The translators see the title here; the build must name the same one,
    // or its translations would go unused.
    constexpr const char* Title = QT_TRANSLATE_NOOP("about", "Quorvane Amortization Calculator");
    static_assert(std::string_view(Title) == std::string_view(ProductTitle),
        "the product title in CMakeLists.txt differs from the one translated here");
    return QCoreApplication::translate("about", ProductTitle);
}

QString ownerName()
{
    return QStringLiteral("Quorvane Software");
}

QString versionText()
{
    return QCoreApplication::translate("about", "Version %1").arg(QLatin1String(ProductVersion));
}

QString rightsText()
{
    return QCoreApplication::translate("about", "All rights reserved.");
}

QString splashWarning()
{
    return QCoreApplication::translate("about",
        "This program is protected by copyright law; choose About on the "
        "Help menu for the terms of use.");
}

QString disclaimer()
{
    return QCoreApplication::translate("about",
        "Warning: this program is protected by copyright law. Copying or "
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
    if (year == FirstYear)
        return designedOwnership();
    return QStringLiteral("%1 %2 - %3 %4")
        .arg(ownershipWords())
        .arg(FirstYear)
        .arg(QString::number(year))
        .arg(ownerName());
}

} // namespace about
