#pragma once

// A widget's font as printed in twips, with a fast measure of text width.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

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

    // The width of a single line of text in twips, summed from the advances
    // of its characters: the schedule's figures are digits, punctuation and
    // a currency sign, which these fonts do not kern, and measuring them by
    // shaping would cost as much as drawing them. Text with characters
    // outside the Basic Multilingual Plane is measured by shaping.
    qreal width(const QString& text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    std::array<qreal, 256> latin1Advances_ {};
    // Advances of the other characters met so far (a euro or pound sign, a
    // locale's own digits or spaces).
    mutable QHash<char16_t, qreal> otherAdvances_;
};

} // namespace print
