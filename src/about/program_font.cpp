/*
 * Builds the program's hand-lettered font from a two-family preference list at a given point size
 * and weight.
 */
#include "program_font.h"

#include <QStringList>

namespace about {

QFont programFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue") });
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace about
