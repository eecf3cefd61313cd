// The engine on a table of loans: every row adds up to the cent, the loan
// ends at exactly 0, and the figures agree with the Payment Amount and
// Balloon commands for the same terms.

#include "schedule/amortization_engine.h"

#include "loan/balloon_solver.h"
#include "loan/payment_amount_solver.h"
#include "loan/rules.h"

#include <QtTest>

#include <cmath>

// Registering these types lets the data rows carry a calendar date and an engine error through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(std::chrono::year_month_day)
Q_DECLARE_METATYPE(schedule::EngineError)

using schedule::AmortizationEngine;
using schedule::EngineError;

namespace {

// Every figure is compared in whole cents, so double noise in the engine's results cannot fail an
// equality. For example, 99925.79 becomes 9992579.
std::int64_t cents(double amount)
{
    // llround rounds halves away from zero, for negative amounts such as a negative interest
    // charge too.
    return std::llround(amount * 100);
}

// What the Balloon command writes for the same terms and the given payment.
std::optional<double> balloonOf(double principal, double ratePercent, int payments, double payment)
{
    // The fields are filled as text, in the form the Balloon command reads them, so the solver
    // runs its own parsing on the same terms.
    loan::LoanFields fields;
    fields.numberOfPayments = std::to_string(payments);
    fields.principal = loan::NumberText(principal);
    fields.interestRate = loan::NumberText(ratePercent);
    fields.paymentAmount = loan::FormatAmount(payment);
    loan::LoanTerms terms;
    // A refused solve gives nullopt, which rowsAddUp then fails on with QVERIFY(balloon).
    if (!loan::solveBalloon(fields, terms).ok())
        return std::nullopt;
    return loan::ReadNumber(fields.balloon);
}

// Reset comes before each Calculate, so no earlier loan leaks into this one. The engine is asked
// for n/12 years at 12 a year, a future value of 0 and n payments. n must be a multiple of 12: the
// refusals rows show that years × 12 differing from n is refused.
EngineError calculate(
    AmortizationEngine& engine, double rate, int n, double principal, double extra)
{
    engine.Reset();
    return engine.Calculate(rate, n / 12, 12, principal, extra, 0, n);
}

} // namespace

class AmortizationEngineTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAddUp_data();
    void rowsAddUp();
    void knownAnswers_data();
    void knownAnswers();
    void refusals_data();
    void refusals();
    void correctedDay_data();
    void correctedDay();
};

void AmortizationEngineTest::rowsAddUp_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("extra");

    QTest::newRow("100000 at 7.5 % over 360") << 7.5 << 360 << 100000.0 << 0.0;
    QTest::newRow("1000 at 12 % over 12") << 12.0 << 12 << 1000.0 << 0.0;
    QTest::newRow("250000 at 6.5 % over 1200") << 6.5 << 1200 << 250000.0 << 0.0;
    QTest::newRow("10000 at 0.1 % over 60") << 0.1 << 60 << 10000.0 << 0.0;
    QTest::newRow("420 at 0.1 % over 12") << 0.1 << 12 << 420.0 << 0.0;
    QTest::newRow("5000 at 36 % over 24") << 36.0 << 24 << 5000.0 << 0.0;
    QTest::newRow("20000 at 99.9 % over 1200") << 99.9 << 1200 << 20000.0 << 0.0;
    QTest::newRow("123456.78 at 4.375 % over 180") << 4.375 << 180 << 123456.78 << 0.0;
    QTest::newRow("100000 at 7.5 % over 360, 100 extra") << 7.5 << 360 << 100000.0 << 100.0;
    QTest::newRow("100000 at 7.5 % over 360, 30000 extra") << 7.5 << 360 << 100000.0 << 30000.0;
    QTest::newRow("5000 at 36 % over 24, 0.01 extra") << 36.0 << 24 << 5000.0 << 0.01;
    QTest::newRow("50000 at 5 % over 120, extra above principal")
        << 5.0 << 120 << 50000.0 << 80000.0;
    QTest::newRow("1200 at -5 % over 12") << -5.0 << 12 << 1200.0 << 0.0;
    QTest::newRow("50000 at -30 % over 240") << -30.0 << 240 << 50000.0 << 0.0;
    QTest::newRow("50000 at -3 % over 240, 500 extra") << -3.0 << 240 << 50000.0 << 500.0;
}

void AmortizationEngineTest::rowsAddUp()
{
    QFETCH(double, rate);
    QFETCH(int, n);
    QFETCH(double, principal);
    QFETCH(double, extra);

    AmortizationEngine engine;
    QCOMPARE(calculate(engine, rate, n, principal, extra), EngineError::None);

    // The schedule is replayed in integer cents. The balance starts at the principal, and each
    // period takes off its applied principal and that period's extra.
    std::int64_t balance = cents(principal);
    std::int64_t totalInterest = 0, totalPrincipal = 0, totalExtra = 0;
    int paid = 0;
    // The loop stops after n periods or once the balance reaches 0, so paid counts the rows that
    // carry a payment. With extra, paid can end below n.
    for (int k = 1; k <= n && balance != 0; ++k, ++paid) {
        const double p = k;
        // Each paid row shows the annual rate as given, not a per-period one.
        QCOMPARE(engine.PeriodInterestRate(p), rate);
        const std::int64_t payment = cents(engine.PeriodPayment(p));
        const std::int64_t appliedPrincipal = cents(engine.PeriodAppliedPrincipal(p));
        const std::int64_t appliedInterest = cents(engine.PeriodAppliedInterest(p));
        // The payment splits exactly into principal and interest. The extra is not part of it, as
        // the 1000 at 12 % known answer shows.
        QCOMPARE(payment, appliedPrincipal + appliedInterest);

        // PeriodTotalExtra is cumulative, so the difference is this period's extra. On the last
        // row it may be less than the full extra, as with 80000 extra on 50000 owed.
        const std::int64_t extraPaid = cents(engine.PeriodTotalExtra(p)) - totalExtra;
        QVERIFY2(extraPaid >= 0 && extraPaid <= cents(extra), qPrintable(QString::number(k)));
        totalInterest += appliedInterest;
        totalPrincipal += appliedPrincipal;
        totalExtra += extraPaid;
        balance -= appliedPrincipal + extraPaid;
        QVERIFY2(balance >= 0, qPrintable(QString::number(k))); // never more than owed
        QCOMPARE(cents(engine.PeriodPrincipal(p)), balance);
        QCOMPARE(cents(engine.PeriodTotalInterest(p)), totalInterest);
        QCOMPARE(cents(engine.PeriodTotalPrincipal(p)), totalPrincipal);
    }
    // The loan ends at exactly 0 cents, and the principal is repaid by the applied principal plus
    // the extra, with nothing lost to rounding.
    QCOMPARE(balance, std::int64_t { 0 });
    QCOMPARE(totalPrincipal + totalExtra, cents(principal));

    // Periods past the payoff, fractional periods, 0 and negative periods must all read as 0 in
    // every column. The condition skips p = n when all n were paid, since that is a real row.
    for (double p : { double(paid + 1), double(n), double(n + 1), 0.0, -1.0, 1.5 }) {
        if (p > paid || p != std::floor(p) || p < 1) {
            const double figures[] = { engine.PeriodInterestRate(p), engine.PeriodPrincipal(p),
                engine.PeriodPayment(p), engine.PeriodAppliedPrincipal(p),
                engine.PeriodAppliedInterest(p), engine.PeriodTotalInterest(p),
                engine.PeriodTotalPrincipal(p), engine.PeriodTotalExtra(p) };
            for (double figure : figures)
                QCOMPARE(figure, 0.0);
        }
    }

    // A second engine without the extra gives the interest the extra saves. The scan walks back
    // from n past trailing zero payments to find its last paid period.
    AmortizationEngine withoutExtra;
    QCOMPARE(calculate(withoutExtra, rate, n, principal, 0), EngineError::None);
    int paidWithoutExtra = n;
    while (paidWithoutExtra > 0 && withoutExtra.PeriodPayment(paidWithoutExtra) == 0)
        --paidWithoutExtra;
    QCOMPARE(cents(engine.InterestSaved()),
        cents(withoutExtra.PeriodTotalInterest(paidWithoutExtra)) - totalInterest);

    // The regular payment is the Payment Amount command's, to the cent.
    const double regular = withoutExtra.PeriodPayment(2);
    // Period 2's payment is taken as the regular one. The loan solvers' optionals are
    // dereferenced, so they must succeed for every row's terms.
    QCOMPARE(cents(regular), *loan::toCents(*loan::annuityPayment(principal, rate, n)));
    // Only a loan with no extra that runs all n periods ends with the balloon payment. For
    // example, 100000 at 7.5 % over 360 ends with 699.21 + 6.39 = 705.60.
    if (extra == 0 && paid == n) {
        // The last payment is the regular one plus the balloon the Balloon
        // command reports, give or take the cent its doubles may lose.
        const auto balloon = balloonOf(principal, rate, n, regular);
        QVERIFY(balloon);
        const std::int64_t expected = cents(regular) + cents(*balloon);
        // One cent either way is allowed, since the solver's doubles and the engine's may round
        // the last cent differently.
        QVERIFY2(std::llabs(cents(engine.PeriodPayment(n)) - expected) <= 1,
            qPrintable(
                QStringLiteral("last %1, balloon %2").arg(engine.PeriodPayment(n)).arg(*balloon)));
    }
}

void AmortizationEngineTest::knownAnswers_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("extra");
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("appliedInterest");
    QTest::addColumn<double>("balance");

    // The interest is 100000 × 7.5 % / 12 = 625.00. The principal applied is 699.21 − 625.00 =
    // 74.21, which leaves 99925.79.
    QTest::newRow("100000 at 7.5 %: regular payment 699.21")
        << 7.5 << 360 << 100000.0 << 0.0 << 1 << 699.21 << 625.0 << 99925.79;
    QTest::newRow("100000 at 7.5 %: last payment 699.21 + 6.39")
        << 7.5 << 360 << 100000.0 << 0.0 << 360 << 705.60 << 4.38 << 0.0;
    // The interest is 25 × 6 % / 12 = 0.125, charged as 0.13. That leaves 25 − (2.15 − 0.13) =
    // 22.98.
    QTest::newRow("25 at 6 %: half a cent charged in full")
        << 6.0 << 12 << 25.0 << 0.0 << 1 << 2.15 << 0.13 << 22.98;
    // The interest is 420 × 0.1 % / 12 = 0.035, which must become 0.04 even though the double
    // product may fall just short of the half. That leaves 420 − (35.02 − 0.04) = 385.02.
    QTest::newRow("420 at 0.1 %: the half cent doubles miss")
        << 0.1 << 12 << 420.0 << 0.0 << 1 << 35.02 << 0.04 << 385.02;
    // The interest is −0.125, which rounds up to −0.12. The balance falls by 2.08 + 0.12, leaving
    // 22.80.
    QTest::newRow("25 at -6 %: a negative half cent rounds up")
        << -6.0 << 12 << 25.0 << 0.0 << 1 << 2.08 << -0.12 << 22.80;
    // The interest is 1000 × 1 % = 10.00, and the 88.85 payment excludes the 100 extra. The
    // balance is 1000 − 78.85 − 100 = 821.15.
    QTest::newRow("1000 at 12 %, 100 extra: the payment leaves out the extra")
        << 12.0 << 12 << 1000.0 << 100.0 << 1 << 88.85 << 10.0 << 821.15;
}

void AmortizationEngineTest::knownAnswers()
{
    QFETCH(double, rate);
    QFETCH(int, n);
    QFETCH(double, principal);
    QFETCH(double, extra);
    QFETCH(int, period);
    QFETCH(double, payment);
    QFETCH(double, appliedInterest);
    QFETCH(double, balance);

    AmortizationEngine engine;
    QCOMPARE(calculate(engine, rate, n, principal, extra), EngineError::None);
    // QCOMPARE on doubles is a fuzzy compare, so these rows test the rounded cents the engine
    // stores rather than exact binary values.
    QCOMPARE(engine.PeriodPayment(period), payment);
    QCOMPARE(engine.PeriodAppliedInterest(period), appliedInterest);
    QCOMPARE(engine.PeriodPrincipal(period), balance);
}

void AmortizationEngineTest::refusals_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("perYear");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("extra");
    QTest::addColumn<double>("zero");
    QTest::addColumn<int>("n");
    QTest::addColumn<EngineError>("error");

    // Non-finite inputs must be refused outright, never carried into the arithmetic.
    const double nan = std::nan("");
    const double inf = INFINITY;
    QTest::newRow("rate -100 %") << -100.0 << 30 << 12 << 1e5 << 0.0 << 0.0 << 360
                                 << EngineError::RateOutOfRange;
    QTest::newRow("rate -250 %") << -250.0 << 30 << 12 << 1e5 << 0.0 << 0.0 << 360
                                 << EngineError::RateOutOfRange;
    QTest::newRow("rate not a number")
        << nan << 30 << 12 << 1e5 << 0.0 << 0.0 << 360 << EngineError::RateOutOfRange;
    QTest::newRow("0 payments") << 7.5 << 0 << 12 << 1e5 << 0.0 << 0.0 << 0
                                << EngineError::PaymentCountOutOfRange;
    QTest::newRow("1212 payments")
        << 7.5 << 101 << 12 << 1e5 << 0.0 << 0.0 << 1212 << EngineError::PaymentCountOutOfRange;
    QTest::newRow("-12 payments") << 7.5 << -1 << 12 << 1e5 << 0.0 << 0.0 << -12
                                  << EngineError::PaymentCountOutOfRange;
    // Multiplying 2147483647 years by 12 would overflow an int, so the engine must refuse it
    // rather than wrap it into a plausible count.
    QTest::newRow("years × 12 would overflow") << 7.5 << 2147483647 << 12 << 1e5 << 0.0 << 0.0
                                               << 360 << EngineError::PaymentCountOutOfRange;
    QTest::newRow("years × 12 is not n")
        << 7.5 << 29 << 12 << 1e5 << 0.0 << 0.0 << 360 << EngineError::PaymentCountOutOfRange;
    QTest::newRow("infinite principal")
        << 7.5 << 30 << 12 << inf << 0.0 << 0.0 << 360 << EngineError::AmountOutOfRange;
    QTest::newRow("principal beyond exact cents")
        << 7.5 << 30 << 12 << 1e17 << 0.0 << 0.0 << 360 << EngineError::AmountOutOfRange;
    QTest::newRow("extra not a number")
        << 7.5 << 30 << 12 << 1e5 << nan << 0.0 << 360 << EngineError::AmountOutOfRange;
    // A balance growing at 120 % a year from 1.1e13 must be refused once it outgrows what the
    // engine holds, not computed on.
    QTest::newRow("balance overflows")
        << 120.0 << 1 << 12 << 1.1e13 << 0.0 << 0.0 << 12 << EngineError::BalanceOverflow;
    // The zero column is the future value, which the engine only accepts as 0.
    QTest::newRow("a value left after the last payment")
        << 7.5 << 30 << 12 << 1e5 << 0.0 << 1.0 << 360 << EngineError::NonZeroFutureValue;
}

void AmortizationEngineTest::refusals()
{
    QFETCH(double, rate);
    QFETCH(int, years);
    QFETCH(int, perYear);
    QFETCH(double, principal);
    QFETCH(double, extra);
    QFETCH(double, zero);
    QFETCH(int, n);
    QFETCH(EngineError, error);

    AmortizationEngine engine;
    // A good loan with extra is calculated first, so the checks below show the refusal cleared it.
    QCOMPARE(calculate(engine, 7.5, 360, 100000, 100), EngineError::None);
    QCOMPARE(engine.Calculate(rate, years, perYear, principal, extra, zero, n), error);
    // A refused loan leaves nothing of the one before.
    QCOMPARE(engine.PeriodPayment(2), 0.0);
    QCOMPARE(engine.PeriodInterestRate(1), 0.0);
    QCOMPARE(engine.InterestSaved(), 0.0);
}

void AmortizationEngineTest::correctedDay_data()
{
    using namespace std::chrono;
    QTest::addColumn<year_month_day>("rowDate");
    QTest::addColumn<unsigned>("startDay");
    QTest::addColumn<int>("corrected");

    // The corrected day is the start day clamped to the length of the row date's month; the row's
    // own day plays no part.
    QTest::newRow("Feb 28 2023, start 31") << 2023y / February / 28d << 31u << 28;
    QTest::newRow("Feb 28 2024, start 31: leap year") << 2024y / February / 28d << 31u << 29;
    QTest::newRow("Feb 28 2023, start 30") << 2023y / February / 28d << 30u << 28;
    QTest::newRow("Mar 28, start 30") << 2023y / March / 28d << 30u << 30;
    QTest::newRow("Mar 28, start 31") << 2023y / March / 28d << 31u << 31;
    QTest::newRow("Apr 30, start 31") << 2023y / April / 30d << 31u << 30;
    QTest::newRow("Feb 28 2100, start 29: no leap day") << 2100y / February / 28d << 29u << 28;
    QTest::newRow("Feb 28 2000, start 29: leap day") << 2000y / February / 28d << 29u << 29;
    QTest::newRow("Feb 10, start 28") << 2023y / February / 10d << 28u << 28;
}

void AmortizationEngineTest::correctedDay()
{
    QFETCH(std::chrono::year_month_day, rowDate);
    QFETCH(unsigned, startDay);
    QFETCH(int, corrected);
    QCOMPARE(AmortizationEngine::CorrectedDay(rowDate, std::chrono::day(startDay)), corrected);
}

// Uses a console application without a GUI, since the engine needs none.
QTEST_GUILESS_MAIN(AmortizationEngineTest)
#include "amortization_engine_test.moc"
