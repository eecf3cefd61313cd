#pragma once

// Where the printed schedule breaks into pages. Plain arithmetic over row
// heights, so the breaks can be checked without a printer.

#include <optional>
#include <span>
#include <vector>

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
    // The least room kept free right of the tables, where the printer's own
    // margin is not larger.
    static constexpr int RightBorder = 360;
    static constexpr int BottomReserve = 1000; // below the last row of a page
    static constexpr int FooterGap = 120; // between the last row and the footer
    static constexpr int PayoffGap = 60; // above and below the payoff line
};

// Where rows may stand on a page, in twips; the fixed layout unless the
// printer's margins ask for more.
struct PageLimits {
    int topBorder = PageLayout::TopBorder; // top edge of the repeated title rows
    int bottomReserve = PageLayout::BottomReserve; // kept free below the last row of a page
    // A row is refused when more than this many rows are already on the page,
    // so a page holds at most maxRowsBefore + 1 rows.
    int maxRowsBefore = 48;
};

// One page's share of the body: rows [firstRow, firstRow + rowCount), counted
// from the first body row, and their total height in twips.
struct PageBand {
    int firstRow = 0;
    int rowCount = 0;
    int height = 0;

    bool operator==(const PageBand&) const = default;
};

// Splits the body rows (their heights in twips, from the first body row on)
// into pages of height pageHeight under titles titleHeight tall. Pages break
// only between rows, and every row lands on exactly one page; no rows give no
// pages. nullopt when the page is too short to hold even one row under the
// titles, which would otherwise never advance.
std::optional<std::vector<PageBand>> fitPages(std::span<const int> rowHeights, int titleHeight,
    int pageHeight, const PageLimits& limits = {});

// The factor that shrinks a table `width` twips wide evenly to fit
// `printableWidth`; 1 when it fits as it is. Tables are never enlarged.
double fitScale(int width, int printableWidth);

} // namespace print
