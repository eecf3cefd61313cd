#pragma once

// The printed schedule: page after page of the logo, the loan summary, the
// schedule's title row and the rows that fit below it.

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QPrinter;
class QSvgRenderer;
class QTableView;

namespace print {

// The layout's whole sheet in twips, turned as it prints.
QSizeF sheetTwips(const QPageLayout& layout);
// The room to keep free at each edge of the sheet, in twips: the margins the
// user set for the printer, or the printer's own least margins where those
// are wider.
QMarginsF marginsTwips(const QPrinter& printer);

// Prints fgPrint to the printer, titleRows title rows repeated at the top of
// every page (row 0 is the view's title row, see GridPainter), under `logo`
// and the summary grid `header`, with "Page n of m" and the date below the
// last row. The pages are laid out on the whole sheet, not just its
// printable area, and cut only between rows; the last page ends with the last
// row. Of these pages, those the printer's print range asks for are printed,
// numbered as in the whole document; the current page is the one holding
// fgPrint's current row. fgPrint is first scrolled back to its first row.
// Returns true when the document was ended normally (also when the range
// holds no page, and nothing is printed); false when the printer could not be
// opened, painting failed or the page is too short for a single row under the
// titles, in which case the document is aborted. payoffLine, when not empty,
// is printed whole under the summary on every page; closingLine, when not
// empty, under the last row of the last page.
bool FlexGridPrint(QPrinter& printer, QTableView& fgPrint, QTableView& header, QSvgRenderer& logo,
    QPageLayout::Orientation orientation, int titleRows, const QString& payoffLine = {},
    const QString& closingLine = {});

} // namespace print
