#include "payoff_text.h"

#include "models/locale_format.h"

#include <QCoreApplication>

namespace overview {

QString centsText(std::int64_t cents)
{
    // Within 2^50 cents the double nearest to cents ÷ 100 formats back to
    // the same cent.
    return schedule::currencyText(static_cast<double>(cents) / 100.0);
}

QString payoffText(const schedule::PayoffFacts& facts)
{
    QString text = QCoreApplication::translate("overview",
        "Paid off %1 with payment %2 of %3 · final payment %4 · total interest %5 · total paid %6")
                       .arg(schedule::shortDateText(facts.payoff.date))
                       .arg(facts.payoff.period)
                       .arg(facts.numberOfPayments)
                       .arg(centsText(facts.finalPayment), centsText(facts.totalInterest),
                           centsText(facts.totalPaid));
    if (facts.payoffWithoutExtra)
        text += QCoreApplication::translate(
            "overview", " · without the extra: %1, total interest %2")
                    .arg(schedule::shortDateText(facts.payoffWithoutExtra->date),
                        centsText(facts.totalInterestWithoutExtra));
    return text;
}

} // namespace overview
