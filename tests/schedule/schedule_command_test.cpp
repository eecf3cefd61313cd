// The Schedule command on its fields: the notices in their order with the
// traces they leave, the rows and their dates, and the summary.

#include "loan_to_string.h"
#include "schedule/schedule_command.h"

#include <QtTest>

using namespace std::chrono;
using loan::Field;
using loan::LoanFields;
using loan::Notice;
using loan::Outcome;
using schedule::AmortizationEngine;
using schedule::ScheduleResult;

// Registers the types carried in the data tables for QFETCH and QTEST, including the dates inside
// QList<year_month_day>.
Q_DECLARE_METATYPE(LoanFields)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(year_month_day)

namespace {

// Besides the loan terms, fills balloon, interestSaved, paymentsSaved and scheduleEnabled with set
// values. The tests can then see which of them runSchedule clears and which it leaves as they
// were.
LoanFields terms(std::string n, std::string rate, std::string principal, std::string payment = "",
    std::string extra = "")
{
    LoanFields fields;
    fields.numberOfPayments = std::move(n);
    fields.interestRate = std::move(rate);
    fields.principal = std::move(principal);
    fields.paymentAmount = std::move(payment);
    fields.extra = std::move(extra);
    fields.balloon = "6.39";
    fields.interestSaved = "$1.00";
    fields.paymentsSaved = "3";
    fields.scheduleEnabled = false;
    return fields;
}

// Holds everything runSchedule reads and writes, so a test can inspect fields, parsed terms,
// engine and result after a call. The same state can also be run again.
struct Run {
    LoanFields fields;
    loan::LoanTerms terms;
    loan::LoanSettings settings;
    AmortizationEngine engine;
    ScheduleResult result;

    Outcome operator()(year_month_day start = 2024y / January / 15d)
    {
        return schedule::runSchedule(fields, terms, settings, engine, start, result);
    }
};

} // namespace

class ScheduleCommandTest : public QObject {
    Q_OBJECT

private slots:
    void stopsWithNotice_data();
    void stopsWithNotice();
    void writesPaymentAndRows();
    void shorterScheduleReplacesLonger();
    void extraPayingOffEarlyCountsSavedPayments();
    void paymentAmountIsTheRegularPayment_data();
    void paymentAmountIsTheRegularPayment();
    void rowDates_data();
    void rowDates();
    void startDayUpTo28NeverMoves();
};

// Each row gives the fields before the run, the expected failing Outcome and the fields after it.
// Empty numbers become "0" and an empty extra "0.00" even when the run stops. The balloon is
// cleared in some failures and kept in others.
void ScheduleCommandTest::stopsWithNotice_data()
{
    QTest::addColumn<LoanFields>("before");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<LoanFields>("after");

    {
        LoanFields after = terms("0", "0", "0", "0", "0.00");
        after.balloon.clear();
        QTest::newRow("all empty: zeros, 0.00 extra, balloon cleared")
            << terms("", "", "", "", "") << loan::fail(Notice::ScheduleNeedsTerms) << after;
    }
    {
        // Only the principal is missing; the rate and count are kept as typed, and the empty
        // principal and payment become "0".
        LoanFields after = terms("360", "7.5", "0", "0", "0.00");
        after.balloon.clear();
        QTest::newRow("no principal")
            << terms("360", "7.5", "") << loan::fail(Notice::ScheduleNeedsTerms) << after;
    }
    {
        // The empty rate becomes "0", while the unreadable extra text stays in the field
        // unchanged.
        LoanFields after = terms("18", "0", "1000", "0", "oops");
        after.balloon.clear();
        QTest::newRow("18 payments and no rate are a loan: its unreadable extra stops it") << terms(
            "18", "", "1000", "", "oops") << loan::fail(Notice::NotANumber, Field::Extra) << after;
    }
    // The unreadable rate text stays as typed, and the balloon keeps its 6.39.
    QTest::newRow("unreadable rate: balloon kept")
        << terms("12", "1.2.3", "1000") << loan::fail(Notice::NotANumber, Field::InterestRate)
        << terms("12", "1.2.3", "1000", "0", "0.00");
    QTest::newRow("unreadable payment amount")
        << terms("12", "5", "1000", "x") << loan::fail(Notice::NotANumber, Field::PaymentAmount)
        << terms("12", "5", "1000", "x", "0.00");
    // 40000 payments is refused with TooManyPayments and the balloon kept. Contrast 1212 below,
    // which is cleared and refused with OutOfRange.
    QTest::newRow("40000 payments")
        << terms("40000", "5", "1000") << loan::fail(Notice::TooManyPayments)
        << terms("40000", "5", "1000", "0", "0.00");
    {
        LoanFields after = terms("12", "5", "1000", "0", "1.2.3");
        after.balloon.clear();
        QTest::newRow("unreadable extra") << terms("12", "5", "1000", "", "1.2.3")
                                          << loan::fail(Notice::NotANumber, Field::Extra) << after;
    }
    {
        // The typed payment 12.5 and principal 1000 stay unformatted, unlike a successful run that
        // writes 1000.00.
        LoanFields after = terms("1212", "5", "1000", "12.5", "0.00");
        after.balloon.clear();
        QTest::newRow("1212 payments: the engine refuses, payment and principal kept")
            << terms("1212", "5", "1000", "12.5") << loan::fail(Notice::OutOfRange) << after;
    }
    {
        LoanFields after = terms("12", "-100", "1000", "0", "0.00");
        after.balloon.clear();
        QTest::newRow("rate -100 %")
            << terms("12", "-100", "1000") << loan::fail(Notice::OutOfRange) << after;
    }
}

void ScheduleCommandTest::stopsWithNotice()
{
    QFETCH(LoanFields, before);
    QFETCH(Outcome, outcome);
    QFETCH(LoanFields, after);

    Run run;
    run.fields = before;
    // Seeds an earlier result of 3 rows and a marked summary, so the checks below show a failing
    // run leaves the previous result as it was.
    run.result.rows.resize(3);
    run.result.summary.numberOfPayments = "earlier";
    QCOMPARE(run(), outcome);
    QCOMPARE(run.fields.numberOfPayments, after.numberOfPayments);
    QCOMPARE(run.fields.interestRate, after.interestRate);
    QCOMPARE(run.fields.principal, after.principal);
    QCOMPARE(run.fields.paymentAmount, after.paymentAmount);
    QCOMPARE(run.fields.extra, after.extra);
    QCOMPARE(run.fields.balloon, after.balloon);
    QVERIFY(run.fields == after); // and the savings fields and the button untouched
    QCOMPARE(run.result.rows.size(), std::size_t { 3 });
    QCOMPARE(run.result.summary.numberOfPayments, std::string("earlier"));
}

void ScheduleCommandTest::writesPaymentAndRows()
{
    Run run;
    // 12 payments at 12 % on 1000, with a typed payment of 5 that the run overwrites.
    run.fields = terms("12", "12", "1000", "5");
    const auto start = 2024y / March / 5d;
    QCOMPARE(run(start), Outcome {});

    QCOMPARE(run.fields.paymentAmount, std::string("88.85")); // the typed 5 replaced
    // The principal is rewritten with two decimals, while the rate stays exactly as typed.
    QCOMPARE(run.fields.principal, std::string("1000.00"));
    QCOMPARE(run.fields.interestRate, std::string("12"));
    QCOMPARE(run.fields.extra, std::string("0.00"));
    QVERIFY(run.fields.balloon.empty());
    QCOMPARE(run.fields.interestSaved, std::string("$1.00"));
    QCOMPARE(run.fields.paymentsSaved, std::string("3"));
    QCOMPARE(run.fields.scheduleEnabled, false);

    const auto& rows = run.result.rows;
    QCOMPARE(rows.size(), std::size_t { 12 });
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(rows[k - 1].period, k);
    QCOMPARE(rows[0].date, start);
    // Twelve monthly rows from 5 March 2024 end on 5 February 2025; dateAfterLastRow is the date a
    // 13th row would take.
    QCOMPARE(rows[11].date, 2025y / February / 5d);
    QCOMPARE(run.result.dateAfterLastRow, 2025y / March / 5d);

    const auto& first = rows.front();
    // At 12 % a monthly period charges 1 %: interest 1000 × 1 % = 10.00, so 88.85 - 10.00 = 78.85
    // principal and 1000 - 78.85 = 921.15 left.
    QCOMPARE(first.interestRate, 12.0);
    QCOMPARE(first.principal, 921.15);
    QCOMPARE(first.payment, 88.85);
    QCOMPARE(first.appliedPrincipal, 78.85);
    QCOMPARE(first.appliedInterest, 10.0);
    QCOMPARE(first.totalInterest, 10.0);
    QCOMPARE(first.totalPrincipal, 78.85);
    QCOMPARE(first.totalExtra, 0.0);
    QCOMPARE(rows.back().principal, 0.0);
    QCOMPARE(rows.back().totalPrincipal, 1000.0);

    const auto& summary = run.result.summary;
    QCOMPARE(summary.numberOfPayments, std::string("12"));
    QCOMPARE(summary.interestRate, 12.0);
    QCOMPARE(summary.principal, 1000.0);
    QCOMPARE(summary.paymentAmount, 88.85);
    QCOMPARE(summary.startDate, start);
    QCOMPARE(summary.extraPrincipal, 0.0);
    QCOMPARE(summary.interestSaved, 0.0);
    QCOMPARE(summary.paymentsSaved, 0);

    // terms keeps the parsed inputs of the run.
    QCOMPARE(run.terms.NumberOfPayments, std::int16_t { 12 });
    QCOMPARE(run.terms.PaymentAmount, 5.0); // the figure read, not the engine's
}

void ScheduleCommandTest::shorterScheduleReplacesLonger()
{
    Run run;
    run.fields = terms("360", "7.5", "100000");
    QCOMPARE(run(), Outcome {});
    // 360 payments at 7.5 % on 100000, started on the Run's default date.
    QCOMPARE(run.result.rows.size(), std::size_t { 360 });
    QCOMPARE(run.fields.paymentAmount, std::string("699.21"));
    // The last row pays 705.60 while the field shows the regular 699.21.
    QCOMPARE(run.result.rows.back().payment, 705.60);

    run.fields.numberOfPayments = "120";
    // A second run on the same Run must replace the 360 rows, not leave a stale tail after the 120
    // new ones.
    QCOMPARE(run(), Outcome {});
    QCOMPARE(run.result.rows.size(), std::size_t { 120 });
    QCOMPARE(run.result.summary.numberOfPayments, std::string("120"));
}

void ScheduleCommandTest::extraPayingOffEarlyCountsSavedPayments()
{
    Run run;
    // An extra of 30000 on 100000 is large enough to repay the loan within the first year.
    run.fields = terms("360", "7.5", "100000", "", "30000");
    QCOMPARE(run(), Outcome {});

    const auto& rows = run.result.rows;
    // paidPeriods counts the rows up to and including the payoff, so the payoff row is at index
    // paid - 1.
    const int paid = run.engine.paidPeriods();
    QVERIFY(paid > 1 && paid < 12);
    const auto& payoff = rows[paid - 1];
    QVERIFY(payoff.payment != 0 && !payoff.afterPayoff);
    // Regular principal and extra together repay the 100000 exactly.
    QCOMPARE(payoff.totalPrincipal + payoff.totalExtra, 100000.0);
    QVERIFY(payoff.totalInterest > 0);
    // Every later row pays nothing and keeps the loan's final totals.
    for (int k = paid + 1; k <= 360; ++k) {
        const auto& row = rows[k - 1];
        QVERIFY(row.afterPayoff);
        QCOMPARE(row.period, k);
        QCOMPARE(row.principal, 0.0);
        QCOMPARE(row.payment, 0.0);
        QCOMPARE(row.appliedPrincipal, 0.0);
        QCOMPARE(row.appliedInterest, 0.0);
        QCOMPARE(row.interestRate, 0.0); // as the engine reports it
        QCOMPARE(row.totalInterest, payoff.totalInterest);
        QCOMPARE(row.totalPrincipal, payoff.totalPrincipal);
        QCOMPARE(row.totalExtra, payoff.totalExtra);
    }
    // Every row after the payoff counts as a payment saved.
    QCOMPARE(run.result.summary.paymentsSaved, 360 - paid);
    QCOMPARE(run.result.summary.extraPrincipal, 30000.0);
    QCOMPARE(run.result.summary.interestSaved, run.engine.InterestSaved());
    QVERIFY(run.result.summary.interestSaved > 100000);
    // The field keeps the same regular payment the loan without extra shows, not an adjusted one.
    QCOMPARE(run.fields.paymentAmount, std::string("699.21"));
}

void ScheduleCommandTest::paymentAmountIsTheRegularPayment_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("paidPeriods");

    // Extras of 1100 and 5000 repay the 1200 loan by payment 2 and by payment 1, yet row 1's
    // payment stays 102.73.
    QTest::newRow("no extra") << "0" << 12;
    QTest::newRow("repaid by payment 2") << "1100" << 2;
    QTest::newRow("repaid by payment 1") << "5000" << 1;
}

// Whenever the loan is repaid, the field gets row 1's payment, which is the
// Payment Amount command's: 1200 at 5 % over 12 payments pays 102.73.
void ScheduleCommandTest::paymentAmountIsTheRegularPayment()
{
    QFETCH(QString, extra);
    QFETCH(int, paidPeriods);

    Run run;
    run.fields = terms("12", "5", "1200", "", extra.toStdString());
    QCOMPARE(run(), Outcome {});
    QCOMPARE(run.engine.paidPeriods(), paidPeriods);
    QCOMPARE(run.fields.paymentAmount, std::string("102.73"));
    QCOMPARE(run.result.rows.front().payment, 102.73);
    QCOMPARE(run.result.summary.paymentAmount, 102.73);
}

// A day past a month's end clamps to that month's last day, and the next month returns to the
// start day. Jan 31 goes to Feb 29 in 2024 and back to Mar 31. A start on Feb 29 keeps 29, since
// that is the start day.
void ScheduleCommandTest::rowDates_data()
{
    QTest::addColumn<year_month_day>("start");
    QTest::addColumn<QList<year_month_day>>("dates");

    QTest::newRow("Jan 31, 2024: leap February, then back to the 31st")
        << 2024y / January / 31d
        << QList<year_month_day> { 2024y / January / 31d, 2024y / February / 29d,
               2024y / March / 31d, 2024y / April / 30d, 2024y / May / 31d, 2024y / June / 30d };
    QTest::newRow("Jan 31, 2023") << 2023y / January / 31d
                                  << QList<year_month_day> { 2023y / January / 31d,
                                         2023y / February / 28d, 2023y / March / 31d };
    QTest::newRow("Jan 30, 2023") << 2023y / January / 30d
                                  << QList<year_month_day> { 2023y / January / 30d,
                                         2023y / February / 28d, 2023y / March / 30d };
    QTest::newRow("Feb 29, 2024") << 2024y / February
            / 29d << QList<year_month_day> { 2024y / February / 29d, 2024y / March / 29d };
    QTest::newRow("Dec 31 into the next year")
        << 2023y / December / 31d
        << QList<year_month_day> { 2023y / December / 31d, 2024y / January / 31d,
               2024y / February / 29d };
}

void ScheduleCommandTest::rowDates()
{
    QFETCH(year_month_day, start);
    QFETCH(QList<year_month_day>, dates);

    Run run;
    // 24 payments, so dateAfterLastRow falls two years after the start.
    run.fields = terms("24", "5", "1000");
    QCOMPARE(run(start), Outcome {});
    for (qsizetype i = 0; i < dates.size(); ++i)
        QCOMPARE(run.result.rows[std::size_t(i)].date, dates[i]);
    // Two years on, the day is the start day again, or the month's last.
    const auto last = run.result.dateAfterLastRow;
    QCOMPARE(
        year_month(last.year(), last.month()), year_month(start.year(), start.month()) + years(2));
    // The day is the start day unless the month is shorter. A start on 29 February 2024 gives
    // February 2026, which has 28 days, so day 28.
    QCOMPARE(last.day(),
        std::min(
            start.day(), year_month_day_last(last.year(), month_day_last(last.month())).day()));
}

// Days 1 to 28 exist in every month, so nextRowDate never clamps them. Twenty-four steps from
// January 2023 land on the same day in January 2025.
void ScheduleCommandTest::startDayUpTo28NeverMoves()
{
    for (unsigned d = 1; d <= 28; ++d) {
        auto date = 2023y / January / day(d);
        for (int i = 0; i < 24; ++i) {
            // The start day is passed alongside the date, so a clamped date could return to it the
            // next month.
            date = schedule::nextRowDate(date, day(d));
            QCOMPARE(date.day(), day(d));
        }
        QCOMPARE(date, 2025y / January / day(d));
    }
}

// Runs the slots under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(ScheduleCommandTest)
#include "schedule_command_test.moc"
