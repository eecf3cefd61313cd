/*
 * Packs body rows greedily into page bands, each taking rows until the next would pass the page
 * height or the row limit, and gives the even shrink factor for a table wider than the paper.
 */
#include "page_fitting.h"

#include <cstdint>

namespace print {

std::optional<std::vector<PageBand>> fitPages(
    std::span<const int> rowHeights, int titleHeight, int pageHeight, const PageLimits& limits)
{
    // 64-bit sums: the page test can never overflow, whatever the heights.
    const std::int64_t fixedHeight
        = std::int64_t { limits.topBorder } + titleHeight + limits.bottomReserve;
    const int rowCount = static_cast<int>(rowHeights.size());

    std::vector<PageBand> pages;
    int row = 0;
    while (row < rowCount) {
        PageBand page { row, 0, 0 };
        std::int64_t height = 0;
        // With topBorder 3150, titles 300 and reserve 1000, the fixed part is 4450; a 15840-twip
        // page then takes 37 rows of 300, since 4450 + 37 × 300 = 15550 and a 38th reaches 15850.
        while (row < rowCount && page.rowCount <= limits.maxRowsBefore
            && fixedHeight + height + rowHeights[row] <= pageHeight) {
            height += rowHeights[row];
            ++page.rowCount;
            ++row;
        }
        if (page.rowCount == 0)
            return std::nullopt;
        page.height = static_cast<int>(height);
        pages.push_back(page);
    }
    return pages;
}

double fitScale(int width, int printableWidth)
{
    if (width <= printableWidth || width <= 0 || printableWidth <= 0)
        return 1.0;
    return static_cast<double>(printableWidth) / width;
}

} // namespace print
