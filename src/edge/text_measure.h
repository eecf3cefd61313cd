#pragma once

// Measuring and wrapping text without laying it out: the grids fit their
// columns and the printed pages place their text by these widths.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace edge {

// The width of a single line of text in the font's units, summed from the
// advances of its characters: the schedule's figures are digits,
// punctuation and a currency sign, which these fonts do not kern, and
// measuring them by shaping would cost as much as drawing them. Text with
// characters outside the Basic Multilingual Plane is measured by shaping.
class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    const QFontMetricsF& metrics() const { return metrics_; }
    qreal operator()(const QString& text) const;

private:
    QFontMetricsF metrics_;
    std::array<qreal, 256> latin1Advances_ {};
    // Advances of the other characters met so far (a euro or pound sign, a
    // locale's own digits or spaces).
    mutable QHash<char16_t, qreal> otherAdvances_;
};

// Breaks text between words into lines no wider than width where it can; a
// word wider than that stands whole on its own line. Nothing is cut off.
// Only plain spaces break: a locale's no-break space keeps a figure and its
// currency sign together.
QStringList wrappedWords(const QString& text, const TextWidths& widths, qreal width);

// The separator between the facts of a line such as the payoff line.
inline constexpr char16_t FactSeparator[] = u" \u00b7 ";

// As wrappedWords, but breaking at the FactSeparator between the text's
// facts where a fact fits on a line, so that no fact is split from its
// figure; the dot ends the broken line.
QStringList wrappedFacts(const QString& text, const TextWidths& widths, qreal width);

} // namespace edge
