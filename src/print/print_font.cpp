#include "print_font.h"

#include "screen/twips.h"

#include <QString>
#include <QWidget>

namespace print {

namespace {

// Hinting is off: it would fit the glyphs to a pixel grid the printer lacks.
QFont inTwips(const QFont& screenFont, const QWidget& widget)
{
    const qreal pixels = screenFont.pixelSize() > 0
        ? screenFont.pixelSize()
        : screenFont.pointSizeF() * widget.logicalDpiY() / 72.0;
    QFont font(screenFont);
    font.setPixelSize(qMax(1, qRound(pixels * qreal(TwipsPerPixel))));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

PrintFont::PrintFont(const QFont& screenFont, const QWidget& widget)
    : font_(inTwips(screenFont, widget))
    , metrics_(font_)
{
    for (int c = 0; c < 256; ++c)
        latin1Advances_[c] = metrics_.horizontalAdvance(QChar(c));
}

qreal PrintFont::width(const QString& text) const
{
    qreal width = 0;
    for (const QChar c : text) {
        if (c.unicode() <= 0xff) {
            width += latin1Advances_[c.unicode()];
            continue;
        }
        if (c.isSurrogate())
            return metrics_.horizontalAdvance(text);
        auto it = otherAdvances_.constFind(c.unicode());
        if (it == otherAdvances_.cend())
            it = otherAdvances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
        width += *it;
    }
    return width;
}

} // namespace print
