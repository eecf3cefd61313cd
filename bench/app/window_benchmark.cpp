// The Schedule command as the user meets it: from the click to the last row
// and the summary on screen, on the real window (offscreen platform), for
// monthly and weekly loans and for loans with many rate steps or plan
// entries; and the fitting of the schedule's columns on its own.

#include "amortization_window.h"
#include "settings_dialog.h"

#include "screen/grid_setup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Rows = QList<QStringList>;

// Opens a settings dialog by its button and puts these rows in its grid, as
// the dialog would hold them after typing, then OK.
void setDialogRows(AmortizationWindow& window, const char* button, const Rows& rows)
{
    QTimer::singleShot(0, [rows] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->grid()->model()->setRows(rows);
        dialog->accept();
    });
    window.findChild<QPushButton*>(button)->click();
}

// 100 steps of the rate, every 11 payments from payment 13.
Rows rateSteps()
{
    Rows rows;
    for (int step = 0; step < 100; ++step)
        rows.append({ QString::number(13 + 11 * step), QString::number(5 + (step % 7) * 0.25) });
    return rows;
}

// 100 plan entries: yearly, once-only and every-payment extras in turn.
Rows planEntries()
{
    Rows rows;
    for (int entry = 0; entry < 100; ++entry) {
        const int from = 12 + 11 * entry;
        switch (entry % 3) {
        case 0: // Every year
            rows.append({ "1", "500", QString::number(from), {} });
            break;
        case 1: // Once
            rows.append({ "2", "1000", QString::number(from), {} });
            break;
        default: // Every payment, for two years
            rows.append({ "0", "20", QString::number(from), QString::number(from + 24) });
        }
    }
    return rows;
}

} // namespace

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
    QTest::addColumn<int>("frequency");
    QTest::addColumn<Rows>("steps");
    QTest::addColumn<Rows>("plan");
    QTest::newRow("360 payments") << "360" << 0 << Rows() << Rows();
    QTest::newRow("1200 payments") << "1200" << 0 << Rows() << Rows();
    QTest::newRow("1200 weekly payments") << "1200" << 3 << Rows() << Rows();
    QTest::newRow("1200 payments, 100 rate steps") << "1200" << 0 << rateSteps() << Rows();
    QTest::newRow("1200 payments, 100 plan entries") << "1200" << 0 << Rows() << planEntries();
}

void WindowBenchmark::scheduleCommand()
{
    QFETCH(QString, payments);
    QFETCH(int, frequency);
    QFETCH(Rows, steps);
    QFETCH(Rows, plan);

    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText(payments);
    window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window.findChild<QLineEdit*>("txtExtra")->setText("50");
    window.findChild<QComboBox*>("cboFrequency")->setCurrentIndex(frequency);
    if (!steps.isEmpty())
        setDialogRows(window, "btnRateChanges", steps);
    if (!plan.isEmpty())
        setDialogRows(window, "btnPrepayments", plan);
    QCOMPARE(
        window.findChild<QPushButton*>("btnRateChanges")->text().contains("100"), !steps.isEmpty());
    QCOMPARE(
        window.findChild<QPushButton*>("btnPrepayments")->text().contains("100"), !plan.isEmpty());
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
