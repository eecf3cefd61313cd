#include "grid_painter.h"

#include "screen/grid_setup.h"
#include "screen/twips.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTableView>

#include <algorithm>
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
    , cellGround_(cellGround())
    , cellText_ { PrintFont(view.font(), view), 0 }
    , titleText_ { PrintFont(view.horizontalHeader()->font(), *view.horizontalHeader()), 0 }
{
    const QHeaderView& header = *view.horizontalHeader();
    if (header.isVisibleTo(&view)) {
        titleRows_ = 1;
        titleHeight_ = toTwips(titleRowPixels(header));
    }
    const QAbstractItemModel* model = view.model();
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical))
            continue;
        // The width the column needs, not the share of a wide window it shows.
        Column column { logical, 0, toTwips(fittedColumnWidth(view, logical)), {}, {},
            header.defaultAlignment() };
        if (model) {
            column.title = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
            column.titleAlignment
                = alignmentOf(model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole),
                    header.defaultAlignment());
        }
        columns_.push_back(std::move(column));
    }

    cellText_.margin
        = toTwips(view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    titleText_.margin
        = toTwips(view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header));

    fitColumnsToCells();
    wrapTitles();
}

// Every cell of the model is measured, also those never scrolled into view:
// a figure far down the schedule may be the widest.
void GridPainter::fitColumnsToCells()
{
    const qreal cellPadding = 2 * cellText_.margin + PixelTwips;
    const qreal titlePadding = 2 * titleText_.margin + PixelTwips;
    std::vector<qreal> widest(columns_.size(), 0);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        for (const QString& word : columns_[c].title.split(u' ', Qt::SkipEmptyParts))
            widest[c] = qMax(widest[c], titleText_.font.width(word) + titlePadding);
    }

    if (const QAbstractItemModel* model = view_.model()) {
        const int rows = model->rowCount(view_.rootIndex());
        for (int row = 0; row < rows; ++row) {
            if (view_.isRowHidden(row))
                continue;
            for (std::size_t c = 0; c < columns_.size(); ++c) {
                const QModelIndex index
                    = model->index(row, columns_[c].logicalIndex, view_.rootIndex());
                std::array<QModelRoleData, 2> roles { QModelRoleData(Qt::DisplayRole),
                    QModelRoleData(Qt::FontRole) };
                model->multiData(index, roles);
                const QString text = roles[0].data().toString();
                if (text.isEmpty())
                    continue;
                const QVariant& font = roles[1].data();
                const TextStyle& style
                    = font.isValid() ? cellStyle(qvariant_cast<QFont>(font)) : cellText_;
                widest[c] = qMax(widest[c], style.font.width(text) + cellPadding);
            }
        }
    }

    width_ = 0;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        Column& column = columns_[c];
        column.width = qMax(column.width, qCeil(widest[c]));
        column.left = width_;
        width_ += column.width;
    }
}

// Breaks each title between words where it is wider than its column; the
// title row is as tall as the title of the most lines.
void GridPainter::wrapTitles()
{
    const qreal titlePadding = 2 * titleText_.margin + PixelTwips;
    int mostLines = 1;
    for (Column& column : columns_) {
        const qreal room = column.width - titlePadding;
        column.titleLines = edge::wrappedWords(column.title, titleText_.font.widths(), room);
        mostLines = qMax(mostLines, static_cast<int>(column.titleLines.size()));
    }
    if (titleRows_ > 0)
        titleHeight_ += qCeil((mostLines - 1) * titleText_.font.metrics().lineSpacing());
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
    const QPalette& palette = view_.horizontalHeader()->palette();
    painter.fillRect(rowRect, palette.button());
    painter.setFont(titleText_.font.font());
    painter.setPen(palette.color(QPalette::ButtonText));
    for (const Column& column : columns_) {
        const QRectF cell(
            rowRect.left() + column.left, rowRect.top(), column.width, rowRect.height());
        paintText(painter, cell, column.titleLines, column.titleAlignment, titleText_);
    }
}

void GridPainter::paintModelRow(QPainter& painter, const QRectF& rowRect, int modelRow) const
{
    const QAbstractItemModel& model = *view_.model();
    using CellRoles = std::array<QModelRoleData, 5>;
    std::vector<CellRoles> cells(columns_.size(),
        CellRoles { QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::BackgroundRole),
            QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::TextAlignmentRole),
            QModelRoleData(Qt::FontRole) });
    std::vector<QBrush> backgrounds(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        model.multiData(
            model.index(modelRow, columns_[c].logicalIndex, view_.rootIndex()), cells[c]);
        const QVariant& background = cells[c][1].data();
        if (background.canConvert<QBrush>())
            backgrounds[c] = qvariant_cast<QBrush>(background);
    }

    // A row whose cells share one colour, as the schedule's rows do, is
    // filled once; a cell in the colour already under it is not filled again.
    // This keeps a long schedule's pages small and quick to write.
    const bool alternate = view_.alternatingRowColors() && modelRow % 2 == 1;
    QBrush ground = alternate ? palette_.alternateBase() : cellGround_;
    const bool oneColour = !backgrounds.empty()
        && std::all_of(backgrounds.begin(), backgrounds.end(),
            [&](const QBrush& brush) { return brush == backgrounds.front(); });
    if (oneColour && backgrounds.front().style() != Qt::NoBrush) {
        ground = backgrounds.front();
        painter.fillRect(rowRect, ground);
    } else if (alternate) {
        painter.fillRect(rowRect, ground);
    }

    const QColor textColor = palette_.color(QPalette::Text);
    QColor penColor = textColor;
    painter.setPen(penColor);
    painter.setFont(cellText_.font.font());

    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const Column& column = columns_[c];
        const QVariant& display = cells[c][0].data();
        const QVariant& foreground = cells[c][2].data();
        const QVariant& font = cells[c][4].data();

        const QRectF cell(
            rowRect.left() + column.left, rowRect.top(), column.width, rowRect.height());
        if (backgrounds[c].style() != Qt::NoBrush && backgrounds[c] != ground)
            painter.fillRect(cell, backgrounds[c]);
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
        const Qt::Alignment alignment = alignmentOf(cells[c][3].data(), CellAlignment);
        if (font.isValid()) {
            const TextStyle& own = cellStyle(qvariant_cast<QFont>(font));
            painter.setFont(own.font.font());
            paintText(painter, cell, { text }, alignment, own);
            painter.setFont(cellText_.font.font());
        } else {
            paintText(painter, cell, { text }, alignment, cellText_);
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
        // A cell's own font names what it changes (the payoff row its
        // weight); the grid's font gives the rest, as on screen.
        screenFont,
        TextStyle { PrintFont(screenFont.resolve(view_.font()), view_), cellText_.margin });
    return ownFonts_.back().second;
}

// Places the text by its measured width rather than through a layout engine:
// this keeps a long schedule fast to print. The columns are wide enough for
// every line, so nothing is elided.
void GridPainter::paintText(QPainter& painter, const QRectF& cell, const QStringList& lines,
    Qt::Alignment alignment, const TextStyle& style) const
{
    // The grid line takes the cell's last pixel on the right and at the bottom.
    const QRectF area(cell.left() + style.margin, cell.top(),
        cell.width() - 2 * style.margin - PixelTwips, cell.height() - PixelTwips);
    if (area.width() <= 0 || area.height() <= 0 || lines.isEmpty())
        return;

    const QFontMetricsF& metrics = style.font.metrics();
    const qreal blockHeight = (lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    qreal baseline = area.top() + (area.height() - blockHeight) / 2 + metrics.ascent();
    if (alignment & Qt::AlignTop)
        baseline = area.top() + metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = area.bottom() - blockHeight + metrics.ascent();

    for (const QString& line : lines) {
        const qreal advance = style.font.width(line);
        qreal x = area.left();
        if (alignment & Qt::AlignRight)
            x = area.right() - advance;
        else if (alignment & Qt::AlignHCenter)
            x = area.left() + (area.width() - advance) / 2;
        painter.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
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
