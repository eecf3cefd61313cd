#include "print_font.h"

#include "screen/twips.h"

#include <QWidget>

namespace print {

namespace {

// Hinting is off: it would fit the glyphs to a pixel grid the printer lacks.
// Every property counts as set: a painter takes a property the font leaves
// unset from the printer's own default font, so a cell's bold, which names
// only its weight, would print in the default family and not measure as drawn.
QFont inTwips(const QFont& screenFont, const QWidget& widget)
{
    const qreal pixels = screenFont.pixelSize() > 0
        ? screenFont.pixelSize()
        : screenFont.pointSizeF() * widget.logicalDpiY() / 72.0;
    QFont font(screenFont);
    font.setPixelSize(qMax(1, qRound(pixels * qreal(TwipsPerPixel))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

PrintFont::PrintFont(const QFont& screenFont, const QWidget& widget)
    : font_(inTwips(screenFont, widget))
    , widths_(font_)
{
}

} // namespace print
