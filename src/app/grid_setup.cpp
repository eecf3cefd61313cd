#include "grid_setup.h"

#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <QTableView>
#include <algorithm>

namespace {

// The view's base colour is the grey behind the last row; cells that bring no
// colour of their own are painted in the system's window colour.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        if (!index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(option.rect, QApplication::palette().color(QPalette::Base));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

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
    const QFontMetrics metrics(grid.font());
    // What a cell needs beside its text: the item's text margin on either
    // side, and the grid line.
    const int textMargin
        = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int chrome = 2 * textMargin + (grid.showGrid() ? 1 : 0);
    const int rows = model->rowCount();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        int widest = 0;
        for (int r = 0; r < rows; ++r)
            widest
                = std::max(widest, metrics.horizontalAdvance(model->index(r, c).data().toString()));
        const int width = std::max({ twipsToPixels(columns[c].widthTwips),
            titles->sectionSizeHint(c), rows > 0 ? widest + chrome : 0 });
        if (titles->sectionSize(c) != width)
            titles->resizeSection(c, width);
    }
}
