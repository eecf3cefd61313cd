#include "print/print_command.h"

#include "export/pdf_file.h"

#include "pdf_reading.h"
#include "schedule_grids_fixture.h"

#include <QPageSize>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using print_test::ScheduleGrids;

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    void noScheduleShowsNoDialog();
    void cancelledDialogPrintsNothing();
    void printsToTheChosenPrinter_data();
    void printsToTheChosenPrinter();
    void failureIsReported();
    void paperFollowsTheSettings_data();
    void paperFollowsTheSettings();

private:
    // Stands in for the print dialog: counts its calls and, when it accepts,
    // points the printer at an A4 PDF file.
    std::function<bool(QPrinter&, QWidget*)> dialog(
        bool accept, const QString& path, QPageSize pageSize = QPageSize(QPageSize::A4))
    {
        // Captures path and page size by value, so the lambda stays usable after dialog() returns;
        // it also captures this so it can bump the counter.
        return [this, accept, path, pageSize](QPrinter& printer, QWidget*) {
            ++dialogShown_;
            // A declining dialog leaves the printer untouched, so nothing gets written.
            if (!accept)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(pageSize);
            return true;
        };
    }

    // Shared by all tests; QTemporaryDir removes its files when the test object goes away.
    QTemporaryDir dir_;
    int dialogShown_ = 0;
};

void PrintCommandTest::noScheduleShowsNoDialog()
{
    // With zero rows, printSchedule must report NoSchedule without ever calling the dialog.
    ScheduleGrids grids(0);
    dialogShown_ = 0;
    const print::PrintOutcome outcome = print::printSchedule(nullptr, grids.schedule, grids.summary,
        grids.logo, dialog(true, dir_.filePath("none.pdf")));
    QCOMPARE(outcome, print::PrintOutcome::NoSchedule);
    QCOMPARE(dialogShown_, 0);
    QVERIFY(!QFile::exists(dir_.filePath("none.pdf")));
}

void PrintCommandTest::cancelledDialogPrintsNothing()
{
    ScheduleGrids grids(120);
    // A short window over 120 rows is scrolled to the bottom, so there is a nonzero scroll
    // position to check after the cancelled print.
    grids.schedule.resize(735, 177);
    grids.schedule.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grids.schedule));
    grids.schedule.scrollToBottom();
    const int scrolled = grids.schedule.verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    dialogShown_ = 0;
    const QString path = dir_.filePath("cancelled.pdf");
    const print::PrintOutcome outcome = print::printSchedule(
        nullptr, grids.schedule, grids.summary, grids.logo, dialog(false, path));
    QCOMPARE(outcome, print::PrintOutcome::Cancelled);
    QCOMPARE(dialogShown_, 1);
    QVERIFY(!QFile::exists(path));
    // Cancelling must leave the on-screen grid where the user had scrolled it.
    QCOMPARE(grids.schedule.verticalScrollBar()->value(), scrolled);
}

void PrintCommandTest::printsToTheChosenPrinter_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pages");

    // 120 rows take three portrait pages; a landscape page holds fewer rows and needs four.
    QTest::newRow("portrait") << false << 3;
    QTest::newRow("landscape chosen in the dialog") << true << 4;
}

void PrintCommandTest::printsToTheChosenPrinter()
{
    QFETCH(bool, landscape);
    QFETCH(int, pages);

    ScheduleGrids grids(120);
    const QString path = dir_.filePath(QString("printed-%1.pdf").arg(landscape));
    const auto choose = dialog(true, path);
    const print::PrintOutcome outcome = print::printSchedule(nullptr, grids.schedule, grids.summary,
        grids.logo, [&](QPrinter& printer, QWidget* parent) {
            const bool chosen = choose(printer, parent);
            if (landscape)
                printer.setPageOrientation(QPageLayout::Landscape);
            return chosen;
        });
    QCOMPARE(outcome, print::PrintOutcome::Printed);
    QCOMPARE(print_test::pdfPageCount(path), pages);
    // Ten dots per inch keeps rendering cheap, since only the page shape is compared.
    const QList<QImage> images = print_test::pdfPageImages(path, 10);
    QCOMPARE(images.size(), pages);
    QCOMPARE(images.first().width() > images.first().height(), landscape);
}

void PrintCommandTest::failureIsReported()
{
    ScheduleGrids grids(10);
    const QString path = dir_.filePath("short.pdf");
    const print::PrintOutcome outcome = print::printSchedule(nullptr, grids.schedule, grids.summary,
        grids.logo, dialog(true, path, QPageSize(QSizeF(210, 70), QPageSize::Millimeter)));
    QCOMPARE(outcome, print::PrintOutcome::Failed);
}

void PrintCommandTest::paperFollowsTheSettings_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper"); // a QPageSize::PageSizeId

    QTest::newRow("en_US Letter") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << int(QPageSize::Letter);
    // Paper follows the territory, not the language: Spanish and French in the US and Canada still
    // get Letter.
    QTest::newRow("es_US Letter") << QLocale(QLocale::Spanish, QLocale::UnitedStates)
                                  << int(QPageSize::Letter);
    QTest::newRow("en_CA Letter") << QLocale(QLocale::English, QLocale::Canada)
                                  << int(QPageSize::Letter);
    QTest::newRow("fr_CA Letter") << QLocale(QLocale::French, QLocale::Canada)
                                  << int(QPageSize::Letter);
    QTest::newRow("en_GB A4") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                              << int(QPageSize::A4);
    QTest::newRow("de_DE A4") << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4);
    QTest::newRow("fr_FR A4") << QLocale(QLocale::French, QLocale::France) << int(QPageSize::A4);
    QTest::newRow("C A4") << QLocale::c() << int(QPageSize::A4);
}

// The print dialog opens on the user's paper, and Save as PDF, which has no
// dialog, writes on it.
void PrintCommandTest::paperFollowsTheSettings()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);

    // The old default is saved first, and the guard restores it even when a failed QCOMPARE
    // returns early, so later rows start from the same locale.
    const QLocale before;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    ScheduleGrids grids(10);
    int offered = -1;
    print::printSchedule(nullptr, grids.schedule, grids.summary, grids.logo,
        [&offered](QPrinter& printer, QWidget*) {
            offered = printer.pageLayout().pageSize().id();
            return false;
        });
    QCOMPARE(offered, paper);

    // Save as PDF, from a schedule value of a few rows.
    auto latest = std::make_shared<schedule::LatestSchedule>();
    for (int period = 1; period <= 3; ++period)
        latest->result.rows.push_back({ .period = period,
            .date = std::chrono::year(2027) / std::chrono::month(unsigned(period)) / 1,
            .interestRate = 5,
            .principal = 100.0 * period });
    // The data tag keeps each locale's file apart.
    const QString path = dir_.filePath(QString("paper-%1.pdf").arg(QTest::currentDataTag()));
    // Comparing with std::nullopt means the call reported no error.
    QCOMPARE(exporting::writeSchedulePdf(nullptr, latest, {}, grids.logo, path), std::nullopt);
    // At 72 dots per inch one pixel is one point, so the image can be matched to the paper's size
    // in points within a pixel of rounding.
    const QList<QImage> images = print_test::pdfPageImages(path, 72);
    QVERIFY2(!images.isEmpty(), "pdftoppm (poppler-utils) is needed to read the pages");
    const QSize expected = QPageSize(QPageSize::PageSizeId(paper)).sizePoints();
    QVERIFY2(qAbs(images.first().width() - expected.width()) <= 1
            && qAbs(images.first().height() - expected.height()) <= 1,
        qPrintable(QString("%1x%2").arg(images.first().width()).arg(images.first().height())));
}

// The tests show a window, so they need a full application rather than a GUI-less one.
QTEST_MAIN(PrintCommandTest)
#include "print_command_test.moc"
