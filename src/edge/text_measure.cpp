/*
 * Measures text width from cached advances, one per character. The constructor fills the 256
 * Latin-1 advances, and each other character is measured once when first met, then kept in a
 * mutable hash. Any surrogate sends the whole string to shaping. The wrapping functions use this
 * width to fill lines greedily.
 */
#include "text_measure.h"

namespace edge {

TextWidths::TextWidths(const QFont& font)
    : metrics_(font)
{
    for (int c = 0; c < 256; ++c)
        latin1Advances_[c] = metrics_.horizontalAdvance(QChar(c));
}

qreal TextWidths::operator()(const QString& text) const
{
    qreal width = 0;
    for (const QChar c : text) {
        if (c.unicode() <= 0xff) {
            width += latin1Advances_[c.unicode()];
            continue;
        }
        // A surrogate half has no advance of its own, so the whole text is measured by shaping
        // instead.
        if (c.isSurrogate())
            return metrics_.horizontalAdvance(text);
        auto it = otherAdvances_.constFind(c.unicode());
        if (it == otherAdvances_.cend())
            it = otherAdvances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
        width += *it;
    }
    return width;
}

QStringList wrappedWords(const QString& text, const TextWidths& widths, qreal width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // A word moves down only when the line already holds something, so an overlong word still
        // lands on a line of its own.
        if (!line.isEmpty() && widths(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QStringList wrappedFacts(const QString& text, const TextWidths& widths, qreal width)
{
    const QString separator = QString::fromUtf16(FactSeparator);
    const QString lineEnd = separator.trimmed().prepend(u' ');
    QStringList facts;
    QString line;
    for (const QString& fact : text.split(separator)) {
        const QString longer = line.isEmpty() ? fact : line + separator + fact;
        // Room is kept for the dot that would end the line.
        if (line.isEmpty() || widths(longer + lineEnd) <= width) {
            line = longer;
        } else {
            facts << line + lineEnd;
            line = fact;
        }
    }
    // The last group is kept even when it is empty. Each group is then wrapped by words, so a fact
    // wider than the line still breaks between its words.
    facts << line;
    QStringList lines;
    for (const QString& fact : facts)
        lines << wrappedWords(fact, widths, width);
    return lines;
}

} // namespace edge
