#include "chart_image.h"

#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace overview {

ImageFormat imageFormatFor(const QString& path)
{
    return QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0 ? ImageFormat::Svg
                                                                              : ImageFormat::Png;
}

QString withImageSuffix(const QString& path, const QString& selectedFilter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path
        + (selectedFilter.contains(u"svg", Qt::CaseInsensitive) ? QStringLiteral(".svg")
                                                                : QStringLiteral(".png"));
}

bool saveWidgetImage(QWidget& widget, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    if (imageFormatFor(path) == ImageFormat::Png) {
        if (!widget.grab().toImage().save(&file, "PNG"))
            return false; // QSaveFile drops what it wrote
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(widget.size());
        svg.setResolution(widget.logicalDpiX());
        svg.setViewBox(QRect(QPoint(), widget.size()));
        svg.setTitle(widget.windowTitle());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        // A chart view draws its scene as lines and text, which the SVG keeps
        // as such rather than as a picture of them.
        if (auto* view = qobject_cast<QGraphicsView*>(&widget))
            view->render(&painter, QRectF(), view->viewport()->rect());
        else
            widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!painter.end())
            return false;
    }
    return file.commit();
}

} // namespace overview
