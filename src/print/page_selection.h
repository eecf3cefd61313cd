#pragma once

// Which pages of the printed schedule the print dialog's choice asks for.
// Plain arithmetic, so the choice can be checked without a printer.

#include "page_fitting.h"

#include <QPageRanges>
#include <QPrinter>

#include <vector>

namespace print {

// The 0-based indexes of the pages to print, in order, out of a document of
// pageCount pages. ranges count pages from 1, as the dialog shows them;
// pages beyond the document are left out. currentPage (0-based) is the page
// for QPrinter::CurrentPage, or -1 when there is none. A selection is never
// offered, so it prints the whole document like AllPages.
std::vector<int> pagesToPrint(
    int pageCount, QPrinter::PrintRange range, const QPageRanges& ranges, int currentPage);

// The 0-based index of the page that holds body row `row`, or -1 when no page does.
int pageOfRow(const std::vector<PageBand>& pages, int row);

} // namespace print
