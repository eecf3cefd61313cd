/*
 * setUpGrid puts a model into a table view and fixes how it looks and behaves: one row selectable
 * at a time, no editing, rows of one fixed height, and columns of the widths that the given
 * columns name. It also sets a grey base colour behind the view. The delegate, which the view
 * owns, then paints every cell that brings no colour of its own in the application's base colour,
 * so the grey shows only below the last row. Heights and widths come through twipsToPixels.
 */
#include "grid_setup.h"

#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The view's base colour is the grey behind the last row; cells that bring no
// colour of their own are painted in the system's window colour. Selected
// rows keep their own colour under a translucent highlight, so that the
// alternating rows still show through a selection.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        // Without this fill, a cell with no BackgroundRole would show the view's palette base,
        // which setUpGrid makes grey. The colour comes from the application palette, not from the
        // view's own.
        if (!index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(option.rect, QApplication::palette().color(QPalette::Base));
        if (!option.state.testFlag(QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The cell is painted as if it were not selected, so its own background and text colours
        // stay. The highlight is then laid over the whole cell rectangle.
        QStyleOptionViewItem unselected(option);
        unselected.state.setFlag(QStyle::State_Selected, false);
        QStyledItemDelegate::paint(painter, unselected, index);
        QColor highlight = option.palette.color(QPalette::Highlight);
        // Alpha runs from 0 to 255, so the highlight covers only part of the colour under it and
        // the alternating rows still show through.
        highlight.setAlpha(96);
        painter->fillRect(option.rect, highlight);
    }
};

} // namespace

void setUpGrid(
    QTableView& grid, QAbstractItemModel& model, std::span<const schedule::GridColumn> columns)
{
    grid.setModel(&model);
    // The grid is the delegate's parent, so the delegate is deleted with the grid.
    grid.setItemDelegate(new GridCellDelegate(&grid));
    grid.setWordWrap(false);
    grid.setCornerButtonEnabled(false);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    grid.setPalette(palette);
    grid.setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192, 192, 192); }"));

    // The same height serves both the rows and the header. The minimum section size is set as
    // well, so that the style's own minimum cannot push rows taller than this height.
    const int rowHeight = twipsToPixels(schedule::GridRowHeightTwips);
    grid.verticalHeader()->setVisible(false);
    grid.verticalHeader()->setMinimumSectionSize(rowHeight);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);

    QHeaderView* titles = grid.horizontalHeader();
    titles->setHighlightSections(false);
    titles->setSectionsClickable(false);
    titles->setStretchLastSection(false);
    // A minimum of 1 lets a column keep a width narrower than the style's default minimum section
    // size.
    titles->setMinimumSectionSize(1);
    titles->setDefaultAlignment(Qt::AlignCenter);
    titles->setFixedHeight(rowHeight);
    // Section c takes the width of columns[c]. The header has sections only once a model is set,
    // so this loop must come after setModel.
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        titles->resizeSection(c, twipsToPixels(columns[c].widthTwips));
}
