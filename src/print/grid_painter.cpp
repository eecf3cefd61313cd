#include "grid_painter.h"

#include "screen/twips.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTableView>

#include <array>

namespace print {

namespace {

constexpr qreal PixelTwips = TwipsPerPixel; // one screen pixel, the grid lines' width
const QColor GridLineColor(192, 192, 192);
constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

int toTwips(int pixels)
{
    return pixelsToTwips(pixels);
}

// The header's height as the view lays it out, also for a view never shown.
int titleRowPixels(const QHeaderView& header)
{
    const int hint = qMax(header.minimumHeight(), header.sizeHint().height());
    return qMin(hint, header.maximumHeight());
}

Qt::Alignment alignmentOf(const QVariant& value, Qt::Alignment fallback)
{
    return value.isValid() ? Qt::Alignment(value.toInt()) : fallback;
}

} // namespace

GridPainter::GridPainter(const QTableView& view)
    : view_(view)
    , palette_(view.palette())
    // Cells without a colour of their own show the system's window colour:
    // the view's own Base may be the grey behind the last row, which is
    // never printed.
    , cellGround_(QApplication::palette(&view).base())
    , cellText_ { PrintFont(view.font(), view), 0 }
    , titleText_ { PrintFont(view.horizontalHeader()->font(), *view.horizontalHeader()), 0 }
{
    const QHeaderView& header = *view.horizontalHeader();
    if (header.isVisibleTo(&view)) {
        titleRows_ = 1;
        titleHeight_ = toTwips(titleRowPixels(header));
    }
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical))
            continue;
        const int width = toTwips(header.sectionSize(logical));
        columns_.push_back({ logical, width_, width });
        width_ += width;
    }

    cellText_.margin
        = toTwips(view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    titleText_.margin
        = toTwips(view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header));
}

int GridPainter::rowCount() const
{
    const QAbstractItemModel* model = view_.model();
    return titleRows_ + (model ? model->rowCount(view_.rootIndex()) : 0);
}

int GridPainter::rowHeight(int row) const
{
    if (row < titleRows_)
        return titleHeight_;
    const int modelRow = row - titleRows_;
    if (view_.isRowHidden(modelRow))
        return 0;
    return toTwips(view_.verticalHeader()->sectionSize(modelRow));
}

std::vector<int> GridPainter::rowHeights(int firstRow) const
{
    std::vector<int> heights;
    const int count = rowCount();
    if (firstRow < count)
        heights.reserve(count - firstRow);
    for (int row = firstRow; row < count; ++row)
        heights.push_back(rowHeight(row));
    return heights;
}

void GridPainter::paintRows(
    QPainter& painter, const QPointF& topLeft, int firstRow, int rowCount) const
{
    painter.save();
    painter.setPen(Qt::NoPen);

    // One fill for the cells' usual background; only cells of another
    // colour are filled again, which keeps the pages small.
    qreal bandHeight = 0;
    for (int row = firstRow; row < firstRow + rowCount; ++row)
        bandHeight += rowHeight(row);
    painter.fillRect(QRectF(topLeft, QSizeF(width_, bandHeight)), cellGround_);

    qreal top = topLeft.y();
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        const int height = rowHeight(row);
        if (height > 0) {
            const QRectF rowRect(topLeft.x(), top, width_, height);
            if (row < titleRows_)
                paintTitleRow(painter, rowRect);
            else
                paintModelRow(painter, rowRect, row - titleRows_);
        }
        top += height;
    }

    if (view_.showGrid())
        paintGridLines(painter, topLeft, firstRow, rowCount);
    painter.restore();
}

void GridPainter::paintTitleRow(QPainter& painter, const QRectF& rowRect) const
{
    const QHeaderView& header = *view_.horizontalHeader();
    const QAbstractItemModel* model = view_.model();
    const QPalette& palette = header.palette();
    painter.fillRect(rowRect, palette.button());
    painter.setFont(titleText_.font.font());
    painter.setPen(palette.color(QPalette::ButtonText));
    for (const Column& column : columns_) {
        const QRectF cell(
            rowRect.left() + column.left, rowRect.top(), column.width, rowRect.height());
        const QString text = model
            ? model->headerData(column.logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString()
            : QString();
        const Qt::Alignment alignment = model
            ? alignmentOf(
                model->headerData(column.logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole),
                header.defaultAlignment())
            : header.defaultAlignment();
        paintText(painter, cell, text, alignment, titleText_);
    }
}

void GridPainter::paintModelRow(QPainter& painter, const QRectF& rowRect, int modelRow) const
{
    const QAbstractItemModel& model = *view_.model();
    const bool alternate = view_.alternatingRowColors() && modelRow % 2 == 1;
    if (alternate)
        painter.fillRect(rowRect, palette_.alternateBase());
    const QColor textColor = palette_.color(QPalette::Text);
    QColor penColor = textColor;
    painter.setPen(penColor);
    painter.setFont(cellText_.font.font());

    for (const Column& column : columns_) {
        const QModelIndex index = model.index(modelRow, column.logicalIndex, view_.rootIndex());
        std::array<QModelRoleData, 5> roles { QModelRoleData(Qt::DisplayRole),
            QModelRoleData(Qt::BackgroundRole), QModelRoleData(Qt::ForegroundRole),
            QModelRoleData(Qt::TextAlignmentRole), QModelRoleData(Qt::FontRole) };
        model.multiData(index, roles);
        const QVariant& display = roles[0].data();
        const QVariant& background = roles[1].data();
        const QVariant& foreground = roles[2].data();
        const QVariant& font = roles[4].data();

        const QRectF cell(
            rowRect.left() + column.left, rowRect.top(), column.width, rowRect.height());
        if (background.canConvert<QBrush>()) {
            const QBrush brush = qvariant_cast<QBrush>(background);
            if (brush.style() != Qt::NoBrush)
                painter.fillRect(cell, brush);
        }
        const QString text = display.toString();
        if (text.isEmpty())
            continue;
        // Setting the pen only when its colour changes keeps the page stream short.
        const QColor color = foreground.canConvert<QBrush>()
            ? qvariant_cast<QBrush>(foreground).color()
            : textColor;
        if (color != penColor) {
            penColor = color;
            painter.setPen(penColor);
        }
        const Qt::Alignment alignment = alignmentOf(roles[3].data(), CellAlignment);
        if (font.isValid()) {
            const TextStyle& own = cellStyle(qvariant_cast<QFont>(font));
            painter.setFont(own.font.font());
            paintText(painter, cell, text, alignment, own);
            painter.setFont(cellText_.font.font());
        } else {
            paintText(painter, cell, text, alignment, cellText_);
        }
    }
}

const GridPainter::TextStyle& GridPainter::cellStyle(const QFont& screenFont) const
{
    for (const auto& [font, style] : ownFonts_) {
        if (font == screenFont)
            return style;
    }
    ownFonts_.emplace_back(
        screenFont, TextStyle { PrintFont(screenFont, view_), cellText_.margin });
    return ownFonts_.back().second;
}

// Places the text by its measured width rather than through a layout engine:
// cells are single lines, and this keeps a long schedule fast to print. Text
// too wide for its cell is elided as the view elides it.
void GridPainter::paintText(QPainter& painter, const QRectF& cell, const QString& text,
    Qt::Alignment alignment, const TextStyle& style) const
{
    // The grid line takes the cell's last pixel on the right and at the bottom.
    const QRectF area(cell.left() + style.margin, cell.top(),
        cell.width() - 2 * style.margin - PixelTwips, cell.height() - PixelTwips);
    if (area.width() <= 0 || area.height() <= 0)
        return;

    const QFontMetricsF& metrics = style.font.metrics();
    QString shown = text;
    qreal advance = style.font.width(shown);
    if (advance > area.width()) {
        shown = metrics.elidedText(text, view_.textElideMode(), area.width());
        advance = metrics.horizontalAdvance(shown);
    }

    qreal x = area.left();
    if (alignment & Qt::AlignRight)
        x = area.right() - advance;
    else if (alignment & Qt::AlignHCenter)
        x = area.left() + (area.width() - advance) / 2;

    qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    if (alignment & Qt::AlignTop)
        baseline = area.top() + metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = area.bottom() - metrics.descent();

    painter.drawText(QPointF(x, baseline), shown);
}

// A line along the right and bottom edge of every cell, as the view draws
// them, and one along the grid's left edge; the title row also closes the
// grid at the top.
void GridPainter::paintGridLines(
    QPainter& painter, const QPointF& topLeft, int firstRow, int rowCount) const
{
    constexpr qreal half = PixelTwips / 2;
    qreal bandHeight = 0;
    QList<QLineF> lines;
    lines.reserve(rowCount + static_cast<int>(columns_.size()) + 2);
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        bandHeight += rowHeight(row);
        const qreal y = topLeft.y() + bandHeight - half;
        lines.append(QLineF(topLeft.x(), y, topLeft.x() + width_, y));
    }
    if (firstRow == 0)
        lines.append(
            QLineF(topLeft.x(), topLeft.y() + half, topLeft.x() + width_, topLeft.y() + half));
    lines.append(
        QLineF(topLeft.x() + half, topLeft.y(), topLeft.x() + half, topLeft.y() + bandHeight));
    for (const Column& column : columns_) {
        const qreal x = topLeft.x() + column.left + column.width - half;
        lines.append(QLineF(x, topLeft.y(), x, topLeft.y() + bandHeight));
    }

    painter.setPen(QPen(GridLineColor, PixelTwips, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines);
}

} // namespace print
