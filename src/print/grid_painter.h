#pragma once

// Draws a QTableView's grid onto a QPainter whose units are twips, the way
// the grid looks on screen: its fonts, the model's texts, colours and
// alignment, light grey grid lines, and the title row (the horizontal header)
// in button colours. Everything is drawn as vector shapes and text, and only
// the rows asked for are painted, so a page costs only its own band of rows.
//
// Rows are counted as the grid shows them: row 0 is the title row when the
// view shows its horizontal header, and the model's rows follow it. Screen
// pixels become 15 twips each, so the printed grid keeps its on-screen size.
//
// Nothing is lost on paper: each column is as wide as on screen, or as its
// widest cell or the longest word of its title when that is wider, so no
// figure is ever cut short; a title too long for its column wraps between
// words, and the title row grows a line for each line added.

#include "print_font.h"

#include <QColor>
#include <QPalette>
#include <QStringList>

#include <utility>
#include <vector>

class QPainter;
class QPointF;
class QTableView;

namespace print {

class GridPainter {
public:
    // The view must outlive the painter and keep its rows and columns
    // unchanged while it is in use.
    explicit GridPainter(const QTableView& view);

    int rowCount() const;
    int titleRowCount() const { return titleRows_; }
    int rowHeight(int row) const; // twips
    std::vector<int> rowHeights(int firstRow) const; // twips, from firstRow to the last row
    int width() const { return width_; } // twips

    // Paints rows [firstRow, firstRow + rowCount) with the top-left corner of
    // firstRow at topLeft (twips).
    void paintRows(QPainter& painter, const QPointF& topLeft, int firstRow, int rowCount) const;

private:
    struct Column {
        int logicalIndex;
        int left; // twips from the grid's left edge
        int width; // twips
        QString title;
        QStringList titleLines; // the title as wrapped to the column's width
        Qt::Alignment titleAlignment;
    };
    struct TextStyle {
        PrintFont font;
        qreal margin; // twips kept free left and right of the text
    };

    void fitColumnsToCells();
    void wrapTitles();
    void paintTitleRow(QPainter& painter, const QRectF& rowRect) const;
    void paintModelRow(QPainter& painter, const QRectF& rowRect, int modelRow) const;
    void paintGridLines(
        QPainter& painter, const QPointF& topLeft, int firstRow, int rowCount) const;
    void paintText(QPainter& painter, const QRectF& cell, const QStringList& lines,
        Qt::Alignment alignment, const TextStyle& style) const;
    const TextStyle& cellStyle(const QFont& screenFont) const;

    const QTableView& view_;
    int titleRows_ = 0;
    int titleHeight_ = 0;
    int width_ = 0;
    std::vector<Column> columns_;
    QPalette palette_;
    QBrush cellGround_;
    TextStyle cellText_;
    TextStyle titleText_;
    // Cells with a font of their own, which the model may give a few cells.
    mutable std::vector<std::pair<QFont, TextStyle>> ownFonts_;
};

} // namespace print
