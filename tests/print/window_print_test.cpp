// Prints the schedule of the real main window: the Schedule command fills the
// grids, and the Print command's printing puts them on A4 pages of a PDF.

#include "amortization_window.h"
#include "dialog_answerer.h"
#include "pdf_reading.h"

#include "print/print_command.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSvgWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class WindowPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheWindowsSchedule();
    void rowsAfterPayoffPrintTheFinalTotals();
};

namespace {

// The lines of a page that begin with these cells, in this order.
int linesBeginningWith(const QString& pageText, const QStringList& cells)
{
    QStringList escaped;
    for (const QString& cell : cells)
        escaped << QRegularExpression::escape(cell);
    const QRegularExpression line(
        "^[ \\t]*" + escaped.join("[ \\t]+") + "(?:[ \\t]|$)", QRegularExpression::MultilineOption);
    return static_cast<int>(pageText.count(line));
}

} // namespace

void WindowPrintTest::printsTheWindowsSchedule()
{
    DialogAnswerer notices;
    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText("360");
    window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window.findChild<QPushButton*>("btnSchedule")->click();
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    auto* schedule = window.findChild<QTableView*>("mfgSchedule");
    auto* summary = window.findChild<QTableView*>("mfgHeader");
    QVERIFY(schedule && summary);
    const QAbstractItemModel& rows = *schedule->model();
    QCOMPARE(rows.rowCount(), 360);
    schedule->scrollToBottom();
    QVERIFY(schedule->rowAt(0) > 0);

    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    auto* logo = window.findChild<QSvgWidget*>("picLogo");
    QVERIFY(logo);
    const print::PrintOutcome outcome = print::printSchedule(
        &window, *schedule, *summary, *logo->renderer(), [&path](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
    QCOMPARE(outcome, print::PrintOutcome::Printed);
    QCOMPARE(schedule->rowAt(0), 0);
    QCOMPARE(print_test::pdfPageCount(path), 8);

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), 8);

    const auto cell = [](const QAbstractItemModel& model, int row, int column) {
        return model.index(row, column).data().toString();
    };
    const auto title = [](const QAbstractItemModel& model, int column) {
        return model.headerData(column, Qt::Horizontal).toString();
    };
    const QAbstractItemModel& loan = *summary->model();
    QStringList summaryRow;
    for (int column = 0; column < 4; ++column)
        summaryRow << cell(loan, 0, column);

    // Every page: the summary row, the title row, and its share of the rows,
    // each row with its period number and date, once in the whole document.
    for (int page = 0; page < pages->size(); ++page) {
        const QString& text = pages->at(page);
        QVERIFY2(linesBeginningWith(text, summaryRow) == 1,
            qPrintable(QString("no summary on page %1: %2").arg(page + 1).arg(text)));
        QVERIFY2(linesBeginningWith(text, { title(rows, 0), title(rows, 1) }) == 1,
            qPrintable(QString("no title row on page %1").arg(page + 1)));
        const int first = page * 49;
        const int last = qMin(first + 49, 360);
        for (int row = 0; row < 360; ++row) {
            const int expected = row >= first && row < last ? 1 : 0;
            QVERIFY2(
                linesBeginningWith(text, { cell(rows, row, 0), cell(rows, row, 1) }) == expected,
                qPrintable(QString("row %1 on page %2").arg(row + 1).arg(page + 1)));
        }
    }
}

// A loan repaid by payment 4 of 12: the last printed rows still show what
// the loan cost, in the same figures as the grid.
void WindowPrintTest::rowsAfterPayoffPrintTheFinalTotals()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogAnswerer notices;
    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText("12");
    window.findChild<QLineEdit*>("txtInterestRate")->setText("5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("1200");
    window.findChild<QLineEdit*>("txtExtra")->setText("300");
    window.findChild<QPushButton*>("btnSchedule")->click();
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    auto* schedule = window.findChild<QTableView*>("mfgSchedule");
    auto* summary = window.findChild<QTableView*>("mfgHeader");
    const QAbstractItemModel& rows = *schedule->model();
    QCOMPARE(rows.rowCount(), 12);
    QCOMPARE(rows.index(3, 7).data().toString(), QString("$10.03")); // the payoff row
    QCOMPARE(rows.index(3, 9).data().toString(), QString("$900.00"));

    QTemporaryDir dir;
    const QString path = dir.filePath("payoff.pdf");
    auto* logo = window.findChild<QSvgWidget*>("picLogo");
    QVERIFY(logo);
    const print::PrintOutcome outcome = print::printSchedule(
        &window, *schedule, *summary, *logo->renderer(), [&path](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
    QCOMPARE(outcome, print::PrintOutcome::Printed);
    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), 1);

    for (int row = 3; row < 12; ++row) {
        QStringList cells;
        for (int column = 0; column < 10; ++column)
            cells << rows.index(row, column).data().toString();
        if (row > 3)
            QCOMPARE(cells.mid(3, 7),
                QStringList(
                    { "$0.00", "$0.00", "$0.00", "$0.00", "$10.03", "$300.00", "$900.00" }));
        QVERIFY2(linesBeginningWith(pages->front(), cells) == 1,
            qPrintable(QString("row %1 as printed:\n%2").arg(row + 1).arg(pages->front())));
    }
}

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
