/*
 * Builds the one-line payoff summary from a computed schedule and its overview, in localized text
 * with locale money, percent and date formatting. The two payoffText overloads share the anonymous
 * helpers. The longer overload puts the rhythm, payoff, change and prepaid facts in that order,
 * then joins them with edge::FactSeparator. withoutExtraFact is always added last. payoffLine is
 * the entry point that takes the shared latest schedule and gives nothing when no overview exists.
 */
#include "payoff_text.h"

#include "edge/dates.h"
#include "edge/locale_text.h"
#include "edge/text_measure.h"

#include <QCoreApplication>

#include <cmath>

namespace overview {

namespace {

// Dollar amounts go through schedule::centsOf first, so every figure is formatted by the same
// cents-based moneyText as the PayoffFacts totals.
QString money(double amount)
{
    return edge::moneyText(schedule::centsOf(amount));
}

// Lists only the settings that differ from the defaults (monthly payments, compounding with
// payments), so a default loan yields an empty string and payoffText leaves the rhythm out.
QString rhythmFacts(const schedule::LoanSummary& summary)
{
    QStringList facts;
    if (summary.frequency != loan::Frequency::Monthly)
        facts << QCoreApplication::translate("overview", "Payments: %1")
                     .arg(frequencyName(summary.frequency));
    if (summary.compounding != loan::Compounding::WithPayments)
        facts << QCoreApplication::translate("overview", "Compounding: %1")
                     .arg(compoundingName(summary.compounding));
    return facts.join(QString::fromUtf16(edge::FactSeparator));
}

// The first payment, then each payment that follows a change; a change
// names its rate only where the rate steps, since the end of the
// interest-only payments keeps it.
QString changeFacts(const schedule::ScheduleResult& result)
{
    const schedule::LoanSummary& summary = result.summary;
    // A summary without changes, or a schedule without rows, leaves the changes out, so the line
    // never shows the first payment on its own.
    if (summary.paymentChanges.empty() || result.rows.empty())
        return {};
    QString text = QCoreApplication::translate("overview", "payment %1")
                       .arg(money(result.rows.front().payment));
    // Holds the rate in force before each change. It starts at the first row's rate and advances
    // after each change, so only real steps are named.
    double rate = result.rows.front().interestRate;
    for (const schedule::PaymentChange& change : summary.paymentChanges) {
        const QString when = QCoreApplication::translate("overview", "from payment %1 (%2)")
                                 .arg(change.fromPayment)
                                 .arg(edge::shortDateText(change.date));
        // Rates are compared with a tolerance, because a rate carried through floating arithmetic
        // may differ in its last bits. For example, 5% to 5% prints ", from payment 121 (date)
        // $730.93", while 5% to 6% inserts the percentText of 0.06 before the payment.
        if (std::abs(change.ratePercent - rate) > 1e-9)
            text += QCoreApplication::translate("overview", ", %1 %2 %3")
                        .arg(when, edge::percentText(change.ratePercent / 100),
                            money(change.payment));
        else
            text += QCoreApplication::translate("overview", ", %1 %2")
                        .arg(when, money(change.payment));
        rate = change.ratePercent;
    }
    return text;
}

QString paidOffFacts(const schedule::PayoffFacts& facts)
{
    return QCoreApplication::translate("overview",
        "Paid off %1 with payment %2 of %3 · final payment %4 · total interest %5 · "
        "total paid %6")
        .arg(edge::shortDateText(facts.payoff.date))
        .arg(facts.payoff.period)
        .arg(facts.numberOfPayments)
        .arg(edge::moneyText(facts.finalPayment), edge::moneyText(facts.totalInterest),
            edge::moneyText(facts.totalPaid));
}

QString withoutExtraFact(const schedule::PayoffFacts& facts)
{
    // The "without the extra" comparison exists only when the schedule computed a payoff without
    // extra principal. Otherwise nothing is appended.
    if (!facts.payoffWithoutExtra)
        return {};
    return QCoreApplication::translate("overview", " · without the extra: %1, total interest %2")
        .arg(edge::shortDateText(facts.payoffWithoutExtra->date),
            edge::moneyText(facts.totalInterestWithoutExtra));
}

} // namespace

QString frequencyName(loan::Frequency frequency)
{
    switch (frequency) {
    case loan::Frequency::Monthly:
        return QCoreApplication::translate("overview", "Monthly");
    case loan::Frequency::SemiMonthly:
        return QCoreApplication::translate("overview", "Semi-monthly");
    case loan::Frequency::Biweekly:
        return QCoreApplication::translate("overview", "Biweekly");
    case loan::Frequency::Weekly:
        return QCoreApplication::translate("overview", "Weekly");
    case loan::Frequency::AcceleratedBiweekly:
        return QCoreApplication::translate("overview", "Accelerated biweekly");
    case loan::Frequency::AcceleratedWeekly:
        return QCoreApplication::translate("overview", "Accelerated weekly");
    }
    // Reached only for a value outside the listed enumerators, which then has no name.
    return {};
}

QString compoundingName(loan::Compounding compounding)
{
    switch (compounding) {
    case loan::Compounding::WithPayments:
        return QCoreApplication::translate("overview", "With each payment");
    case loan::Compounding::Monthly:
        return QCoreApplication::translate("overview", "Monthly");
    case loan::Compounding::SemiAnnually:
        return QCoreApplication::translate("overview", "Semi-annually");
    case loan::Compounding::Annually:
        return QCoreApplication::translate("overview", "Annually");
    }
    return {};
}

QString payoffText(const schedule::PayoffFacts& facts)
{
    return paidOffFacts(facts) + withoutExtraFact(facts);
}

QString payoffText(const schedule::ScheduleResult& result, const schedule::LoanOverview& overview)
{
    QStringList facts;
    // The rhythm leads the line only when it is not the default.
    if (const QString rhythm = rhythmFacts(result.summary); !rhythm.isEmpty())
        facts << rhythm;
    facts << paidOffFacts(overview.facts);
    if (const QString changes = changeFacts(result); !changes.isEmpty())
        facts << changes;
    // The prepaid sum is tested in whole cents, so a total that centsOf turns into zero adds no
    // "prepaid" fact.
    if (schedule::centsOf(result.summary.totalPrepaid) != 0)
        facts << QCoreApplication::translate("overview", "prepaid %1")
                     .arg(money(result.summary.totalPrepaid));
    // withoutExtraFact begins with its own separator text, so it is appended to the joined string
    // instead of joining the list. That keeps it out of the list when it is empty.
    return facts.join(QString::fromUtf16(edge::FactSeparator)) + withoutExtraFact(overview.facts);
}

QString payoffLine(const schedule::SharedSchedule& latest)
{
    // Empty when no schedule is held or it has no overview. Otherwise the full line is built from
    // its result and overview.
    return latest && latest->overview ? payoffText(latest->result, *latest->overview) : QString();
}

} // namespace overview
