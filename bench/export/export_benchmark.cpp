// Copy, CSV and workbook export of a 1200-row schedule: the text builders
// alone, and the commands on the real window from the menu item to the
// clipboard or the file on disk (offscreen platform).

#include "amortization_window.h"

#include "export/clipboard_text.h"
#include "export/csv_text.h"
#include "models/schedule_model.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

class ExportBenchmark : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window_.reset(); }
    void clipboardText();
    void csvText();
    void copyCommand();
    void exportCommand();
    void exportWorkbookCommand();

private:
    const std::vector<schedule::ScheduleRow>& rows() const
    {
        return static_cast<schedule::ScheduleModel*>(
            window_->findChild<QTableView*>("mfgSchedule")->model())
            ->rows();
    }

    std::unique_ptr<AmortizationWindow> window_;
};

// A 1200-payment schedule with extra principal on the real window, copied
// under German settings.
void ExportBenchmark::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window_ = std::make_unique<AmortizationWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->findChild<QLineEdit*>("txtNumberOfPayments")->setText("1200");
    window_->findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window_->findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window_->findChild<QLineEdit*>("txtExtra")->setText("50");
    window_->findChild<QPushButton*>("btnSchedule")->click();
    QCOMPARE(rows().size(), std::size_t(1200));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void ExportBenchmark::clipboardText()
{
    std::vector<int> picks(rows().size());
    std::iota(picks.begin(), picks.end(), 0);
    const QLocale locale;
    QBENCHMARK
    {
        const auto text = exporting::clipboardText(rows(), picks, locale);
        QVERIFY(text.plain.size() > 1200 * 50);
    }
}

void ExportBenchmark::csvText()
{
    QBENCHMARK
    {
        const QByteArray bytes = exporting::csvText(rows());
        QVERIFY(bytes.size() > 1200 * 50);
    }
}

// Edit, Copy with nothing selected: the whole schedule onto the clipboard.
void ExportBenchmark::copyCommand()
{
    QAction* copy = window_->findChild<QAction*>("mnuCopy");
    QBENCHMARK
    {
        copy->trigger();
    }
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 1201);
}

// File, Export Schedule…: the CSV file written and renamed into place.
void ExportBenchmark::exportCommand()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization Schedule.csv");
    window_->setSaveDialog([&path](QWidget*, const SaveRequest&) { return path; });
    QAction* exportItem = window_->findChild<QAction*>("mnuExport");
    QBENCHMARK
    {
        exportItem->trigger();
    }
    QVERIFY(QFile(path).size() > 1200 * 50);
}

// File, Export Schedule… as an Excel workbook: both sheets built, zipped
// beside the target and put into place.
void ExportBenchmark::exportWorkbookCommand()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Amortization Schedule.xlsx");
    window_->setSaveDialog([&path](QWidget*, const SaveRequest&) { return path; });
    QAction* exportItem = window_->findChild<QAction*>("mnuExport");
    QBENCHMARK
    {
        exportItem->trigger();
    }
    QVERIFY(QFile(path).size() > 1200 * 20);
}

QTEST_MAIN(ExportBenchmark)
#include "export_benchmark.moc"
