#include "grid_setup.h"

#include "contrast.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <map>
#include <unordered_map>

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
        if (!index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(option.rect, QApplication::palette().color(QPalette::Base));
        if (!option.state.testFlag(QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem unselected(option);
        unselected.state.setFlag(QStyle::State_Selected, false);
        QStyledItemDelegate::paint(painter, unselected, index);
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlpha(96);
        painter->fillRect(option.rect, highlight);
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
    // Some desktop themes pair the selection's text with too light a
    // selection colour; the grid's current cell must still read.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::Highlight,
            readableBehind(palette.color(group, QPalette::HighlightedText),
                palette.color(group, QPalette::Highlight)));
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

namespace {

// The width of a text as the sum of its characters' advances: a few times
// faster than laying the text out, and off only by kerning, which a margin
// of two pixels covers when picking the widest texts.
class TextWidths {
public:
    explicit TextWidths(const QFont& font)
        : metrics_(font)
    {
    }

    qreal operator()(const QString& text)
    {
        qreal width = 0;
        for (QChar c : text) {
            auto [it, added] = advances_.try_emplace(c.unicode(), 0);
            if (added)
                it->second = metrics_.horizontalAdvance(c);
            width += it->second;
        }
        return width;
    }

private:
    QFontMetricsF metrics_;
    std::unordered_map<char16_t, qreal> advances_;
};

constexpr qreal KerningMargin = 2;

} // namespace

void fitColumns(const QTableView& grid, std::span<const schedule::GridColumn> columns)
{
    const QAbstractItemModel* model = grid.model();
    QHeaderView* titles = grid.horizontalHeader();
    TextWidths textWidth(grid.font());
    const int gridLine = grid.showGrid() ? 1 : 0;
    const int rows = model->rowCount();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        // The widest texts by their characters' advances, one row for each
        // width; the cell's own size hint then measures them exactly as the
        // grid draws them, margins included.
        std::map<qreal, int> widestRows;
        for (int r = 0; r < rows; ++r) {
            const qreal width = textWidth(model->index(r, c).data().toString());
            if (widestRows.empty() || width > widestRows.rbegin()->first - KerningMargin) {
                widestRows.emplace(width, r);
                while (widestRows.begin()->first < widestRows.rbegin()->first - KerningMargin)
                    widestRows.erase(widestRows.begin());
            }
        }
        int cells = 0;
        for (const auto& [width, row] : widestRows)
            cells = std::max(cells, grid.sizeHintForIndex(model->index(row, c)).width() + gridLine);
        const int width
            = std::max({ twipsToPixels(columns[c].widthTwips), titles->sectionSizeHint(c), cells });
        if (titles->sectionSize(c) != width)
            titles->resizeSection(c, width);
    }
}
