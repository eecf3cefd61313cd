// Loan files as the user meets them: Open of a long loan with many
// prepayments and rate changes, from the file to the schedule on screen, on
// the real window (offscreen platform); and the command line's exports of a
// 1200-row schedule as whole processes, from start to exit. Run with
// -median 9 for the figures in the performance note.

#include "amortization_window.h"

#include "document/loan_file_writer.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class LoanFileBenchmark : public QObject {
    Q_OBJECT

private slots:
    // The recent list Open keeps goes to settings of the benchmark's own.
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    void openLongLoan();
    void commandLineExport_data();
    void commandLineExport();

private:
    QTemporaryDir folder_;
};

namespace {

// 1200 monthly payments, a rate change every 100 and a prepayment every 12.
document::LoanDocument longLoan()
{
    document::LoanDocument loan;
    loan.numberOfPayments = "1200";
    loan.interestRate = "7.5";
    loan.principal = "250000";
    loan.startDate = QDate(2027, 1, 31);
    for (int change = 1; change <= 10; ++change)
        loan.settings.rateChanges.push_back(
            { change * 100, QString::number(7.5 - change * 0.25).toStdString() });
    for (int prepayment = 1; prepayment <= 100; ++prepayment)
        loan.settings.prepayments.push_back(
            { loan::PrepaymentKind::Once, "10", prepayment * 12, 0 });
    return loan;
}

} // namespace

void LoanFileBenchmark::openLongLoan()
{
    const QString path = folder_.filePath("Long.qloan");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document::loanFileBytes(longLoan()));
    file.close();

    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* grid = window.findChild<QTableView*>("mfgSchedule");
    QBENCHMARK
    {
        QVERIFY(window.openLoanFile(path));
        grid->viewport()->repaint(); // the first rows painted, not merely queued
    }
    QVERIFY(grid->model()->rowCount() > 1000);
}

void LoanFileBenchmark::commandLineExport_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::newRow("--export-csv") << "--export-csv"
                                  << "schedule.csv";
    QTest::newRow("--export-pdf") << "--export-pdf"
                                  << "schedule.pdf";
}

void LoanFileBenchmark::commandLineExport()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    const QStringList arguments { "--number-of-payments", "1200", "--interest-rate", "7.5",
        "--principal", "250000", "--start-date", "2027-01-31", option, folder_.filePath(output) };
    QBENCHMARK
    {
        QProcess program;
        program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
    }
    QVERIFY(QFile(folder_.filePath(output)).size() > 0);
}

QTEST_MAIN(LoanFileBenchmark)
#include "loan_file_benchmark.moc"
