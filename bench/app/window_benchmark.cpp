// The Schedule command as the user meets it: from the click to the last row
// and the summary on screen, on the real window (offscreen platform); and the
// fitting of the schedule's columns on its own.

#include "amortization_window.h"

#include "screen/grid_setup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class WindowBenchmark : public QObject {
    Q_OBJECT

private slots:
    void scheduleCommand_data();
    void scheduleCommand();
    void columnFitting();
};

void WindowBenchmark::scheduleCommand_data()
{
    QTest::addColumn<QString>("payments");
    QTest::newRow("360 payments") << "360";
    QTest::newRow("1200 payments") << "1200";
}

void WindowBenchmark::scheduleCommand()
{
    QFETCH(QString, payments);

    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText(payments);
    window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window.findChild<QLineEdit*>("txtExtra")->setText("50");
    auto* schedule = window.findChild<QPushButton*>("btnSchedule");
    auto* grid = window.findChild<QTableView*>("mfgSchedule");

    QBENCHMARK
    {
        schedule->click();
        grid->scrollToBottom();
        grid->viewport()->repaint(); // the last rows painted, not merely queued
    }
    QCOMPARE(grid->model()->rowCount(), payments.toInt());
}

// The column fitting alone, on the grid of a 1200-payment schedule: the
// model names the rows of each column's widest values, and only those are
// measured.
void WindowBenchmark::columnFitting()
{
    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText("1200");
    window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window.findChild<QLineEdit*>("txtExtra")->setText("50");
    window.findChild<QPushButton*>("btnSchedule")->click();
    auto* grid = window.findChild<QTableView*>("mfgSchedule");
    QCOMPARE(grid->model()->rowCount(), 1200);

    QBENCHMARK
    {
        fitColumns(*grid, schedule::ScheduleColumns);
    }
}

QTEST_MAIN(WindowBenchmark)
#include "window_benchmark.moc"
