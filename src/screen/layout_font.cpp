/*
 * Builds the layout face: a small sans-serif font at 8.25 points.
 */
#include "layout_font.h"

QFont layoutFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}
