// The Schedule command on loans with a rhythm and changes along the way:
// the published figures of payment frequencies and compounding, rate steps
// and interest-only rows, and prepayment plans, each reproduced to the cent,
// and the rules where they meet.

#include "loan/payment_amount_solver.h"
#include "loan_to_string.h"
#include "schedule/schedule_command.h"

#include <QtTest>

#include <cmath>

using namespace std::chrono;
using loan::AfterPrepayment;
using loan::Compounding;
using loan::Frequency;
using loan::LoanSettings;
using loan::Notice;
using loan::Outcome;
using loan::PrepaymentEntry;
using loan::PrepaymentKind;
using loan::RateChangeEntry;
using schedule::ScheduleResult;
using schedule::ScheduleRow;

// The four declarations let QTest data columns and QFETCH carry these types by value. Without
// them, addColumn and QFETCH fail to compile for these types, which the data-driven tests below
// use as columns.
Q_DECLARE_METATYPE(LoanSettings)
Q_DECLARE_METATYPE(Frequency)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(year_month_day)

namespace {

// Gathers what one runSchedule call reads and writes, so each test builds a loan from text and
// calls it like a function. Calling it again reruns with the current fields and settings, and
// tests change them between calls. The result keeps its rows when a call fails.
struct Loan {
    loan::LoanFields fields;
    LoanSettings settings;
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    ScheduleResult result;

    // The four arguments are the texts as a user would type them. The first three are the payment
    // count, the annual rate in percent and the principal. Most tests leave extra empty; the tests
    // that pass a value add that principal to every payment.
    Loan(std::string n, std::string rate, std::string principal, std::string extra = "")
    {
        fields.numberOfPayments = std::move(n);
        fields.interestRate = std::move(rate);
        fields.principal = std::move(principal);
        fields.extra = std::move(extra);
    }

    // runSchedule writes back into the fields: the tests read the solved paymentAmount afterwards,
    // and an empty rate comes back as "0". The default start gives 31 Jan 2027 to row 1, which the
    // date checks elsewhere rely on.
    Outcome operator()(year_month_day start = 2027y / January / 31d)
    {
        return schedule::runSchedule(fields, terms, settings, engine, start, result);
    }

    // Row numbers start at 1 as the periods do, so row k is index k − 1. Using at means a k past
    // the end, or row(0), throws instead of reading out of range.
    const ScheduleRow& row(int k) const { return result.rows.at(static_cast<std::size_t>(k - 1)); }

    // The number of the last row with a payment.
    int paidRows() const
    {
        // Rows after an early payoff stay in the result with a zero payment, because the result
        // always holds n rows. The scan keeps the period of the last nonzero payment, not a count
        // of paid rows, and returns 0 when no row pays.
        int last = 0;
        for (const ScheduleRow& r : result.rows)
            if (r.payment != 0)
                last = r.period;
        return last;
    }

    // totalInterest in a row is a running total, so the last paid row holds the loan's interest.
    // If no row pays, row(0) throws.
    double totalInterest() const { return row(paidRows()).totalInterest; }
};

// Money is compared in whole cents so floating-point noise below half a cent can't fail a test.
// For example, 1841.03 becomes 184103; llround sends halves away from zero.
std::int64_t cents(double amount)
{
    return std::llround(amount * 100);
}

// WithPayments is the default, so the balance compounds once per payment period. Every other
// setting keeps its default.
LoanSettings rhythm(Frequency frequency, Compounding compounding = Compounding::WithPayments)
{
    LoanSettings settings;
    settings.frequency = frequency;
    settings.compounding = compounding;
    return settings;
}

// The base settings come by value, so a rhythm built with rhythm() can carry a prepayment plan
// too, as in the biweekly lower-payment row. Shorten keeps the payment and ends the loan early.
LoanSettings plan(std::vector<PrepaymentEntry> entries,
    AfterPrepayment after = AfterPrepayment::Shorten, LoanSettings settings = {})
{
    settings.prepayments = std::move(entries);
    settings.afterPrepayment = after;
    return settings;
}

} // namespace

// Each private slot is a test. A slot ending in _data fills the rows that the slot of the same
// name fetches.
class LoanChangesTest : public QObject {
    Q_OBJECT

private slots:
    void publishedFigures_data();
    void publishedFigures();
    void eighteenMonthLoan();
    void loanWithoutInterest();
    void acceleratedNeedsWholeMonths();
    void interestOnlyThenAmortized();
    void rateStepsRecalculateThePayment();
    void stepsWithBiweeklyAndPrepayments();
    void lowerPaymentAfterALumpSum();
    void lowerPayment_data();
    void lowerPayment();
    void planEdges_data();
    void planEdges();
    void savingsCompareWithoutExtras();
    void settingsNotices_data();
    void settingsNotices();
    void rowDates_data();
    void rowDates();
};

// Each row is a loan with a known payment and payoff. The payment is also compared as text against
// the solved field, so it must appear exactly as the solver formats it: two decimals.
void LoanChangesTest::publishedFigures_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<LoanSettings>("settings");
    QTest::addColumn<QString>("payment"); // row 1's payment
    QTest::addColumn<int>("paidRows");
    QTest::addColumn<QString>("totalInterest"); // empty: not published

    // Semi-annual compounding for the first rows: the periodic rate comes from the semi-annual
    // rate, not from the annual rate divided by the number of payments.
    const auto semiAnnual = Compounding::SemiAnnually;
    QTest::newRow("200000 at 7.5 semi-annually, monthly")
        << "180"
        << "7.5"
        << "200000"
        << "" << rhythm(Frequency::Monthly, semiAnnual) << "1841.03" << 180 << "";
    QTest::newRow("200000 at 7.5 semi-annually, biweekly")
        << "390"
        << "7.5"
        << "200000"
        << "" << rhythm(Frequency::Biweekly, semiAnnual) << "848.30" << 390 << "";
    // The accelerated row keeps the biweekly count of 390 but is paid off at row 339. That is 51
    // payments saved, the figure checked again in savingsCompareWithoutExtras.
    QTest::newRow("200000 at 7.5 semi-annually, accelerated biweekly")
        << "390"
        << "7.5"
        << "200000"
        << "" << rhythm(Frequency::AcceleratedBiweekly, semiAnnual) << "920.51" << 339 << "";
    QTest::newRow("100000 at 10 semi-annually, biweekly over 30 years")
        << "780"
        << "10"
        << "100000"
        << "" << rhythm(Frequency::Biweekly, semiAnnual) << "397.28" << 780 << "";
    QTest::newRow("130000 at 12 semi-annually, monthly over 30 years")
        << "360"
        << "12"
        << "130000"
        << "" << rhythm(Frequency::Monthly, semiAnnual) << "1308.30" << 360 << "";
    // 780 biweekly payments make 30 years at 26 a year. With compounding at each payment, the
    // accelerated loan clears at row 628.
    QTest::newRow("300000 at 6.5, accelerated biweekly with each payment")
        << "780"
        << "6.5"
        << "300000"
        << "" << rhythm(Frequency::AcceleratedBiweekly) << "948.10" << 628 << "";
    QTest::newRow("250000 at 6.75, accelerated biweekly compounding monthly")
        << "780"
        << "6.75"
        << "250000"
        << "" << rhythm(Frequency::AcceleratedBiweekly, Compounding::Monthly) << "810.75" << 621
        << "";

    // The payment column holds the regular payment only. The 200 extra each row shows up in the
    // earlier payoff at 277 and in the total interest, not in row 1's payment.
    QTest::newRow("300000 at 6.5 with extra principal 200")
        << "360"
        << "6.5"
        << "300000"
        << "200" << LoanSettings {} << "1896.20" << 277 << "279186.52";
    // The entry fields are kind, amount, from-payment and to-payment. Here a to-payment of 0
    // leaves the yearly extra running until the loan is paid, so it falls at rows 12, 24, 36 and
    // so on.
    QTest::newRow("300000 at 6.5, 1896.20 every year from payment 12")
        << "360"
        << "6.5"
        << "300000"
        << "" << plan({ { PrepaymentKind::EveryYear, "1896.20", 12, 0 } }) << "1896.20" << 292
        << "298650.70";
    QTest::newRow("300000 at 6.5, 1896.20 every year from payment 1")
        << "360"
        << "6.5"
        << "300000"
        << "" << plan({ { PrepaymentKind::EveryYear, "1896.20", 1, 0 } }) << "1896.20" << 289
        << "292082.26";
    QTest::newRow("100000 at 7.5, 10000 once at 12, keeping the payment")
        << "360"
        << "7.5"
        << "100000"
        << "" << plan({ { PrepaymentKind::Once, "10000", 12, 0 } }) << "699.21" << 268
        << "96916.18";
    // Lowering the payment keeps all 360 rows. It therefore costs more interest than the row
    // above, which keeps the payment: 137160.66 against 96916.18.
    QTest::newRow("100000 at 7.5, 10000 once at 12, lowering the payment")
        << "360"
        << "7.5"
        << "100000"
        << "" << plan({ { PrepaymentKind::Once, "10000", 12, 0 } }, AfterPrepayment::LowerPayment)
        << "699.21" << 360 << "137160.66";
    // All three kinds together: 1000 every twelfth row from 12, 5000 once at 60, and 100 at each
    // row from 13 to 120 inclusive.
    QTest::newRow("100000 at 7.5, yearly, once and every payment together")
        << "360"
        << "7.5"
        << "100000"
        << ""
        << plan({ { PrepaymentKind::EveryYear, "1000", 12, 0 },
               { PrepaymentKind::Once, "5000", 60, 0 },
               { PrepaymentKind::EveryPayment, "100", 13, 120 } })
        << "699.21" << 204 << "73770.38";
}

// The same checks apply to every row. Row 1 matches the solved payment, the result keeps all n
// rows even after an early payoff, and paymentsSaved is n minus the last paid row. That row's
// balance is exactly zero.
void LoanChangesTest::publishedFigures()
{
    QFETCH(QString, n);
    QFETCH(QString, rate);
    QFETCH(QString, principal);
    QFETCH(QString, extra);
    QFETCH(LoanSettings, settings);
    QFETCH(QString, payment);
    QFETCH(int, paidRows);
    QFETCH(QString, totalInterest);

    // QString columns are turned into std::string because the loan fields are plain strings.
    Loan loan(n.toStdString(), rate.toStdString(), principal.toStdString(), extra.toStdString());
    loan.settings = settings;
    QCOMPARE(loan(), Outcome {});
    QCOMPARE(QString::fromStdString(loan.fields.paymentAmount), payment);
    QCOMPARE(cents(loan.row(1).payment), cents(payment.toDouble()));
    QCOMPARE(int(loan.result.rows.size()), n.toInt());
    QCOMPARE(loan.paidRows(), paidRows);
    QCOMPARE(loan.result.summary.paymentsSaved, n.toInt() - paidRows);
    QCOMPARE(loan.row(paidRows).principal, 0.0);
    if (!totalInterest.isEmpty())
        QCOMPARE(cents(loan.totalInterest()), cents(totalInterest.toDouble()));
}

// 12000 at 6 % over 18 months solves to 698.78. The last row pays 698.81: 3 cents more, taking up
// the rounding left by the earlier rows. Eighteen months from 31 Jan 2027 gives the date after the
// last row, 31 Jul 2028.
void LoanChangesTest::eighteenMonthLoan()
{
    Loan loan("18", "6", "12000");
    QCOMPARE(loan(), Outcome {});
    QCOMPARE(loan.result.rows.size(), std::size_t { 18 });
    QCOMPARE(loan.fields.paymentAmount, std::string("698.78"));
    QCOMPARE(cents(loan.row(17).payment), 69878);
    QCOMPARE(cents(loan.row(18).payment), 69881);
    QCOMPARE(cents(loan.row(18).totalInterest), 57807);
    QCOMPARE(loan.row(18).principal, 0.0);
    QCOMPARE(loan.result.dateAfterLastRow, 2028y / July / 31d);
}

void LoanChangesTest::loanWithoutInterest()
{
    // An empty rate reads 0: a loan without interest, the last payment pays what is left.
    Loan loan("18", "", "12000");
    QCOMPARE(loan(), Outcome {});
    QCOMPARE(loan.fields.interestRate, std::string("0"));
    QCOMPARE(loan.fields.paymentAmount, std::string("666.67"));
    // 12000 ÷ 18 = 666.666…, rounded to 666.67. The first 17 rows repay 17 × 666.67 = 11333.39, so
    // the last row pays 12000 − 11333.39 = 666.61.
    QCOMPARE(cents(loan.row(17).totalPrincipal), 17 * 66667);
    QCOMPARE(cents(loan.row(18).payment), 1200000 - 17 * 66667);
    QCOMPARE(loan.row(18).totalInterest, 0.0);

    // An empty principal is not read as 0 the way an empty rate is. It stops the schedule with
    // ScheduleNeedsTerms.
    Loan noPrincipal("18", "5", "");
    QCOMPARE(noPrincipal(), loan::fail(Notice::ScheduleNeedsTerms));
}

// Accelerated frequencies accept only counts that fill whole months: 390 biweekly payments pass,
// 391 do not.
void LoanChangesTest::acceleratedNeedsWholeMonths()
{
    Loan loan("391", "7.5", "200000");
    loan.settings = rhythm(Frequency::AcceleratedBiweekly);
    // The result is given two rows before the failing call. The size check after it shows that a
    // failure leaves the previous rows untouched.
    loan.result.rows.resize(2);
    QCOMPARE(loan(), loan::fail(Notice::AcceleratedNeedsWholeMonths));
    QCOMPARE(loan.result.rows.size(), std::size_t { 2 });

    loan.settings = rhythm(Frequency::AcceleratedWeekly);
    // 13 weekly payments fill three months, so 13 passes and 14 fails.
    loan.fields.numberOfPayments = "13"; // three months
    QCOMPARE(loan(), Outcome {});
    loan.fields.numberOfPayments = "14";
    QCOMPARE(loan(), loan::fail(Notice::AcceleratedNeedsWholeMonths));
    // The plain frequencies take any count.
    loan.settings = rhythm(Frequency::Weekly);
    QCOMPARE(loan(), Outcome {});
}

void LoanChangesTest::interestOnlyThenAmortized()
{
    // The same loan without an interest-only period. It gives the plain payment of 615.72 and the
    // split of row 121, for comparison with the interest-only loan below.
    Loan plain("360", "6.25", "100000");
    QCOMPARE(plain(), Outcome {});
    QCOMPARE(cents(plain.row(1).payment), 61572);
    QCOMPARE(cents(plain.row(121).appliedInterest), 43874);
    QCOMPARE(cents(plain.row(121).appliedPrincipal), 17698);

    Loan loan("360", "6.25", "100000");
    loan.settings.interestOnlyPayments = 120;
    QCOMPARE(loan(), Outcome {});
    // During the interest-only rows the payment is the month's interest: 100000 × 6.25 % ÷ 12 =
    // 520.83. The balance stays at 100000.
    QCOMPARE(loan.fields.paymentAmount, std::string("520.83"));
    for (int k : { 1, 60, 120 }) {
        QCOMPARE(cents(loan.row(k).payment), 52083);
        QCOMPARE(loan.row(k).appliedPrincipal, 0.0);
        QCOMPARE(cents(loan.row(k).principal), 10000000);
    }
    // From row 121 the payment is recalculated over the 240 rows left. Row 121 pays 730.93, of
    // which 520.83 is interest and 210.10 is principal, leaving 99789.90.
    QCOMPARE(cents(loan.row(121).payment), 73093);
    QCOMPARE(cents(loan.row(121).appliedPrincipal), 21010);
    QCOMPARE(cents(loan.row(121).principal), 9978990);
    QCOMPARE(cents(loan.row(359).payment), 73093);
    QCOMPARE(loan.row(360).principal, 0.0);
    // Ending the interest-only rows counts as one payment change. Its date, 31 Jan 2037, is 120
    // months after the start.
    QCOMPARE(loan.result.summary.paymentChanges.size(), std::size_t { 1 });
    const schedule::PaymentChange& change = loan.result.summary.paymentChanges.front();
    QCOMPARE(change.fromPayment, 121);
    QCOMPARE(change.date, 2037y / January / 31d);
    QCOMPARE(cents(change.payment), 73093);
    QCOMPARE(change.ratePercent, 6.25);

    // Extra principal during the interest-only rows lowers the balance they pay interest on.
    Loan extra("360", "6.25", "100000", "100");
    extra.settings.interestOnlyPayments = 120;
    QCOMPARE(extra(), Outcome {});
    QCOMPARE(cents(extra.row(1).payment), 52083);
    QCOMPARE(extra.row(1).appliedPrincipal, 0.0);
    // The extra 100 lowers the balance to 99900 while appliedPrincipal stays 0, so the extra is
    // not counted as applied principal.
    QCOMPARE(cents(extra.row(1).principal), 9990000);
    QCOMPARE(cents(extra.row(2).appliedInterest), 52031); // 99,900 × 6.25 % ÷ 12
    QCOMPARE(cents(extra.row(2).payment), 52031);
}

void LoanChangesTest::rateStepsRecalculateThePayment()
{
    // Rates of 3 % to row 60, then 5 %, 6 % and 7 % from rows 61, 73 and 85. Each step
    // recalculates the payment over the rows left.
    Loan loan("360", "3", "225000");
    loan.settings.rateChanges = { { 61, "5" }, { 73, "6" }, { 85, "7" } };
    QCOMPARE(loan(), Outcome {});
    QCOMPARE(cents(loan.row(73).payment) - cents(loan.row(72).payment), 11575);
    QCOMPARE(cents(loan.row(85).payment) - cents(loan.row(84).payment), 11734);
    QCOMPARE(loan.row(60).interestRate, 3.0);
    QCOMPARE(loan.row(61).interestRate, 5.0);
    QCOMPARE(loan.row(84).interestRate, 6.0);
    QCOMPARE(loan.row(360).interestRate, 7.0);
    // The row of a step charges the new rate on the balance before it.
    QCOMPARE(cents(loan.row(61).appliedInterest),
        std::llround(cents(loan.row(60).principal) * 5.0 / 1200));
    // Rows 61 and 62 pay the same, so the new payment starts in the step's own row, not one row
    // later.
    QCOMPARE(cents(loan.row(61).payment), cents(loan.row(62).payment));
    QCOMPARE(loan.row(360).principal, 0.0);

    const auto& changes = loan.result.summary.paymentChanges;
    // Each step gives one entry in paymentChanges, in row order; entry 1 is the step at 73.
    QCOMPARE(changes.size(), std::size_t { 3 });
    QCOMPARE(changes[1].fromPayment, 73);
    QCOMPARE(changes[1].ratePercent, 6.0);
    QCOMPARE(cents(changes[1].payment), cents(loan.row(73).payment));

    // Steps given out of order are put in order.
    Loan shuffled("360", "3", "225000");
    shuffled.settings.rateChanges = { { 85, "7" }, { 61, "5" }, { 73, "6" } };
    QCOMPARE(shuffled(), Outcome {});
    // Equal total interest shows the shuffled steps produce the same schedule as the sorted ones.
    QCOMPARE(cents(shuffled.totalInterest()), cents(loan.totalInterest()));
}

void LoanChangesTest::stepsWithBiweeklyAndPrepayments()
{
    Loan loan("520", "4", "300000");
    loan.settings = rhythm(Frequency::Biweekly, Compounding::SemiAnnually);
    loan.settings.rateChanges = { { 131, "5.5" } };
    loan.settings.prepayments = { { PrepaymentKind::Once, "20000", 100, 0 } };
    QCOMPARE(loan(), Outcome {});
    // With semi-annual compounding and 26 payments a year, the periodic rate is (1 + annual ÷
    // 2)^(2 ÷ 26) − 1. At 4 % that is 1.02^(1/13) − 1, and at 5.5 % it is 1.0275^(1/13) − 1.
    const double i4 = std::pow(1.02, 2.0 / 26) - 1;
    const double i55 = std::pow(1.0275, 2.0 / 26) - 1;
    QCOMPARE(cents(loan.row(2).appliedInterest), std::llround(cents(loan.row(1).principal) * i4));
    QCOMPARE(
        cents(loan.row(131).appliedInterest), std::llround(cents(loan.row(130).principal) * i55));
    QCOMPARE(loan.row(131).interestRate, 5.5);
    // In the lump-sum row the balance falls by the regular principal plus the 20000.
    QCOMPARE(cents(loan.row(100).principal),
        cents(loan.row(99).principal) - cents(loan.row(100).appliedPrincipal) - 2000000);
    // The step's payment repays the balance over the rows left, so the loan
    // runs its term even after the lump sum before it.
    const auto stepPayment
        = loan::regularPayment(loan.row(130).principal, 5.5, 390, loan::rhythmOf(loan.settings));
    QVERIFY(stepPayment);
    QCOMPARE(cents(loan.row(131).payment), cents(*stepPayment));
    QCOMPARE(loan.paidRows(), 520);
    // The recalculation at the step spreads the lower balance over all remaining rows, so no
    // payments are saved. The lump sum still saves interest.
    QCOMPARE(loan.result.summary.paymentsSaved, 0);
    QCOMPARE(cents(loan.result.summary.totalPrepaid), 2000000);
    QVERIFY(loan.result.summary.interestSaved > 0);
}

void LoanChangesTest::lowerPaymentAfterALumpSum()
{
    Loan loan("360", "7.5", "100000");
    loan.settings
        = plan({ { PrepaymentKind::Once, "10000", 12, 0 } }, AfterPrepayment::LowerPayment);
    QCOMPARE(loan(), Outcome {});
    // After the 10000 at row 12 the balance is 89078.23. From row 13 the payment falls to 628.64
    // and stays there until the last regular row.
    QCOMPARE(cents(loan.row(12).principal), 8907823);
    QCOMPARE(cents(loan.row(13).payment), 62864);
    QCOMPARE(cents(loan.row(359).payment), 62864);
    QCOMPARE(loan.result.summary.paymentsSaved, 0);
}

void LoanChangesTest::lowerPayment_data()
{
    QTest::addColumn<LoanSettings>("settings");
    QTest::addColumn<int>("firstExtraRow");

    const auto lower = AfterPrepayment::LowerPayment;
    QTest::newRow("every payment")
        << plan({ { PrepaymentKind::EveryPayment, "50", 5, 40 } }, lower) << 5;
    QTest::newRow("every year") << plan({ { PrepaymentKind::EveryYear, "2000", 6, 90 } }, lower)
                                << 6;
    QTest::newRow("once") << plan({ { PrepaymentKind::Once, "5000", 30, 0 } }, lower) << 30;
    // Rate steps and interest-only rows together with yearly extras. The first extra at 12 comes
    // before the first step at 25, so row 13 still uses the starting rate.
    LoanSettings stepped = plan({ { PrepaymentKind::EveryYear, "2000", 12, 0 } }, lower);
    stepped.rateChanges = { { 25, "9" }, { 61, "6" } };
    stepped.interestOnlyPayments = 3;
    QTest::newRow("every year with rate steps") << stepped << 12;
    QTest::newRow("once, biweekly") << plan({ { PrepaymentKind::Once, "5000", 30, 0 } }, lower,
        rhythm(Frequency::Biweekly, Compounding::Monthly))
                                    << 30;
}

void LoanChangesTest::lowerPayment()
{
    QFETCH(LoanSettings, settings);
    QFETCH(int, firstExtraRow);

    // 50000 at 7.5 % over 120 rows. Each plan must keep every row and end at a zero balance.
    Loan loan("120", "7.5", "50000");
    loan.settings = settings;
    QCOMPARE(loan(), Outcome {});
    // The term is kept: every row is paid and the last one clears the balance.
    QCOMPARE(loan.paidRows(), 120);
    QCOMPARE(loan.row(120).principal, 0.0);
    QCOMPARE(loan.result.summary.paymentsSaved, 0);
    // After the first extra the payment is the annuity of what is left.
    const double after = loan.row(firstExtraRow).principal;
    const double rate = loan.row(firstExtraRow + 1).interestRate;
    const auto expected
        = loan::regularPayment(after, rate, 120 - firstExtraRow, loan::rhythmOf(settings));
    QVERIFY(expected);
    QCOMPARE(cents(loan.row(firstExtraRow + 1).payment), cents(*expected));
    // The new payment must fall, except where rate steps are set, since a step can raise it.
    QVERIFY(loan.row(firstExtraRow + 1).payment < loan.row(firstExtraRow - 1).payment
        || !settings.rateChanges.empty());
    // The last regular payment differs from the payment before it by cents at most.
    QVERIFY(std::abs(cents(loan.row(120).payment) - cents(loan.row(119).payment)) < 100);
}

void LoanChangesTest::planEdges_data()
{
    QTest::addColumn<LoanSettings>("settings");
    QTest::addColumn<QList<int>>("rowsWithExtra");
    QTest::addColumn<QString>("extraInRow"); // the extra of each of those rows

    // 24 payments on 5000 at 6 %. A 1 extra every payment lands on rows 1 to 23, because row 24
    // only clears the balance.
    QList<int> allButLast;
    for (int k = 1; k <= 23; ++k)
        allButLast << k;
    // The last row pays the balance with its interest and no extra.
    QTest::newRow("every payment, first to last")
        << plan({ { PrepaymentKind::EveryPayment, "1", 1, 0 } }) << allButLast << "1";
    QTest::newRow("every payment, To Payment reached")
        << plan({ { PrepaymentKind::EveryPayment, "10", 3, 5 } }) << QList<int> { 3, 4, 5 } << "10";
    QTest::newRow("every year from a late payment")
        << plan({ { PrepaymentKind::EveryYear, "25", 11, 0 } }) << QList<int> { 11, 23 } << "25";
    QTest::newRow("every year until To Payment")
        << plan({ { PrepaymentKind::EveryYear, "25", 2, 13 } }) << QList<int> { 2 } << "25";
    QTest::newRow("once at the first payment")
        << plan({ { PrepaymentKind::Once, "40", 1, 0 } }) << QList<int> { 1 } << "40";
    QTest::newRow("several entries in one row") << plan({ { PrepaymentKind::Once, "40", 7, 0 },
        { PrepaymentKind::EveryPayment, "5", 7, 7 }, { PrepaymentKind::EveryYear, "1", 7, 7 } })
                                                << QList<int> { 7 } << "46";
}

void LoanChangesTest::planEdges()
{
    QFETCH(LoanSettings, settings);
    QFETCH(QList<int>, rowsWithExtra);
    QFETCH(QString, extraInRow);

    Loan loan("24", "6", "5000");
    loan.settings = settings;
    QCOMPARE(loan(), Outcome {});
    double previous = 0;
    int rowsPaid = 0;
    // totalExtra is cumulative, so each row's extra is its difference from the previous row. Every
    // row with a nonzero extra must be listed and must pay the expected amount.
    for (const ScheduleRow& row : loan.result.rows) {
        const double paid = row.totalExtra - previous;
        previous = row.totalExtra;
        if (cents(paid) != 0) {
            ++rowsPaid;
            QVERIFY2(rowsWithExtra.contains(row.period), qPrintable(QString::number(row.period)));
            QCOMPARE(cents(paid), cents(extraInRow.toDouble()));
        }
    }
    // Equal counts also catch listed rows that received no extra. totalPrepaid must equal the
    // final cumulative extra.
    QCOMPARE(rowsPaid, rowsWithExtra.size());
    QCOMPARE(cents(loan.result.summary.totalPrepaid), cents(previous));
}

void LoanChangesTest::savingsCompareWithoutExtras()
{
    // An extra larger than the balance pays the balance and no more.
    Loan loan("24", "6", "5000");
    loan.settings = plan({ { PrepaymentKind::Once, "9000", 10, 0 } });
    QCOMPARE(loan(), Outcome {});
    // The 9000 is cut to what row 10 leaves, so the loan ends at row 10. totalPrepaid is row 9's
    // balance minus row 10's regular principal, and 24 − 10 = 14 payments are saved.
    QCOMPARE(loan.paidRows(), 10);
    QCOMPARE(loan.row(10).principal, 0.0);
    QCOMPARE(cents(loan.result.summary.totalPrepaid),
        cents(loan.row(9).principal) - cents(loan.row(10).appliedPrincipal));
    QCOMPARE(loan.result.summary.paymentsSaved, 14);

    Loan plain("24", "6", "5000");
    QCOMPARE(plain(), Outcome {});
    // Interest saved is measured against the same loan without the prepayment.
    QCOMPARE(cents(loan.result.summary.interestSaved),
        cents(plain.totalInterest()) - cents(loan.totalInterest()));

    // Rate steps and interest-only rows are part of the loan compared with.
    Loan stepped("360", "6.5", "300000", "200");
    stepped.settings.rateChanges = { { 61, "8" } };
    stepped.settings.interestOnlyPayments = 12;
    Loan steppedPlain("360", "6.5", "300000");
    // The baseline copies the steps and the interest-only rows and drops only the 200 extra. The
    // saving must match that baseline, not a plain fixed-rate loan.
    steppedPlain.settings = stepped.settings;
    QCOMPARE(stepped(), Outcome {});
    QCOMPARE(steppedPlain(), Outcome {});
    QCOMPARE(cents(stepped.result.summary.interestSaved),
        cents(steppedPlain.totalInterest()) - cents(stepped.totalInterest()));
    QCOMPARE(stepped.result.summary.paymentsSaved, 360 - stepped.paidRows());

    // An accelerated loan compares with the same loan at its plain frequency.
    Loan accelerated("390", "7.5", "200000");
    accelerated.settings = rhythm(Frequency::AcceleratedBiweekly, Compounding::SemiAnnually);
    Loan biweekly("390", "7.5", "200000");
    biweekly.settings = rhythm(Frequency::Biweekly, Compounding::SemiAnnually);
    QCOMPARE(accelerated(), Outcome {});
    QCOMPARE(biweekly(), Outcome {});
    QCOMPARE(cents(accelerated.result.summary.interestSaved),
        cents(biweekly.totalInterest()) - cents(accelerated.totalInterest()));
    // The accelerated loan is compared with plain biweekly, so it saves 390 − 339 = 51 payments.
    // Its higher payment is not counted as prepaid.
    QCOMPARE(accelerated.result.summary.paymentsSaved, 51);
    QCOMPARE(accelerated.result.summary.totalPrepaid, 0.0);
}

void LoanChangesTest::settingsNotices_data()
{
    QTest::addColumn<LoanSettings>("settings");
    QTest::addColumn<Outcome>("outcome");

    // Builds settings that hold only the given rate steps.
    const auto rates = [](std::vector<RateChangeEntry> steps) {
        LoanSettings settings;
        settings.rateChanges = std::move(steps);
        return settings;
    };
    // With 24 payments, a step must fall on rows 2 to 24, each row at most once, with a rate that
    // reads as a number. "5,5" does not read.
    QTest::newRow("step at payment 1")
        << rates({ { 1, "5" } }) << loan::fail(Notice::RateChangeInvalid);
    QTest::newRow("step beyond n")
        << rates({ { 25, "5" } }) << loan::fail(Notice::RateChangeInvalid);
    QTest::newRow("two steps at one payment")
        << rates({ { 5, "5" }, { 5, "6" } }) << loan::fail(Notice::RateChangeInvalid);
    QTest::newRow("unreadable rate")
        << rates({ { 5, "5,5" } }) << loan::fail(Notice::RateChangeInvalid);
    QTest::newRow("step at the last payment") << rates({ { 24, "5" } }) << Outcome {};
    LoanSettings interestOnly;
    interestOnly.interestOnlyPayments = 24;
    // Interest-only must leave at least one amortizing row: 24 fails and 23 passes.
    QTest::newRow("interest-only for every payment")
        << interestOnly << loan::fail(Notice::InterestOnlyNotFewer);
    interestOnly.interestOnlyPayments = 23;
    QTest::newRow("interest-only but the last") << interestOnly << Outcome {};
    // Prepayment rows must lie in 1 to 24, the to-payment may not come before the from-payment,
    // and the amount must be a readable number above zero.
    QTest::newRow("prepayment from 0")
        << plan({ { PrepaymentKind::Once, "5", 0, 0 } }) << loan::fail(Notice::PrepaymentInvalid);
    QTest::newRow("prepayment beyond n")
        << plan({ { PrepaymentKind::Once, "5", 25, 0 } }) << loan::fail(Notice::PrepaymentInvalid);
    QTest::newRow("To Payment before From Payment")
        << plan({ { PrepaymentKind::EveryPayment, "5", 6, 5 } })
        << loan::fail(Notice::PrepaymentInvalid);
    QTest::newRow("amount of 0") << plan({ { PrepaymentKind::EveryYear, "0", 6, 0 } })
                                 << loan::fail(Notice::PrepaymentInvalid);
    QTest::newRow("unreadable amount") << plan({ { PrepaymentKind::EveryYear, "", 6, 0 } })
                                       << loan::fail(Notice::PrepaymentInvalid);
}

void LoanChangesTest::settingsNotices()
{
    QFETCH(LoanSettings, settings);
    QFETCH(Outcome, outcome);

    Loan loan("24", "6", "5000");
    loan.settings = settings;
    // The result is given three rows first, so a failing outcome can be shown to leave the earlier
    // rows untouched.
    loan.result.rows.resize(3);
    QCOMPARE(loan(), outcome);
    if (!outcome.ok())
        QCOMPARE(loan.result.rows.size(), std::size_t { 3 });
}

void LoanChangesTest::rowDates_data()
{
    QTest::addColumn<year_month_day>("start");
    QTest::addColumn<Frequency>("frequency");
    QTest::addColumn<QList<year_month_day>>("dates");

    // A semi-monthly row falls on the start day and on a partner day about half a month away. From
    // the 10th the partner is the 25th. From the 20th it is the 5th of the next month.
    const auto semi = Frequency::SemiMonthly;
    QTest::newRow("semi-monthly from the 10th")
        << year_month_day(2027y / January / 10d) << semi
        << QList<year_month_day> { 2027y / January / 10d, 2027y / January / 25d,
               2027y / February / 10d };
    QTest::newRow("semi-monthly from the 20th")
        << year_month_day(2027y / January / 20d) << semi
        << QList<year_month_day> { 2027y / January / 20d, 2027y / February / 5d,
               2027y / February / 20d };
    // Dates past a month's end are clamped. From the 31st the rows fall on 16 Feb, 28 Feb, 16 Mar
    // and 31 Mar, and the clamped 28 does not carry into March.
    QTest::newRow("semi-monthly from the 31st")
        << year_month_day(2027y / January / 31d) << semi
        << QList<year_month_day> { 2027y / January / 31d, 2027y / February / 16d,
               2027y / February / 28d, 2027y / March / 16d, 2027y / March / 31d };
    // In 2028, February's second row is clamped to the 29th, the leap day.
    QTest::newRow("semi-monthly from the 15th, leap year")
        << year_month_day(2028y / January / 15d) << semi
        << QList<year_month_day> { 2028y / January / 15d, 2028y / January / 30d,
               2028y / February / 15d, 2028y / February / 29d, 2028y / March / 15d };
    QTest::newRow("semi-monthly from the 16th")
        << year_month_day(2027y / January / 16d) << semi
        << QList<year_month_day> { 2027y / January / 16d, 2027y / February / 1d,
               2027y / February / 16d, 2027y / March / 1d };
    QTest::newRow("semi-monthly from the 14th of a leap February")
        << year_month_day(2028y / February / 14d) << semi
        << QList<year_month_day> { 2028y / February / 14d, 2028y / February / 29d,
               2028y / March / 14d, 2028y / March / 29d };
    QTest::newRow("semi-monthly across the year")
        << year_month_day(2027y / December / 20d) << semi
        << QList<year_month_day> { 2027y / December / 20d, 2028y / January / 5d,
               2028y / January / 20d };
    // Biweekly adds 14 days: 20 Feb + 14 in leap 2028 gives 5 Mar, counting the 29th.
    QTest::newRow("biweekly across a leap day")
        << year_month_day(2028y / February / 20d) << Frequency::Biweekly
        << QList<year_month_day> { 2028y / February / 20d, 2028y / March / 5d,
               2028y / March / 19d };
    QTest::newRow("accelerated weekly")
        << year_month_day(2027y / December / 28d) << Frequency::AcceleratedWeekly
        << QList<year_month_day> { 2027y / December / 28d, 2028y / January / 4d,
               2028y / January / 11d };
    // Monthly rows keep the start day and clamp only where a month is shorter. 29 Feb is followed
    // by 31 Mar.
    QTest::newRow("monthly from the 31st, leap year")
        << year_month_day(2028y / January / 31d) << Frequency::Monthly
        << QList<year_month_day> { 2028y / January / 31d, 2028y / February / 29d,
               2028y / March / 31d, 2028y / April / 30d };
}

void LoanChangesTest::rowDates()
{
    QFETCH(year_month_day, start);
    QFETCH(Frequency, frequency);
    QFETCH(QList<year_month_day>, dates);

    // rowDate counts rows from 0, so k = 0 is the start date itself.
    for (int k = 0; k < dates.size(); ++k)
        QCOMPARE(schedule::rowDate(start, frequency, k), dates[k]);

    // The schedule's rows carry the same dates, and the date after the last row.
    Loan loan(std::to_string(dates.size() - 1), "5", "1000");
    loan.settings.frequency = frequency;
    if (loan::isAccelerated(frequency))
        loan.fields.numberOfPayments = "13";
    QCOMPARE(loan(start), Outcome {});
    for (int k = 0; k + 1 < dates.size() && k < int(loan.result.rows.size()); ++k)
        QCOMPARE(loan.row(k + 1).date, dates[k]);
    if (!loan::isAccelerated(frequency))
        QCOMPARE(loan.result.dateAfterLastRow, dates.back());
}

// The tests need no QApplication, so the app-less main is enough. The moc include is needed
// because the Q_OBJECT class is defined in this file.
QTEST_APPLESS_MAIN(LoanChangesTest)
#include "loan_changes_test.moc"
