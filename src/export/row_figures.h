#pragma once

// A schedule row's eight figures as the CSV file and the clipboard write
// them alike: the rate with every digit NumberText keeps (empty after the
// payoff, where no rate applies), then the seven amounts of money as
// spreadsheet numbers, all under `locale`.

#include "schedule/schedule_result.h"

#include "edge/locale_text.h"

#include <QStringList>

namespace exporting {

inline QStringList rowFigures(const schedule::ScheduleRow& row, const QLocale& locale)
{
    QStringList figures { row.afterPayoff ? QString() : edge::rateText(row.interestRate, locale) };
    for (double money : { row.principal, row.payment, row.appliedPrincipal, row.appliedInterest,
             row.totalInterest, row.totalPrincipal, row.totalExtra })
        figures << edge::spreadsheetMoney(money, locale);
    return figures;
}

} // namespace exporting
