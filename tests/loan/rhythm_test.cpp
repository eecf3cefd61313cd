// The solvers under each payment frequency and compounding: the published
// payments, round trips between the commands, and the rate solved back.

#include "loan/balloon_solver.h"
#include "loan/interest_rate_solver.h"
#include "loan/number_of_payments_solver.h"
#include "loan/payment_amount_solver.h"
#include "loan/principal_solver.h"
#include "loan/rules.h"
#include "loan_to_string.h"

#include <QtTest>

using loan::Compounding;
using loan::Frequency;
using loan::LoanFields;
using loan::Notice;
using loan::Outcome;
using loan::Rhythm;

// Registering Rhythm and LoanFields as metatypes lets QTest::addColumn and QFETCH carry them as
// columns of the data-driven tests below.
Q_DECLARE_METATYPE(Rhythm)
Q_DECLARE_METATYPE(LoanFields)

namespace {

// Builds the typed fields a solver reads. The payment defaults to empty so the payment solver has
// a field to fill, while acceleratedNeedsWholeMonths passes "800" to check that a refused solve
// leaves it as typed.
LoanFields terms(std::string n, std::string rate, std::string principal, std::string payment = "")
{
    LoanFields fields;
    fields.numberOfPayments = std::move(n);
    fields.interestRate = std::move(rate);
    fields.principal = std::move(principal);
    fields.paymentAmount = std::move(payment);
    return fields;
}

// Both tables are indexed by the enum's integer value, so their entries line up with a rhythm only
// while they keep the order of the enumerators; the loops in everyRhythm walk six frequencies and
// four compoundings, matching the table sizes.
QString rhythmName(Rhythm rhythm)
{
    static const char* const frequencies[]
        = { "monthly", "semi-monthly", "biweekly", "weekly", "acc. biweekly", "acc. weekly" };
    static const char* const compoundings[]
        = { "with each payment", "monthly", "semi-annually", "annually" };
    return QString("%1, compounding %2")
        .arg(frequencies[static_cast<int>(rhythm.frequency)],
            compoundings[static_cast<int>(rhythm.compounding)]);
}

// Adds one row per frequency and compounding pair, which relies on both enums counting up from 0
// without gaps to AcceleratedWeekly and Annually: six times four gives 24 rows, each named by
// rhythmName.
void everyRhythm()
{
    QTest::addColumn<Rhythm>("rhythm");
    for (int f = 0; f <= static_cast<int>(Frequency::AcceleratedWeekly); ++f)
        for (int c = 0; c <= static_cast<int>(Compounding::Annually); ++c) {
            const Rhythm rhythm { static_cast<Frequency>(f), static_cast<Compounding>(c) };
            QTest::newRow(qPrintable(rhythmName(rhythm))) << rhythm;
        }
}

// A term of 20 years in payments of the rhythm's frequency.
std::string twentyYears(Rhythm rhythm)
{
    // For example, semi-monthly gives 20 * 24 = 480 payments and accelerated biweekly 20 * 26 =
    // 520.
    return std::to_string(20 * loan::paymentsPerYear(rhythm.frequency));
}

} // namespace

// Each slot runs the solvers under one or more payment rhythms; a slot with a _data partner runs
// once per row that partner adds.
class RhythmTest : public QObject {
    Q_OBJECT

private slots:
    void rhythmFigures();
    void publishedPayments_data();
    void publishedPayments();
    void roundTrips_data();
    void roundTrips();
    void rateSweepSolvesBack();
    void acceleratedNeedsWholeMonths();
    void balloonOfTheRegularPayment_data();
    void balloonOfTheRegularPayment();
};

// Accelerated frequencies count payments like their regular ones, while compounding with each
// payment follows the payment count and any other compounding keeps its own yearly count.
void RhythmTest::rhythmFigures()
{
    QCOMPARE(loan::paymentsPerYear(Frequency::SemiMonthly), 24);
    QCOMPARE(loan::paymentsPerYear(Frequency::AcceleratedBiweekly), 26);
    QCOMPARE(loan::paymentsPerYear(Frequency::AcceleratedWeekly), 52);
    QCOMPARE(loan::compoundingsPerYear({ Frequency::Weekly, Compounding::WithPayments }), 52);
    QCOMPARE(loan::compoundingsPerYear({ Frequency::Weekly, Compounding::SemiAnnually }), 2);
    // Monthly loans compounding with each payment keep their exact rate.
    QCOMPARE(loan::periodicRate(7.5, {}), 7.5 / 1200);
    // With monthly compounding on monthly payments the rate is plain division: 6 percent over 12
    // months and 100 gives 0.005.
    QCOMPARE(loan::periodicRate(6, { Frequency::Monthly, Compounding::Monthly }), 6.0 / 1200);
    // Semi-annual compounding turns 6 percent into 3 percent per half-year, spread over six
    // monthly payments as the sixth root of 1.03 less one, about 0.0049387.
    QCOMPARE(loan::periodicRate(6, { Frequency::Monthly, Compounding::SemiAnnually }),
        std::pow(1.03, 1.0 / 6) - 1);
    const Rhythm canadian { Frequency::Biweekly, Compounding::SemiAnnually };
    // nominalRate undoes periodicRate; QCOMPARE on doubles is fuzzy, so the round trip need only
    // agree to within its relative tolerance.
    QCOMPARE(loan::nominalRate(loan::periodicRate(5.25, canadian), canadian), 5.25);
    // 390 accelerated biweekly payments are 15 years of 26, or 180 whole months; 391 are not, yet
    // the regular biweekly frequency accepts 391.
    QVERIFY(loan::hasWholeMonths(390, Frequency::AcceleratedBiweekly));
    QVERIFY(!loan::hasWholeMonths(391, Frequency::AcceleratedBiweekly));
    QVERIFY(loan::hasWholeMonths(391, Frequency::Biweekly));
}

// Each row gives the payment a solver must write, to the cent, for a loan whose payment field is
// empty; rows written as Rhythm {} or with one member leave the rest at the struct's defaults.
void RhythmTest::publishedPayments_data()
{
    QTest::addColumn<LoanFields>("fields");
    QTest::addColumn<Rhythm>("rhythm");
    QTest::addColumn<QString>("payment");

    const auto semi = Compounding::SemiAnnually;
    QTest::newRow("200000 at 7.5 semi-annually, monthly")
        << terms("180", "7.5", "200000") << Rhythm { Frequency::Monthly, semi } << "1841.03";
    QTest::newRow("200000 at 7.5 semi-annually, biweekly")
        << terms("390", "7.5", "200000") << Rhythm { Frequency::Biweekly, semi } << "848.30";
    QTest::newRow("200000 at 7.5 semi-annually, accelerated biweekly") << terms("390", "7.5",
        "200000") << Rhythm { Frequency::AcceleratedBiweekly, semi } << "920.51";
    QTest::newRow("100000 at 10 semi-annually, biweekly")
        << terms("780", "10", "100000") << Rhythm { Frequency::Biweekly, semi } << "397.28";
    QTest::newRow("130000 at 12 semi-annually, monthly")
        << terms("360", "12", "130000") << Rhythm { Frequency::Monthly, semi } << "1308.30";
    QTest::newRow("300000 at 6.5 accelerated biweekly")
        << terms("780", "6.5", "300000") << Rhythm { Frequency::AcceleratedBiweekly } << "948.10";
    QTest::newRow("250000 at 6.75 accelerated biweekly, compounding monthly")
        << terms("780", "6.75", "250000")
        << Rhythm { Frequency::AcceleratedBiweekly, Compounding::Monthly } << "810.75";
    QTest::newRow("12000 at 6 over 18 months")
        << terms("18", "6", "12000") << Rhythm {} << "698.78";
    // At no interest the payment is 12000 / 18 = 666.666..., written to the cent as 666.67.
    QTest::newRow("12000 at 0 over 18 months")
        << terms("18", "0", "12000") << Rhythm {} << "666.67";
}

void RhythmTest::publishedPayments()
{
    QFETCH(LoanFields, fields);
    QFETCH(Rhythm, rhythm);
    QFETCH(QString, payment);

    loan::LoanTerms terms;
    QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
    // Comparing the written text rather than its value checks the two-decimal format as well as
    // the figure.
    QCOMPARE(QString::fromStdString(fields.paymentAmount), payment);
}

void RhythmTest::roundTrips_data()
{
    everyRhythm();
}

// Each step clears one field so its solver has exactly one unknown, and later steps read the
// figures written earlier, so the principal recovered from the cent-rounded payment carries into
// the next solves.
void RhythmTest::roundTrips()
{
    QFETCH(Rhythm, rhythm);

    // At 0 % the payments add up to this principal exactly.
    for (const char* rate : { "5.875", "0", "12.25" }) {
        LoanFields fields = terms(twentyYears(rhythm), rate, "312000");
        loan::LoanTerms terms;
        QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
        const std::string payment = fields.paymentAmount;

        // payment -> principal -> payment
        fields.principal.clear();
        QCOMPARE(loan::solvePrincipal(fields, terms, rhythm), Outcome {});
        const double principal = *loan::ReadNumber(fields.principal);
        // The payment was rounded to cents, so the principal it implies drifts from 312000; 50
        // bounds that drift over the longest terms.
        QVERIFY2(std::abs(principal - 312000) < 50, fields.principal.c_str());
        fields.paymentAmount.clear();
        QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
        // Solving again from the drifted principal must land on the same cent text as the first
        // payment.
        QCOMPARE(fields.paymentAmount, payment);

        // the rate solved back
        fields.interestRate.clear();
        QCOMPARE(loan::solveInterestRate(fields, terms, rhythm), Outcome {});
        // The rate is compared as text, so "0" must come back as "0" and "12.25" without added
        // digits.
        QCOMPARE(fields.interestRate, std::string(rate));

        // the number of payments solved back: the term, to the hundredth of a year
        fields.numberOfPayments.clear();
        QCOMPARE(loan::solveNumberOfPayments(fields, terms, rhythm), Outcome {});
        // The count must come back as the exact 20-year count, such as 480 for semi-monthly.
        QCOMPARE(fields.numberOfPayments, twentyYears(rhythm));
    }
}

// The sweep covers 0.001 through 14.986 percent in steps of 0.037, 406 rates for each of the three
// rhythms.
void RhythmTest::rateSweepSolvesBack()
{
    // Every rate typed with three decimals solves back to itself.
    for (const Rhythm rhythm : { Rhythm {}, Rhythm { Frequency::Weekly, Compounding::Monthly },
             Rhythm { Frequency::Biweekly, Compounding::SemiAnnually } }) {
        for (int thousandths = 1; thousandths <= 15000; thousandths += 37) {
            // NumberText writes no trailing zeros, so 38 thousandths becomes "0.038" and the
            // solved rate must reproduce that exact text.
            const std::string rate = loan::NumberText(thousandths / 1000.0);
            LoanFields fields = terms(twentyYears(rhythm), rate, "400000");
            loan::LoanTerms terms;
            QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
            fields.interestRate.clear();
            QCOMPARE(loan::solveInterestRate(fields, terms, rhythm), Outcome {});
            QCOMPARE(fields.interestRate, rate);
        }
    }
}

void RhythmTest::acceleratedNeedsWholeMonths()
{
    const Rhythm accelerated { Frequency::AcceleratedWeekly, Compounding::WithPayments };
    const Outcome notice = loan::fail(Notice::AcceleratedNeedsWholeMonths);
    loan::LoanTerms terms;

    // The global qualifier reaches the helper, since the local LoanTerms named terms hides it.
    LoanFields fields = ::terms("14", "6", "10000", "800");
    QCOMPARE(loan::solvePaymentAmount(fields, terms, accelerated), notice);
    QCOMPARE(fields.paymentAmount, std::string("800")); // nothing written
    QCOMPARE(loan::solvePrincipal(fields, terms, accelerated), notice);
    QCOMPARE(loan::solveInterestRate(fields, terms, accelerated), notice);
    fields.numberOfPayments = "13"; // three months
    // Thirteen accelerated weekly payments pass the whole-months rule where fourteen did not, so
    // this solve succeeds and writes the payment.
    QCOMPARE(loan::solvePaymentAmount(fields, terms, accelerated), Outcome {});
    // A quarter of the payment of the same loan over three months.
    LoanFields monthly = ::terms("3", "6", "10000");
    QCOMPARE(loan::solvePaymentAmount(monthly, terms, Rhythm {}), Outcome {});
    // The monthly rate is 6 / 1200 = 0.005 over three months; the accelerated weekly payment must
    // equal that monthly payment divided by four and rounded to cents.
    QCOMPARE(*loan::ReadNumber(fields.paymentAmount),
        loan::RoundToPlaces(*loan::levelPayment(10000, 0.005, 3) / 4, 2));
    // Rounding the quarter moves it by at most half a cent, four times that is two cents, and the
    // monthly payment's own rounding adds another half cent, so 0.03 covers both.
    QVERIFY(std::abs(*loan::ReadNumber(fields.paymentAmount) * 4
                - *loan::ReadNumber(monthly.paymentAmount))
        < 0.03);
}

void RhythmTest::balloonOfTheRegularPayment_data()
{
    QTest::addColumn<Rhythm>("rhythm");
    // Stopping at Weekly leaves the accelerated frequencies out, giving 16 rows, provided the
    // accelerated enumerators come after Weekly as the name table orders them.
    for (int f = 0; f <= static_cast<int>(Frequency::Weekly); ++f)
        for (int c = 0; c <= static_cast<int>(Compounding::Annually); ++c) {
            const Rhythm rhythm { static_cast<Frequency>(f), static_cast<Compounding>(c) };
            QTest::newRow(qPrintable(rhythmName(rhythm))) << rhythm;
        }
}

void RhythmTest::balloonOfTheRegularPayment()
{
    QFETCH(Rhythm, rhythm);

    // The regular payment leaves only its rounding behind after the last period.
    LoanFields fields = terms(twentyYears(rhythm), "5.875", "250000");
    loan::LoanTerms terms;
    QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
    QCOMPARE(loan::solveBalloon(fields, terms, rhythm), Outcome {});
    // At 5.875 percent the leftover balance may reach up to 20 in either direction before the
    // check fails.
    QVERIFY2(std::abs(*loan::ReadNumber(fields.balloon)) < 20, fields.balloon.c_str());

    fields = ::terms(twentyYears(rhythm), "0", "250000");
    QCOMPARE(loan::solvePaymentAmount(fields, terms, rhythm), Outcome {});
    QCOMPARE(loan::solveBalloon(fields, terms, rhythm), Outcome {});
    // At no interest each payment's rounding leaves less than a cent per payment: 250000 over 240
    // monthly payments is 1041.67, overpaying 0.0033 each, about 0.80 in all against a bound of
    // 2.40.
    QVERIFY2(
        std::abs(*loan::ReadNumber(fields.balloon)) < 0.01 * std::stoi(fields.numberOfPayments),
        fields.balloon.c_str());
}

// The test needs no application object, so QTEST_APPLESS_MAIN builds main without one.
QTEST_APPLESS_MAIN(RhythmTest)
#include "rhythm_test.moc"
