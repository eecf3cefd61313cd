#pragma once

// A widget's font as printed in twips, with a fast measure of text width.

#include <QFont>
#include <QFontMetricsF>

#include <array>

class QString;
class QWidget;

namespace print {

class PrintFont {
public:
    // screenFont at the size it has on widget's screen, each screen pixel
    // counted as 15 twips, so printed text keeps its size beside the cells.
    PrintFont(const QFont& screenFont, const QWidget& widget);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }

    // The width of a single line of text in twips. Latin-1 text is summed
    // from a table of character advances: the schedule's figures are digits
    // and punctuation, which these fonts do not kern, and measuring them by
    // shaping would cost as much as drawing them.
    qreal width(const QString& text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    std::array<qreal, 256> latin1Advances_ {};
};

} // namespace print
