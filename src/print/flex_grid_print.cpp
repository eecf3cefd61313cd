#include "flex_grid_print.h"

#include "grid_painter.h"
#include "page_fitting.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTableView>

namespace print {

namespace {

constexpr qreal TwipsPerInch = 1440;
constexpr int LogoMaxDpi = 300;

// The logo is drawn once per document into an image at the printer's
// resolution (300 dpi at most, the usual for printed artwork) that every page
// shows again: a PDF keeps one copy of it, where drawing the SVG on every page
// would repeat its lettering as glyph outlines, some 30 KB and 10 ms a page.
// The logo is printed as it is, on white.
QImage logoPicture(QSvgRenderer& svg, int printerDpi)
{
    const qreal dotsPerTwip = qMin(printerDpi, LogoMaxDpi) / TwipsPerInch;
    QImage image(qCeil(PageLayout::LogoWidth * dotsPerTwip),
        qCeil(PageLayout::LogoHeight * dotsPerTwip), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// Gives up on a document already begun. Printers that cannot abort still get
// the document ended, so that the painter is released.
bool abandon(QPrinter& printer, QPainter& painter)
{
    printer.abort();
    if (painter.isActive())
        painter.end();
    return false;
}

bool printerFailed(const QPrinter& printer)
{
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

} // namespace

bool FlexGridPrint(QPrinter& printer, QTableView& fgPrint, QTableView& header, QSvgRenderer& logo,
    QPageLayout::Orientation orientation, int titleRows)
{
    fgPrint.scrollToTop();

    printer.setFullPage(true);
    printer.setPageOrientation(orientation);
    const int pageHeight
        = qFloor(printer.pageLayout().fullRect(QPageLayout::Inch).height() * TwipsPerInch);

    const GridPainter grid(fgPrint);
    const GridPainter summary(header);
    const int repeatedRows = qBound(0, titleRows, grid.rowCount());
    int titleHeight = 0;
    for (int row = 0; row < repeatedRows; ++row)
        titleHeight += grid.rowHeight(row);

    // Fitting every page before the first is begun: a page too short for one
    // row then fails before anything reaches the printer.
    const std::vector<int> bodyHeights = grid.rowHeights(repeatedRows);
    std::optional<std::vector<PageBand>> pages = fitPages(bodyHeights, titleHeight, pageHeight);
    if (!pages)
        return false;
    if (pages->empty())
        pages->push_back({ 0, 0, 0 }); // a grid of titles only still gets its page

    if (!logo.isValid())
        return false;
    const QImage logoImage = logoPicture(logo, printer.resolution());
    const QRectF logoRect(
        PageLayout::LogoLeft, PageLayout::LogoTop, PageLayout::LogoWidth, PageLayout::LogoHeight);

    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return abandon(printer, painter);
    const qreal scale = printer.resolution() / TwipsPerInch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::LosslessImageRendering); // flat artwork: no JPEG blur

    for (std::size_t page = 0; page < pages->size(); ++page) {
        const PageBand& band = (*pages)[page];
        if (page > 0 && !printer.newPage())
            return abandon(printer, painter);

        painter.drawImage(logoRect, logoImage);

        // The summary shows no more of itself than the title row and the
        // page's rows are tall, which with one row on the page is all of it.
        const QPointF summaryTopLeft(PageLayout::LeftBorder, PageLayout::SummaryTop + titleHeight);
        painter.save();
        painter.setClipRect(
            QRectF(summaryTopLeft, QSizeF(summary.width(), titleHeight + band.height)));
        summary.paintRows(painter, summaryTopLeft, 0, summary.rowCount());
        painter.restore();

        if (repeatedRows > 0)
            grid.paintRows(
                painter, QPointF(PageLayout::LeftBorder, PageLayout::TopBorder), 0, repeatedRows);
        if (band.rowCount > 0)
            grid.paintRows(painter,
                QPointF(PageLayout::LeftBorder, PageLayout::TopBorder + titleHeight),
                repeatedRows + band.firstRow, band.rowCount);

        if (printerFailed(printer))
            return abandon(printer, painter);
    }

    if (!painter.end() || printerFailed(printer))
        return false;
    return true;
}

} // namespace print
