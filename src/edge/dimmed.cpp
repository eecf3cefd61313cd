#include "dimmed.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace {

// Faded far enough to notice at a glance, not so far that the figures cannot
// be read while the user compares them with the new ones.
constexpr double DimmedOpacity = 0.4;

} // namespace

void setDimmed(QWidget& widget, bool dimmed)
{
    if (dimmed == isDimmed(widget))
        return;
    if (dimmed) {
        auto* effect = new QGraphicsOpacityEffect(&widget);
        effect->setOpacity(DimmedOpacity);
        widget.setGraphicsEffect(effect);
    } else {
        widget.setGraphicsEffect(nullptr);
    }
}

bool isDimmed(const QWidget& widget)
{
    return qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect()) != nullptr;
}
