#pragma once

// What a chart of the Loan Overview shows, in one sentence for a screen
// reader: where the line starts and ends, when the loan is paid off, and,
// with an extra principal, when it would be without it.

#include "loan_chart.h"

#include "schedule/loan_overview.h"

#include <QString>

namespace overview {

QString chartText(LoanChart::Figure figure, const schedule::LoanOverview& loan);

} // namespace overview
