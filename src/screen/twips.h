#pragma once

#include <QRect>

// The window is laid out in twips, 15 to a pixel at 96 dpi; Qt's high-DPI
// scaling takes care of other screens.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return { twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height) };
}
