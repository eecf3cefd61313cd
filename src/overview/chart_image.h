#pragma once

// Saves what a widget shows (the overview's charts) as a PNG or SVG image,
// written safely: the file is whole or not there at all.

#include <QString>

#include <optional>

class QWidget;

namespace overview {

enum class ImageFormat { Png, Svg };

// SVG for a name ending in .svg, whatever its case; PNG otherwise.
ImageFormat imageFormatFor(const QString& path);

// The name with ".png" added when it has no suffix.
QString withImageSuffix(const QString& path);

// nullopt when the image was written; otherwise the reason, and an earlier
// file of that name is left as it was.
std::optional<QString> saveWidgetImage(QWidget& widget, const QString& path);

} // namespace overview
