#pragma once

// Number formats of the workbook's cells, in the codes a spreadsheet stores
// (a point for the decimals and a comma for the groups whatever the reader's
// locale, which shows them with its own separators). The cells hold plain
// numbers and date serials; these formats only dress them as the user's
// locale does.

#include <QLocale>
#include <QString>

namespace exporting {

// Money to the cent with digit grouping and the locale's currency symbol on
// its side: "$"#,##0.00 under English (US) settings, #,##0.00" €" under
// German (the space a non-breaking one, as the locale writes it).
QString currencyNumberFormat(const QLocale& locale);

// The locale's short date with a four-digit year, its separators quoted:
// m"/"d"/"yyyy under English (US) settings, dd"."mm"."yyyy under German.
QString dateNumberFormat(const QLocale& locale);

} // namespace exporting
