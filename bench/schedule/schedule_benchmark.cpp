// The schedule at its largest, 1200 payments: the engine alone, the whole
// Schedule command (monthly, weekly, with 100 rate steps, with a plan of 100
// extra payments), and the grid model filled and every cell's text produced
// (more than a view ever asks for, since it only paints the visible rows).

#include "models/schedule_model.h"
#include "schedule/amortization_engine.h"
#include "schedule/schedule_command.h"

#include <QtTest>

using namespace std::chrono;

namespace {

// The loan every schedule case starts from: 1200 payments of 250000 at 6.5% with an extra of 10.
loan::LoanFields longLoan()
{
    loan::LoanFields fields;
    fields.numberOfPayments = "1200";
    fields.interestRate = "6.5";
    fields.principal = "250000";
    fields.extra = "10";
    return fields;
}

// Only frequency and compounding differ from default settings, so this case isolates their cost.
loan::LoanSettings weekly()
{
    loan::LoanSettings settings;
    settings.frequency = loan::Frequency::Weekly;
    settings.compounding = loan::Compounding::SemiAnnually;
    return settings;
}

loan::LoanSettings hundredRateSteps()
{
    loan::LoanSettings settings;
    // Steps fall at payments 11, 23, … 1199 (12k − 1 for k = 1..100), alternating 7.25 for odd k
    // and 5.75 for even k, so every step really changes the rate.
    for (int k = 1; k <= 100; ++k)
        settings.rateChanges.push_back({ 12 * k - 1, k % 2 ? "7.25" : "5.75" });
    return settings;
}

// Every kind of entry, spread over the loan, keeping the term so that each
// extra re-amortizes the payment.
loan::LoanSettings hundredPlanEntries()
{
    loan::LoanSettings settings;
    settings.afterPrepayment = loan::AfterPrepayment::LowerPayment;
    for (int k = 1; k <= 100; ++k) {
        // k % 3 cycles the kind through the enum's values 0, 1 and 2; entries start at payments
        // 11, 22, … 1100, and only EveryPayment entries get an end, five payments after their
        // start.
        const auto kind = static_cast<loan::PrepaymentKind>(k % 3);
        settings.prepayments.push_back(
            { kind, "25", 11 * k, kind == loan::PrepaymentKind::EveryPayment ? 11 * k + 5 : 0 });
    }
    return settings;
}

} // namespace

// QTest::addColumn needs a registered metatype to carry LoanSettings as a data column.
Q_DECLARE_METATYPE(loan::LoanSettings)

class ScheduleBenchmark : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale so anything formatted through QLocale() gives the same texts on
    // every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void engineCalculateAndReadRows();
    void scheduleCommand_data();
    void scheduleCommand();
    void modelFillAndDisplayText();
};

void ScheduleBenchmark::engineCalculateAndReadRows()
{
    // The engine outlives the loop; Reset at the start of each pass makes every Calculate start
    // from a clean state.
    schedule::AmortizationEngine engine;
    // Every query result is added in, so the reads have a use and the final check proves the
    // engine produced figures.
    double sum = 0;
    QBENCHMARK
    {
        engine.Reset();
        engine.Calculate(6.5, 100, 12, 250000, 10, 0, 1200);
        for (int k = 1; k <= 1200; ++k) {
            // The period queries take the period as a double.
            const double p = k;
            sum += engine.PeriodInterestRate(p) + engine.PeriodPrincipal(p)
                + engine.PeriodPayment(p) + engine.PeriodAppliedPrincipal(p)
                + engine.PeriodAppliedInterest(p) + engine.PeriodTotalInterest(p)
                + engine.PeriodTotalPrincipal(p) + engine.PeriodTotalExtra(p);
        }
        sum += engine.InterestSaved();
    }
    QVERIFY(sum != 0);
}

void ScheduleBenchmark::scheduleCommand_data()
{
    QTest::addColumn<loan::LoanSettings>("settings");
    // Default settings: the plain monthly case.
    QTest::newRow("1200 monthly") << loan::LoanSettings {};
    QTest::newRow("1200 weekly, compounding semi-annually") << weekly();
    QTest::newRow("1200 monthly, 100 rate steps") << hundredRateSteps();
    QTest::newRow("1200 monthly, 100 plan entries, lowering the payment") << hundredPlanEntries();
}

void ScheduleBenchmark::scheduleCommand()
{
    QFETCH(loan::LoanSettings, settings);
    // Engine, terms and result are reused across passes; each runSchedule overwrites result.
    schedule::AmortizationEngine engine;
    loan::LoanTerms terms;
    schedule::ScheduleResult result;
    QBENCHMARK
    {
        loan::LoanFields fields = longLoan();
        QVERIFY(
            schedule::runSchedule(fields, terms, settings, engine, 2024y / January / 31d, result)
                .ok());
    }
    // Every case must still give all 1200 rows.
    QCOMPARE(result.rows.size(), std::size_t { 1200 });
}

void ScheduleBenchmark::modelFillAndDisplayText()
{
    schedule::AmortizationEngine engine;
    loan::LoanTerms terms;
    schedule::ScheduleResult result;
    // runSchedule takes the fields by non-const reference, so this copy is the one it may rewrite;
    // inside the benchmark loop above, fields are rebuilt each pass so each run reads the same
    // texts.
    loan::LoanFields fields = longLoan();
    // The schedule is computed once, outside the timing; only filling the model and producing its
    // texts are measured.
    QVERIFY(schedule::runSchedule(fields, terms, {}, engine, 2024y / January / 31d, result).ok());

    schedule::ScheduleModel model;
    qsizetype characters = 0;
    QBENCHMARK
    {
        model.setRows(result.rows);
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                characters += model.data(model.index(r, c)).toString().size();
    }
    QVERIFY(characters > 0);
}

// No widgets are used, so a QCoreApplication suffices.
QTEST_GUILESS_MAIN(ScheduleBenchmark)
#include "schedule_benchmark.moc"
