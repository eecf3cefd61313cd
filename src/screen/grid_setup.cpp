#include "grid_setup.h"

#include "contrast.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace {

// The selection lies over a cell at this opacity, so that the alternating
// rows still show through it.
constexpr double SelectionOpacity = 96.0 / 255.0;

// Paints every cell in the colours cellColours gives it.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const CellColours colours = cellColours(option.palette, index, selected);
        cell.state.setFlag(QStyle::State_Selected, false);
        cell.backgroundBrush = colours.background;
        cell.palette.setColor(QPalette::Text, colours.text);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }
};

// Keeps a grid's columns filling its width: each column gets its fitted width,
// and room to spare is shared among them in proportion to those widths, so
// that a wide window shows wider columns rather than an empty area beside
// them. A grid too narrow for the fitted widths scrolls instead.
class ColumnSpread : public QObject {
public:
    explicit ColumnSpread(QTableView& grid)
        : QObject(&grid)
        , grid_(grid)
    {
        grid.viewport()->installEventFilter(this);
    }

    std::vector<int> fitted;
    std::vector<int> shares; // what spread() added to each fitted width

    void spread()
    {
        QHeaderView* titles = grid_.horizontalHeader();
        const int count = std::min(static_cast<int>(fitted.size()), titles->count());
        int total = 0;
        for (int c = 0; c < count; ++c)
            total += fitted[std::size_t(c)];
        const int room = grid_.viewport()->width();
        const int spare = total > 0 ? std::max(0, room - total) : 0;
        int given = 0;
        shares.assign(std::size_t(count), 0);
        for (int c = 0; c < count; ++c) {
            const int fit = fitted[std::size_t(c)];
            // The last column takes what rounding leaves, so the columns end
            // exactly at the grid's edge.
            const int share
                = c + 1 == count ? spare - given : static_cast<int>(qint64(spare) * fit / total);
            given += share;
            shares[std::size_t(c)] = share;
            if (titles->sectionSize(c) != fit + share)
                titles->resizeSection(c, fit + share);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == grid_.viewport())
            spread();
        return false;
    }

private:
    QTableView& grid_;
};

ColumnSpread* spreadOf(const QTableView& grid)
{
    for (QObject* child : grid.children())
        if (auto* spread = dynamic_cast<ColumnSpread*>(child))
            return spread;
    return nullptr;
}

} // namespace

QColor cellGround()
{
    return QApplication::palette().color(QPalette::Base);
}

CellColours cellColours(const QPalette& grid, const QModelIndex& index, bool selected)
{
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    CellColours colours { foreground.isValid() ? foreground.value<QBrush>().color()
                                               : grid.color(QPalette::Text),
        background.isValid() ? background.value<QBrush>().color() : cellGround() };
    if (selected)
        colours.background = readableBehind(colours.text,
            blended(colours.background, grid.color(QPalette::Highlight), SelectionOpacity));
    return colours;
}

void setUpGrid(
    QTableView& grid, QAbstractItemModel& model, std::span<const schedule::GridColumn> columns)
{
    grid.setModel(&model);
    grid.setItemDelegate(new GridCellDelegate(&grid));
    grid.setWordWrap(false);
    grid.setCornerButtonEnabled(false);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid.setTabKeyNavigation(false);

    // The area below the last row keeps the palette's base colour, as the
    // cells without a colour of their own do.
    grid.setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192, 192, 192); }"));

    const int rowHeight = twipsToPixels(schedule::GridRowHeightTwips);
    grid.verticalHeader()->setVisible(false);
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);

    QHeaderView* titles = grid.horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setStretchLastSection(false);
    titles->setMinimumSectionSize(1);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setFixedHeight(rowHeight);
    new ColumnSpread(grid);
    fitColumns(grid, columns);
}

void fitColumns(const QTableView& grid, std::span<const schedule::GridColumn> columns)
{
    const QAbstractItemModel* model = grid.model();
    QHeaderView* titles = grid.horizontalHeader();
    const int gridLine = grid.showGrid() ? 1 : 0;
    const int rows = model->rowCount();
    std::vector<int> fitted(columns.size());
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        // The rows that hold the column's widest texts, as the model knows
        // them from its values; every row where it does not say. The cell's
        // own size hint measures them exactly as the grid draws them.
        const QVariant widest = model->headerData(c, Qt::Horizontal, WidestRowsRole);
        int cells = 0;
        const auto measure = [&](int row) {
            cells = std::max(cells, grid.sizeHintForIndex(model->index(row, c)).width() + gridLine);
        };
        if (widest.isValid()) {
            for (const QVariant& row : widest.toList())
                measure(row.toInt());
        } else {
            for (int row = 0; row < rows; ++row)
                measure(row);
        }
        fitted[std::size_t(c)]
            = std::max({ twipsToPixels(columns[c].widthTwips), titles->sectionSizeHint(c), cells });
    }
    if (ColumnSpread* spread = spreadOf(grid)) {
        spread->fitted = std::move(fitted);
        spread->spread();
    } else {
        for (int c = 0; c < static_cast<int>(fitted.size()); ++c)
            titles->resizeSection(c, fitted[std::size_t(c)]);
    }
}

int fittedColumnWidth(const QTableView& grid, int column)
{
    // A column the user has dragged wider or narrower keeps their width.
    const int shown = grid.horizontalHeader()->sectionSize(column);
    const ColumnSpread* spread = spreadOf(grid);
    if (!spread || column < 0 || column >= static_cast<int>(spread->fitted.size())
        || column >= static_cast<int>(spread->shares.size()))
        return shown;
    const auto c = std::size_t(column);
    return shown == spread->fitted[c] + spread->shares[c] ? spread->fitted[c] : shown;
}
