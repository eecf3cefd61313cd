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

QColor readableBehind(const QColor& text, const QColor& background)
{
    const bool lightText = relativeLuminance(text) > 0.5;
    QColor shade = background.toRgb();
    // Twenty steps reach black or white from any colour.
    for (int step = 0; step < 20 && contrastRatio(text, shade) < NormalText; ++step) {
        if (lightText)
            shade = QColor::fromRgbF(
                shade.redF() * 0.9f, shade.greenF() * 0.9f, shade.blueF() * 0.9f);
        else
            shade = QColor::fromRgbF(shade.redF() + (1 - shade.redF()) * 0.15f,
                shade.greenF() + (1 - shade.greenF()) * 0.15f,
                shade.blueF() + (1 - shade.blueF()) * 0.15f);
    }
    return shade;
}
