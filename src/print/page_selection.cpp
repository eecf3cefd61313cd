/*
 * Turns the print dialog's range choice into the 0-based indexes of the pages to print, and finds
 * the page band that holds a body row by scanning the bands in order.
 */
#include "page_selection.h"

namespace print {

std::vector<int> pagesToPrint(
    int pageCount, QPrinter::PrintRange range, const QPageRanges& ranges, int currentPage)
{
    std::vector<int> pages;
    switch (range) {
    case QPrinter::CurrentPage:
        if (currentPage >= 0 && currentPage < pageCount)
            pages.push_back(currentPage);
        break;
    case QPrinter::PageRange:
        if (!ranges.isEmpty()) {
            for (int page = 0; page < pageCount; ++page) {
                // Page 0 is looked up as 1 because the ranges are 1-based, and pages named past
                // pageCount are never visited.
                if (ranges.contains(page + 1))
                    pages.push_back(page);
            }
            break;
        }
        [[fallthrough]]; // a range left empty means the whole document
    case QPrinter::AllPages:
    case QPrinter::Selection:
        for (int page = 0; page < pageCount; ++page)
            pages.push_back(page);
        break;
    }
    return pages;
}

int pageOfRow(const std::vector<PageBand>& pages, int row)
{
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const PageBand& band = pages[page];
        // A band with no rows matches no row, so it is passed over.
        if (row >= band.firstRow && row < band.firstRow + band.rowCount)
            return static_cast<int>(page);
    }
    return -1;
}

} // namespace print
