#include "logo_picture.h"

#include <QSvgWidget>

namespace about {

QWidget* createLogoPicture(QWidget* parent, const char* objectName)
{
    auto* picture = new QSvgWidget(QStringLiteral(":/logo-tall.svg"), parent);
    picture->setObjectName(QLatin1String(objectName));
    picture->setFocusPolicy(Qt::NoFocus);
    // A click on the picture is the picture's own: it must not reach the
    // frame behind it, where a click means something.
    picture->setAttribute(Qt::WA_NoMousePropagation);
    return picture;
}

} // namespace about
