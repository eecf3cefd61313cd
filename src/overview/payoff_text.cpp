#include "payoff_text.h"

#include "edge/dates.h"
#include "edge/locale_text.h"

#include <QCoreApplication>

namespace overview {

QString payoffText(const schedule::PayoffFacts& facts)
{
    QString text = QCoreApplication::translate("overview",
        "Paid off %1 with payment %2 of %3 · final payment %4 · total interest %5 · total paid %6")
                       .arg(edge::shortDateText(facts.payoff.date))
                       .arg(facts.payoff.period)
                       .arg(facts.numberOfPayments)
                       .arg(edge::moneyText(facts.finalPayment),
                           edge::moneyText(facts.totalInterest), edge::moneyText(facts.totalPaid));
    if (facts.payoffWithoutExtra)
        text += QCoreApplication::translate(
            "overview", " · without the extra: %1, total interest %2")
                    .arg(edge::shortDateText(facts.payoffWithoutExtra->date),
                        edge::moneyText(facts.totalInterestWithoutExtra));
    return text;
}

QString payoffLine(const schedule::SharedSchedule& latest)
{
    return latest && latest->overview ? payoffText(latest->overview->facts) : QString();
}

} // namespace overview
