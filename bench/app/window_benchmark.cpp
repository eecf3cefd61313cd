// The Schedule command as the user meets it: from the click to the last row
// and the summary on screen, on the real window (offscreen platform).

#include "amortization_window.h"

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

QTEST_MAIN(WindowBenchmark)
#include "window_benchmark.moc"
