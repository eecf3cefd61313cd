#pragma once

// The printed schedule laid out on one sheet size: where the logo, the loan
// summary, the payoff line, the schedule's title row, each page's band of rows
// and the footer go, and how many pages that makes. Painting a page needs no printer: any
// QPainter whose units are twips will do, so a page can be looked at as an
// image.

#include "grid_painter.h"
#include "page_fitting.h"

#include <QDate>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QPixmap;
class QPainter;
class QTableView;

namespace print {

class SchedulePages {
public:
    // The views must outlive the pages and keep their rows and columns
    // unchanged while in use. titleRows of `schedule` (row 0 is its title
    // row, see GridPainter) are repeated at the top of every page. sheet is
    // the whole sheet in twips as it is printed (turned for landscape).
    // margins (twips) are the least room the printer or the user wants kept
    // free at each edge: where one is wider than the layout's own border
    // there, the layout moves in or shrinks to keep it. printed is the date
    // the footer shows, written as the schedule writes its dates. payoffLine
    // (the loan's payoff facts; none when empty) stands under the summary on
    // every page, wrapped at the schedule's width, and moves the schedule
    // down as far as it needs. closingLine (none when empty) stands under
    // the last row of the last page, above its footer.
    SchedulePages(const QTableView& schedule, const QTableView& summary, int titleRows,
        QSizeF sheet, const QMarginsF& margins, QDate printed, const QString& payoffLine = {},
        const QString& closingLine = {});

    // False when the sheet is too short to hold one row under the titles.
    bool isValid() const { return valid_; }
    int pageCount() const { return static_cast<int>(bands_.size()); }
    const std::vector<PageBand>& bands() const { return bands_; }

    // The page (0-based) that holds the view's model row, or -1.
    int pageOfModelRow(int modelRow) const;

    // How much the tables are shrunk to fit the sheet's width (1: not at all).
    double scheduleScale() const { return scheduleScale_; }
    double summaryScale() const { return summaryScale_; }
    // Where the schedule table's title row and band of rows land on `page`.
    QRectF scheduleRect(int page) const;
    // The payoff line as printed, one entry a printed line; empty without one.
    const QStringList& payoffLines() const { return payoffLines_; }
    const QString& closingLine() const { return closingLine_; }

    // Paints page `page` (0-based): painter's units are twips from the
    // sheet's top-left corner. logo is stretched into the logo rectangle.
    void paint(QPainter& painter, int page, const QPixmap& logo) const;

    static QString pageNumberText(int page, int pageCount);

private:
    qreal bandHeight(const PageBand& band) const; // twips on the page
    qreal closingRoom() const; // twips the closing line takes under the last row

    GridPainter schedule_;
    GridPainter summary_;
    int titleRows_ = 0;
    int titleHeight_ = 0; // twips of the grid, before scaling
    double scheduleScale_ = 1;
    double summaryScale_ = 1;
    QPointF shift_; // of the whole layout, to keep wide margins free
    QRectF logoRect_;
    qreal summaryTop_ = 0;
    qreal payoffTop_ = 0;
    QStringList payoffLines_;
    qreal tableTop_ = 0;
    QString printed_;
    QString closingLine_;
    PrintFont footerFont_; // also the payoff line's
    bool valid_ = false;
    std::vector<PageBand> bands_;
};

} // namespace print
