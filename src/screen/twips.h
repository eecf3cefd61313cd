#pragma once

// Windows, grids and the printed page are all measured in twips (1/1440 inch),
// 15 to a screen pixel at 96 dpi; Qt's high-DPI scaling takes care of other
// screens. This is the one place that says so.

#include <QRect>

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}
