/*
 * Builds the one-sentence description that OverviewWindow gives each chart view for screen
 * readers. It reads the payoff facts and the last point of the schedule with the extra, and adds
 * the without-extra ending when there is one. An overview with no points gives an empty string.
 */
#include "chart_text.h"

#include "edge/dates.h"
#include "edge/locale_text.h"

#include <QCoreApplication>

namespace overview {

namespace {

// Whole amounts read without their cents, as a chart's axis shows them.
QString amountText(std::int64_t cents)
{
    // For example, 150000 cents reads as the currency text for 1500 with no decimals, while 150050
    // keeps its cents through moneyText.
    return cents % 100 == 0 ? edge::currencyText(static_cast<double>(cents / 100), 0)
                            : edge::moneyText(cents);
}

} // namespace

QString chartText(LoanChart::Figure figure, const schedule::LoanOverview& loan)
{
    // This guard keeps withExtra.back() below from being called on an empty schedule.
    if (loan.withExtra.empty())
        return {};
    const schedule::PayoffFacts& facts = loan.facts;
    const QString paidOff = edge::shortDateText(facts.payoff.date);
    QString text;
    if (figure == LoanChart::Figure::Balance) {
        text = QCoreApplication::translate("overview", "Balance from %1 to %2, paid off %3")
                   .arg(amountText(facts.totalPaid - facts.totalInterest),
                       amountText(loan.withExtra.back().balance), paidOff);
        if (facts.payoffWithoutExtra)
            text += QCoreApplication::translate("overview", "; without the extra %1")
                        .arg(edge::shortDateText(facts.payoffWithoutExtra->date));
    } else {
        text = QCoreApplication::translate("overview", "Interest paid from %1 to %2, paid off %3")
                   .arg(amountText(0), amountText(facts.totalInterest), paidOff);
        if (facts.payoffWithoutExtra)
            text += QCoreApplication::translate("overview", "; without the extra %1 by %2")
                        .arg(amountText(facts.totalInterestWithoutExtra),
                            edge::shortDateText(facts.payoffWithoutExtra->date));
    }
    return text;
}

} // namespace overview
