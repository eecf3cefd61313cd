/*
 * Turns a widget into image bytes and writes them to a file. The path's suffix picks PNG or SVG,
 * and the image is drawn into an in-memory buffer first. The buffer is passed to
 * edge::writeWholeFile only after drawing succeeds, so a drawing failure returns its message
 * before the file is touched, and the write's own result is returned as it comes.
 */
#include "chart_image.h"

#include "edge/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace overview {

ImageFormat imageFormatFor(const QString& path)
{
    // Only the last suffix counts, and case is ignored: "chart.SVG" gives Svg, while
    // "chart.svg.png" and a name with no suffix give Png.
    return QFileInfo(path).suffix().compare(u"svg", Qt::CaseInsensitive) == 0 ? ImageFormat::Svg
                                                                              : ImageFormat::Png;
}

QString withImageSuffix(const QString& path)
{
    // An empty path stays empty, so a cancelled dialog still reads as cancelled. "Balance" becomes
    // "Balance.png", while "Balance.jpg" is kept as it is and later saved as PNG bytes.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".png");
}

std::optional<QString> saveWidgetImage(QWidget& widget, const QString& path)
{
    const QString failed = QCoreApplication::translate("overview", "The image could not be drawn.");
    QBuffer image;
    image.open(QIODevice::WriteOnly);
    if (imageFormatFor(path) == ImageFormat::Png) {
        // grab() paints the widget into a pixmap at screen resolution; a failed encode returns
        // here, before anything is written.
        if (!widget.grab().toImage().save(&image, "PNG"))
            return failed;
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&image);
        svg.setSize(widget.size());
        svg.setResolution(widget.logicalDpiX());
        svg.setViewBox(QRect(QPoint(), widget.size()));
        svg.setTitle(widget.windowTitle());
        QPainter painter;
        if (!painter.begin(&svg))
            return failed;
        // A chart view draws its scene as lines and text, which the SVG keeps
        // as such rather than as a picture of them.
        if (auto* view = qobject_cast<QGraphicsView*>(&widget))
            view->render(&painter, QRectF(), view->viewport()->rect());
        else
            widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!painter.end())
            return failed;
    }
    return edge::writeWholeFile(path, image.data());
}

} // namespace overview
