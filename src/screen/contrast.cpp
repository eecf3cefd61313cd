#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

constexpr double NormalText = 4.5;

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blended(const QColor& under, const QColor& over, double amount)
{
    const QColor a = under.toRgb();
    const QColor b = over.toRgb();
    const auto mix = [amount](float x, float y) { return x + (y - x) * float(amount); };
    return QColor::fromRgbF(
        mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

QColor readableBehind(const QColor& text, const QColor& background)
{
    if (contrastRatio(text, background) >= NormalText)
        return background;
    // Toward black or white, whichever lies further from the text: mid-grey
    // text reaches 4.5:1 only on black, and every text reaches it on one of
    // the two.
    const double lt = relativeLuminance(text);
    const QColor end
        = (lt + 0.05) / 0.05 > 1.05 / (lt + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
    // The least shift that reads, by halving: twenty halvings come within a
    // millionth of it.
    double readable = 1;
    double unreadable = 0;
    for (int step = 0; step < 20; ++step) {
        const double middle = (readable + unreadable) / 2;
        if (contrastRatio(text, blended(background, end, middle)) >= NormalText)
            readable = middle;
        else
            unreadable = middle;
    }
    return blended(background, end, readable);
}
