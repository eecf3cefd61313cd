#pragma once

// Legibility of text colours: the contrast ratio of two colours as the web's
// accessibility guidelines define it (1:1 to 21:1), and a background that
// gives a text colour at least the 4.5:1 that normal text needs.

#include <QColor>

double contrastRatio(const QColor& a, const QColor& b);

// `over` laid on `under` at `amount` (0 is `under`, 1 is `over`).
QColor blended(const QColor& under, const QColor& over, double amount);

// `background`, shifted toward black or white by the least that gives `text`
// 4.5:1 on it; unchanged when it already does.
QColor readableBehind(const QColor& text, const QColor& background);
