#pragma once

#include <QLocale>
#include <QPageSize>

namespace print {

// The paper that printing and Save as PDF start from: Letter where the user's
// settings are those of the United States or Canada, A4 everywhere else. The
// print dialog may choose another.
QPageSize::PageSizeId defaultPaper(const QLocale& locale = QLocale());

} // namespace print
