#pragma once

// The printed schedule: page after page of the logo, the loan summary, the
// schedule's title row and the rows that fit below it.

#include <QPageLayout>

class QPrinter;
class QSvgRenderer;
class QTableView;

namespace print {

// The page layout in twips (1/1440 inch), measured from the top-left corner
// of the sheet.
struct PageLayout {
    static constexpr int LeftBorder = 750;
    static constexpr int TopBorder = 3150; // top of the repeated title rows
    static constexpr int SummaryTop = 2000; // plus the title height
    static constexpr int LogoLeft = 1735;
    static constexpr int LogoTop = 750;
    static constexpr int LogoWidth = 8705;
    static constexpr int LogoHeight = 1150;
};

// Prints fgPrint to the printer, titleRows title rows repeated at the top of
// every page (row 0 is the view's title row, see GridPainter), under `logo`
// and the summary grid `header`. The pages are laid out on the whole
// sheet, not just its printable area, and cut only between rows; the last
// page ends with the last row. fgPrint is first scrolled back to its first
// row. Returns true when the document was ended normally; false when the
// printer could not be opened, painting failed or the page is too short for a
// single row under the titles, in which case the document is aborted.
bool FlexGridPrint(QPrinter& printer, QTableView& fgPrint, QTableView& header, QSvgRenderer& logo,
    QPageLayout::Orientation orientation, int titleRows);

} // namespace print
