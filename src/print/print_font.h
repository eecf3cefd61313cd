#pragma once

// A widget's font as printed in twips, with a fast measure of text width.

#include "edge/text_measure.h"

#include <QFont>

class QWidget;

namespace print {

class PrintFont {
public:
    // screenFont at the size it has on widget's screen, each screen pixel
    // counted as 15 twips, so printed text keeps its size beside the cells.
    PrintFont(const QFont& screenFont, const QWidget& widget);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return widths_.metrics(); }
    const edge::TextWidths& widths() const { return widths_; }

    // The width of a single line of text in twips (see edge::TextWidths).
    qreal width(const QString& text) const { return widths_(text); }

private:
    QFont font_;
    edge::TextWidths widths_;
};

} // namespace print
