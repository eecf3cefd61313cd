#include "grid_setup.h"

#include "contrast.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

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

    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    grid.setPalette(palette);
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
    fitColumns(grid, columns);
}

void fitColumns(const QTableView& grid, std::span<const schedule::GridColumn> columns)
{
    const QAbstractItemModel* model = grid.model();
    QHeaderView* titles = grid.horizontalHeader();
    const int gridLine = grid.showGrid() ? 1 : 0;
    const int rows = model->rowCount();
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
        const int width
            = std::max({ twipsToPixels(columns[c].widthTwips), titles->sectionSizeHint(c), cells });
        if (titles->sectionSize(c) != width)
            titles->resizeSection(c, width);
    }
}
