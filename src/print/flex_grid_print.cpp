#include "flex_grid_print.h"

#include "page_selection.h"
#include "schedule_pages.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTableView>

namespace print {

namespace {

constexpr qreal TwipsPerInch = 1440;
constexpr qreal TwipsPerPoint = 20;
constexpr int LogoMaxDpi = 300;

// The logo is drawn once per document into an image at the printer's
// resolution (300 dpi at most, the usual for printed artwork) that every page
// shows again: a PDF keeps one copy of it, where drawing the SVG on every page
// would repeat its lettering as glyph outlines, some 30 KB and 10 ms a page.
// The logo is printed as it is, on white. A pixmap, not an image: the print
// preview records each page as a picture, which keeps a pixmap by reference
// but copies an image into every page (some 5 ms a page).
QPixmap logoPicture(QSvgRenderer& svg, int printerDpi)
{
    const qreal dotsPerTwip = qMin(printerDpi, LogoMaxDpi) / TwipsPerInch;
    QImage image(qCeil(PageLayout::LogoWidth * dotsPerTwip),
        qCeil(PageLayout::LogoHeight * dotsPerTwip), QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return QPixmap::fromImage(std::move(image));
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

QSizeF sheetTwips(const QPageLayout& layout)
{
    const QSizeF inches = layout.fullRect(QPageLayout::Inch).size();
    return QSizeF(
        std::floor(inches.width() * TwipsPerInch), std::floor(inches.height() * TwipsPerInch));
}

QMarginsF marginsTwips(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF chosen = layout.margins();
    const QMarginsF least = layout.minimumMargins();
    return QMarginsF(qMax(chosen.left(), least.left()), qMax(chosen.top(), least.top()),
               qMax(chosen.right(), least.right()), qMax(chosen.bottom(), least.bottom()))
        * TwipsPerPoint;
}

bool FlexGridPrint(QPrinter& printer, QTableView& fgPrint, QTableView& header, QSvgRenderer& logo,
    QPageLayout::Orientation orientation, int titleRows, const QString& payoffLine,
    const QString& closingLine)
{
    fgPrint.scrollToTop();

    printer.setFullPage(true);
    printer.setPageOrientation(orientation);

    // Every page is laid out before the first is begun: a page too short for
    // one row then fails before anything reaches the printer.
    const SchedulePages pages(fgPrint, header, titleRows, sheetTwips(printer.pageLayout()),
        marginsTwips(printer), QDate::currentDate(), payoffLine, closingLine);
    if (!pages.isValid())
        return false;
    const std::vector<int> chosen = pagesToPrint(pages.pageCount(), printer.printRange(),
        printer.pageRanges(), pages.pageOfModelRow(fgPrint.currentIndex().row()));
    if (chosen.empty())
        return true;

    if (!logo.isValid())
        return false;
    const QPixmap logoPixmap = logoPicture(logo, printer.resolution());

    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return abandon(printer, painter);
    const qreal scale = printer.resolution() / TwipsPerInch;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::LosslessImageRendering); // flat artwork: no JPEG blur

    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return abandon(printer, painter);
        pages.paint(painter, chosen[i], logoPixmap);
        if (printerFailed(printer))
            return abandon(printer, painter);
    }

    if (!painter.end() || printerFailed(printer))
        return false;
    return true;
}

} // namespace print
