// Prints the schedule of the real main window: the Schedule command fills the
// grids and the payoff line, and the Print command's printing puts them on
// A4 or Letter pages of a PDF. The print dialog and the preview are the real
// ones, looked into and closed.

#include "amortization_window.h"
#include "dialog_answerer.h"
#include "pdf_reading.h"

#include "print/print_command.h"
#include "window_driver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSvgWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

class WindowPrintTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void printsTheWindowsSchedule_data();
    void printsTheWindowsSchedule();
    void figuresFollowTheLocale_data();
    void figuresFollowTheLocale();
    void printedRateHasItsDecimals_data();
    void printedRateHasItsDecimals();
    void pagesShowLogoRowColoursAndGridLines();
    void previewShowsThePagesPrintGives();
    void previewNeedsASchedule();
    void printDialogOffersWhatIsHonoured();
    void valueGivesTheGridsPages();
    void pagesStopAtThePayoff_data();
    void pagesStopAtThePayoff();
    void payoffRowPrintsBoldWithinItsCells();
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

// Makes a schedule on the real window, as a user would.
void makeSchedule(WindowDriver& driver, const QString& payments, const QString& rate,
    const QString& principal, const QString& extra = {})
{
    driver.setText("txtNumberOfPayments", payments);
    driver.setText("txtInterestRate", rate);
    driver.setText("txtPrincipal", principal);
    driver.setText("txtExtra", extra);
    driver.button("btnSchedule")->click();
}

// The payoff line as the window shows it, which Print puts under the summary.
QString payoffLine(WindowDriver& driver)
{
    return driver.find<QLabel>("lblPayoff")->text();
}

// Stands in for the print dialog: a PDF file at path, on paper.
std::function<bool(QPrinter&, QWidget*)> pdfPrinter(
    const QString& path, QPageSize::PageSizeId paper = QPageSize::A4)
{
    return [path, paper](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(paper));
        return true;
    };
}

// Prints the window's schedule as Print does, from its schedule value, to a
// PDF file.
bool printToPdf(
    AmortizationWindow& window, const QString& path, QPageSize::PageSizeId paper = QPageSize::A4)
{
    const print::PrintOutcome outcome = print::printSchedule(&window,
        { window.latestSchedule(), window.findChild<QLabel*>("lblPayoff")->text() },
        *window.findChild<QSvgWidget*>("picLogo")->renderer(), pdfPrinter(path, paper));
    return outcome == print::PrintOutcome::Printed;
}

bool printToPdf(WindowDriver& driver, const QString& path)
{
    return printToPdf(driver.window, path);
}

// Runs `look` on the first modal dialog of type Dialog that opens, then
// closes it, so that the command that opened it returns.
template <typename Dialog> class ModalLook : public QObject {
public:
    explicit ModalLook(std::function<void(Dialog&)> look)
        : look_(std::move(look))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer_.stop();
            seen = true;
            look_(*dialog);
            dialog->reject();
        });
        timer_.start(10);
    }

    bool seen = false;

private:
    std::function<void(Dialog&)> look_;
    QTimer timer_;
};

// The pixels of a column of the image at x, from top to bottom.
QList<QRgb> pixelColumn(const QImage& image, int x, int top, int bottom)
{
    QList<QRgb> pixels;
    for (int y = top; y < bottom; ++y)
        pixels.append(image.pixel(x, y));
    return pixels;
}

bool near(QRgb pixel, QColor colour, int tolerance = 24)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance
        && qAbs(qGreen(pixel) - colour.green()) <= tolerance
        && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// How many runs of pixels near `colour` the column holds.
int runsOf(const QList<QRgb>& pixels, QColor colour, int tolerance = 24)
{
    int runs = 0;
    bool inRun = false;
    for (QRgb pixel : pixels) {
        const bool hit = near(pixel, colour, tolerance);
        if (hit && !inRun)
            ++runs;
        inRun = hit;
    }
    return runs;
}

// The words of the lowest printed line that begins with `first`, left to right.
QList<print_test::PdfWord> lineBeginningWith(
    const QList<print_test::PdfWord>& words, const QString& first)
{
    qreal top = -1;
    for (const print_test::PdfWord& word : words)
        if (word.text == first)
            top = qMax(top, word.box.top());
    QList<print_test::PdfWord> line;
    for (const print_test::PdfWord& word : words)
        if (top >= 0 && qAbs(word.box.top() - top) < 0.5)
            line.append(word);
    std::sort(line.begin(), line.end(),
        [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    return line;
}

} // namespace

void WindowPrintTest::cleanup()
{
    QLocale::setDefault(QLocale::system());
}

void WindowPrintTest::printsTheWindowsSchedule_data()
{
    QTest::addColumn<int>("paper"); // a QPageSize::PageSizeId
    QTest::addColumn<int>("rowsPerPage");
    QTest::newRow("A4") << int(QPageSize::A4) << 49;
    // Letter is too short for 49 rows under the head, with or without the line.
    QTest::newRow("Letter") << int(QPageSize::Letter) << 47;
}

// Extra principal makes the payoff line its longest, wrapped under the
// summary; the pages still hold as many rows as without it.
void WindowPrintTest::printsTheWindowsSchedule()
{
    QFETCH(int, paper);
    QFETCH(int, rowsPerPage);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogAnswerer notices;
    AmortizationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QLineEdit*>("txtNumberOfPayments")->setText("360");
    window.findChild<QLineEdit*>("txtInterestRate")->setText("7.5");
    window.findChild<QLineEdit*>("txtPrincipal")->setText("100000");
    window.findChild<QLineEdit*>("txtExtra")->setText("100");
    window.findChild<QPushButton*>("btnSchedule")->click();
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    auto* schedule = window.findChild<QTableView*>("mfgSchedule");
    auto* summary = window.findChild<QTableView*>("mfgHeader");
    QVERIFY(schedule && summary);
    const QAbstractItemModel& rows = *schedule->model();
    QCOMPARE(rows.rowCount(), 360);
    schedule->scrollToBottom();
    QVERIFY(schedule->rowAt(0) > 0);
    const QString payoff = window.findChild<QLabel*>("lblPayoff")->text();
    QVERIFY(payoff.startsWith("Paid off ") && payoff.contains(" · without the extra: "));

    // The pages end with the payoff row.
    const int paid = 360 - window.findChild<QLineEdit*>("txtPaymentsSaved")->text().toInt();
    QVERIFY(paid > 200 && paid < 360);
    const int pageCount = (paid + rowsPerPage - 1) / rowsPerPage;

    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    QVERIFY(printToPdf(window, path, QPageSize::PageSizeId(paper)));
    QCOMPARE(print_test::pdfPageCount(path), pageCount);

    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), pageCount);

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

    // Every page: the summary row, the whole payoff line between it and the
    // title row, and its share of the rows, each row with its period number
    // and date, once in the whole document.
    for (int page = 0; page < pages->size(); ++page) {
        const QString& text = pages->at(page);
        const int payoffAt = text.indexOf("Paid off ");
        QVERIFY2(text.simplified().contains(payoff.simplified()),
            qPrintable(QString("no whole payoff line on page %1: %2").arg(page + 1).arg(text)));
        QVERIFY2(
            text.indexOf(summaryRow.last()) < payoffAt && payoffAt < text.indexOf(title(rows, 5)),
            qPrintable(QString("payoff line out of place on page %1: %2").arg(page + 1).arg(text)));
        QVERIFY2(linesBeginningWith(text, summaryRow) == 1,
            qPrintable(QString("no summary on page %1: %2").arg(page + 1).arg(text)));
        QVERIFY2(linesBeginningWith(text, { title(rows, 0), title(rows, 1) }) == 1,
            qPrintable(QString("no title row on page %1").arg(page + 1)));
        const int first = page * rowsPerPage;
        const int last = qMin(first + rowsPerPage, paid);
        for (int row = 0; row < 360; ++row) {
            const int expected = row >= first && row < last ? 1 : 0;
            QVERIFY2(
                linesBeginningWith(text, { cell(rows, row, 0), cell(rows, row, 1) }) == expected,
                qPrintable(QString("row %1 on page %2").arg(row + 1).arg(page + 1)));
        }
    }
}

void WindowPrintTest::figuresFollowTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate"); // typed with the locale's decimal mark
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("totalExtra");
    QTest::addColumn<QString>("date");

    QTest::newRow("English") << "en_US"
                             << "7.5"
                             << "7.50%"
                             << "$2,000,000.00"
                             << "$120,000.00"
                             << "M/d/yyyy";
    QTest::newRow("German") << "de_DE"
                            << "7,5"
                            << "7,50%"
                            << "2.000.000,00\u00a0€"
                            << "120.000,00\u00a0€"
                            << "dd.MM.yyyy";
}

// The summary's percent, the figures and the footer's date as the locale
// writes them, each whole: a Total Extra of 120,000 once lost its cents.
void WindowPrintTest::figuresFollowTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QString, percent);
    QFETCH(QString, principal);
    QFETCH(QString, totalExtra);
    QFETCH(QString, date);

    QLocale::setDefault(QLocale(locale));
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, "360", rate, "2000000", "1000");
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    QVERIFY(printToPdf(driver, path));
    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(pages->size(), 6); // to the payoff, payment 260

    // pdftotext writes the locale's no-break space as a plain one.
    const auto plain = [](QString text) { return text.replace(QChar(0xa0), u' '); };
    const QString summaryLine = "^\\s*360\\s+" + QRegularExpression::escape(percent) + "\\s+"
        + QRegularExpression::escape(plain(principal)) + "\\s";
    const QString today = QDate::currentDate().toString(date);
    for (int page = 0; page < 6; ++page) {
        const QString& text = pages->at(page);
        QVERIFY2(
            text.contains(QRegularExpression(summaryLine, QRegularExpression::MultilineOption)),
            qPrintable(QString("page %1: %2").arg(page + 1).arg(text)));
        QVERIFY2(text.contains(QRegularExpression(
                     QString("^Page %1 of 6\\s+%2\\s*$").arg(page + 1).arg(today),
                     QRegularExpression::MultilineOption)),
            qPrintable(QString("footer of page %1: %2").arg(page + 1).arg(text)));
    }
    // Row 120, on page 3, ends with its Total Extra.
    QVERIFY2(pages->at(2).contains(QRegularExpression(
                 "^\\s*120\\s.*\\s" + QRegularExpression::escape(plain(totalExtra)) + "$",
                 QRegularExpression::MultilineOption)),
        qPrintable(pages->at(2)));
}

void WindowPrintTest::printedRateHasItsDecimals_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate"); // typed
    QTest::addColumn<QString>("percent"); // printed

    QTest::newRow("en_US three decimals") << "en_US"
                                          << "6.875"
                                          << "6.875%";
    QTest::newRow("en_US one decimal") << "en_US"
                                       << "7.5"
                                       << "7.50%";
    QTest::newRow("de_DE three decimals") << "de_DE"
                                          << "6,875"
                                          << "6,875%";
    QTest::newRow("de_DE whole") << "de_DE"
                                 << "7"
                                 << "7,00%";
}

// The summary prints the rate every row shows, not one rounded to cents.
void WindowPrintTest::printedRateHasItsDecimals()
{
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QString, percent);

    QLocale::setDefault(QLocale(locale));
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, "360", rate, "400000");
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    QTemporaryDir dir;
    const QString path = dir.filePath("rate.pdf");
    QVERIFY(printToPdf(driver, path));
    const auto pages = print_test::pdfTextPages(path);
    QVERIFY2(pages, "pdftotext (poppler-utils) is needed to read the printed text");
    QVERIFY2(pages->first().contains(
                 QRegularExpression("^\\s*360\\s+" + QRegularExpression::escape(percent) + "\\s",
                     QRegularExpression::MultilineOption)),
        qPrintable(pages->first()));
}

// What the text cannot show: the logo on every page, the schedule's
// alternate rows in their colour, and the grid lines between rows.
void WindowPrintTest::pagesShowLogoRowColoursAndGridLines()
{
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, "360", "7.5", "100000");
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    QVERIFY(printToPdf(driver, path));

    // 144 dpi: 10 twips a pixel.
    const QList<QImage> pages = print_test::pdfPageImages(path, 144);
    QVERIFY2(pages.size() == 8, "pdftoppm (poppler-utils) is needed to look at the pages");
    const QRect logo(174, 75, 870, 115); // the logo's rectangle
    for (int page = 0; page < 8; ++page) {
        int inked = 0;
        for (int y = logo.top(); y <= logo.bottom(); ++y) {
            for (int x = logo.left(); x <= logo.right(); ++x)
                inked += qGray(pages[page].pixel(x, y)) < 128 ? 1 : 0;
        }
        QVERIFY2(inked > logo.width() * logo.height() / 20,
            qPrintable(QString("no logo on page %1").arg(page + 1)));
    }

    // Down the first column, left of its centred numbers, from the top of
    // the title row to the foot of the page: every second row light cyan,
    // light grey lines between the rows.
    const QList<QRgb> column = pixelColumn(pages[0], 75 + 4, 315, pages[0].height());
    QCOMPARE(runsOf(column, QColor(128, 255, 255)), 24);
    QVERIFY(runsOf(column, QColor(192, 192, 192), 30) >= 49);
    // Page 8 holds rows 344 to 360, nine of them even.
    QCOMPARE(
        runsOf(pixelColumn(pages[7], 75 + 4, 315, pages[7].height()), QColor(128, 255, 255)), 9);
}

void WindowPrintTest::previewShowsThePagesPrintGives()
{
    WindowDriver driver;
    makeSchedule(driver, "360", "7.5", "100000");
    QTemporaryDir dir;
    const QString path = dir.filePath("schedule.pdf");
    const print::PrintOutcome printed = print::printSchedule(&driver.window,
        { driver.window.latestSchedule(), payoffLine(driver) },
        *driver.find<QSvgWidget>("picLogo")->renderer(), [&path](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
    QCOMPARE(printed, print::PrintOutcome::Printed);
    const int printedPages = print_test::pdfPageCount(path);
    QVERIFY(printedPages >= 8);

    // The preview's count of pages, and what it prints when the user prints
    // from it (to a PDF file, as its Print button does without a printer).
    int previewPages = -1;
    QString name;
    const QString fromPreview = dir.filePath("from-preview.pdf");
    ModalLook<QPrintPreviewDialog> look([&](QPrintPreviewDialog& dialog) {
        name = dialog.objectName();
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        if (!pages)
            return;
        previewPages = pages->pageCount();
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(fromPreview);
        pages->print();
    });
    driver.find<QAction>("mnuPrintPreview")->trigger();
    QVERIFY(look.seen);
    QCOMPARE(name, QString(print::PreviewDialogName));
    QCOMPARE(previewPages, printedPages);

    const auto printedText = print_test::pdfTextPages(path);
    const auto previewText = print_test::pdfTextPages(fromPreview);
    QVERIFY2(printedText && previewText, "pdftotext (poppler-utils) is needed to read the pages");
    QCOMPARE(*previewText, *printedText);
    QVERIFY(previewText->last().contains("Paid off "));
}

void WindowPrintTest::previewNeedsASchedule()
{
    DialogAnswerer notices;
    WindowDriver driver;
    driver.find<QAction>("mnuPrintPreview")->trigger();
    QCOMPARE(notices.texts, QStringList { "You must create a schedule before printing." });
    QVERIFY(notices.unexpected.isEmpty());
}

// Page range and, with a row chosen, the current page; never a selection.
// Cancelling prints nothing.
void WindowPrintTest::printDialogOffersWhatIsHonoured()
{
    WindowDriver driver;
    makeSchedule(driver, "360", "7.5", "100000");
    auto* schedule = driver.find<QTableView>("mfgSchedule");

    for (const bool rowChosen : { false, true }) {
        if (rowChosen)
            schedule->setCurrentIndex(schedule->model()->index(100, 0));
        QAbstractPrintDialog::PrintDialogOptions options;
        int lastPage = 0;
        std::pair<int, int> range;
        ModalLook<QPrintDialog> look([&](QPrintDialog& dialog) {
            options = dialog.options();
            lastPage = dialog.maxPage();
            range = { dialog.printer()->fromPage(), dialog.printer()->toPage() };
        });
        driver.button("btnPrint")->click();
        QVERIFY(look.seen);
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        QCOMPARE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage), rowChosen);
        // The range offered is the whole schedule, 8 pages upright; whichever
        // way the sheet is turned, its last page can be named.
        QCOMPARE(range, std::make_pair(1, 8));
        QVERIFY(lastPage >= 8 && lastPage < 360);
    }
}

// A loan repaid by payment 4 of 12: the last printed rows still show what
// the loan cost, in the same figures as the grid.
// The grids printing makes from the schedule value print the very pages the
// window's own grids print, text and pixels, for a schedule that ends with
// its payoff.
void WindowPrintTest::valueGivesTheGridsPages()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, "360", "7.5", "100000");
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));
    driver.find<QTableView>("mfgSchedule")->scrollToBottom();

    QTemporaryDir dir;
    const QString fromValue = dir.filePath("value.pdf");
    const QString fromGrids = dir.filePath("grids.pdf");
    QVERIFY(printToPdf(driver, fromValue));
    QCOMPARE(
        print::printSchedule(&driver.window, *driver.find<QTableView>("mfgSchedule"),
            *driver.find<QTableView>("mfgHeader"), *driver.find<QSvgWidget>("picLogo")->renderer(),
            pdfPrinter(fromGrids), payoffLine(driver)),
        print::PrintOutcome::Printed);
    const auto text = print_test::pdfTextPages(fromValue);
    QVERIFY2(text, "pdftotext (poppler-utils) is needed to read the printed text");
    QCOMPARE(text->size(), 8);
    QCOMPARE(*text, *print_test::pdfTextPages(fromGrids));
    const QList<QImage> images = print_test::pdfPageImages(fromValue, 72);
    QVERIFY2(!images.isEmpty(), "pdftoppm (poppler-utils) is needed to read the pages");
    const QList<QImage> gridImages = print_test::pdfPageImages(fromGrids, 72);
    QCOMPARE(images.size(), gridImages.size());
    for (qsizetype page = 0; page < images.size(); ++page)
        QVERIFY2(images[page] == gridImages[page], qPrintable(QString("page %1").arg(page + 1)));
}

void WindowPrintTest::pagesStopAtThePayoff_data()
{
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("payoff"); // the payment that repays the loan
    QTest::addColumn<int>("pages");
    QTest::newRow("12 repaid with 4") << "12"
                                      << "5"
                                      << "1200"
                                      << "300" << 4 << 1;
    QTest::newRow("1200 repaid with 66") << "1200"
                                         << "6"
                                         << "100000"
                                         << "1295" << 66 << 2;
}

// The screen keeps every row, those after the payoff with no rate; the
// pages end with the payoff row and one line naming the payments not needed.
void WindowPrintTest::pagesStopAtThePayoff()
{
    QFETCH(QString, payments);
    QFETCH(QString, rate);
    QFETCH(QString, principal);
    QFETCH(QString, extra);
    QFETCH(int, payoff);
    QFETCH(int, pages);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, payments, rate, principal, extra);
    QVERIFY2(notices.texts.isEmpty(), qPrintable(notices.texts.join('\n')));

    const int count = payments.toInt();
    const QAbstractItemModel& rows = *driver.find<QTableView>("mfgSchedule")->model();
    QCOMPARE(rows.rowCount(), count);
    QCOMPARE(driver.text("txtPaymentsSaved"), QString::number(count - payoff));
    QVERIFY(!rows.index(payoff - 1, 2).data().toString().isEmpty());
    for (int row = payoff; row < count; ++row)
        QCOMPARE(rows.index(row, 2).data().toString(), QString());

    QTemporaryDir dir;
    const QString path = dir.filePath("payoff.pdf");
    QVERIFY(printToPdf(driver, path));
    QCOMPARE(print_test::pdfPageCount(path), pages);
    const auto text = print_test::pdfTextPages(path);
    QVERIFY2(text, "pdftotext (poppler-utils) is needed to read the printed text");
    const QString closing = QString("Payments %1 to %2 are not needed: the loan is repaid with "
                                    "payment %3.")
                                .arg(payoff + 1)
                                .arg(count)
                                .arg(payoff);
    const QString& last = text->last();
    QVERIFY2(last.contains(closing), qPrintable(last));
    for (int page = 0; page + 1 < text->size(); ++page)
        QVERIFY(!text->at(page).contains("are not needed"));

    QStringList payoffRow;
    for (int column = 0; column < 10; ++column)
        payoffRow << rows.index(payoff - 1, column).data().toString();
    QCOMPARE(linesBeginningWith(last, payoffRow), 1);
    // The payoff row is the last printed, the closing line under it, the
    // footer under that.
    QStringList lines = last.split('\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    const qsizetype closingAt = lines.indexOf(QRegularExpression(".*are not needed.*"));
    QVERIFY(closingAt > 0);
    QVERIFY(lines[closingAt - 1].trimmed().startsWith(QString::number(payoff) + " "));
    QVERIFY(lines[closingAt + 1].contains(QString("Page %1 of %1").arg(pages)));
    for (int row = payoff; row < count; ++row)
        QCOMPARE(
            linesBeginningWith(last,
                { rows.index(row, 0).data().toString(), rows.index(row, 1).data().toString() }),
            0);
}

// The payoff row is bold on the page as on screen, in the bold of the grid's
// own face: a bold borrowed from another face would not measure as it is
// drawn, and its right-aligned figures would run past their cells.
void WindowPrintTest::payoffRowPrintsBoldWithinItsCells()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DialogAnswerer notices;
    WindowDriver driver;
    makeSchedule(driver, "360", "7.5", "100000", "200"); // repaid with payment 191, on page 4
    const QAbstractItemModel& rows = *driver.find<QTableView>("mfgSchedule")->model();
    for (const int row : { 189, 191 })
        QVERIFY(!rows.index(row, 3).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(rows.index(190, 3).data(Qt::FontRole).value<QFont>().bold());

    QTemporaryDir dir;
    const QString path = dir.filePath("bold.pdf");
    QVERIFY(printToPdf(driver, path));
    QCOMPARE(print_test::pdfPageCount(path), 4);
    const QString face
        = QFontInfo(driver.find<QTableView>("mfgSchedule")->font()).family().remove(QChar(' '));
    QCOMPARE(print_test::pdfFontFaces(path), QSet<QString>({ face, face + "-Bold" }));

    // Principal to Total Extra are right-aligned: each of the payoff row's
    // eight figures ends where the figure above it ends.
    const QList<print_test::PdfWord> words = print_test::pdfWords(path, 4);
    QVERIFY2(!words.isEmpty(), "pdftotext (poppler-utils) is needed to read the printed text");
    const QList<print_test::PdfWord> above = lineBeginningWith(words, "190");
    const QList<print_test::PdfWord> payoff = lineBeginningWith(words, "191");
    QCOMPARE(payoff.size(), above.size());
    QVERIFY(payoff.size() > 8);
    for (qsizetype i = payoff.size() - 8; i < payoff.size(); ++i)
        QVERIFY2(qAbs(payoff[i].box.right() - above[i].box.right()) < 0.25,
            qPrintable(QString("%1 ends at %2, %3 above it at %4")
                           .arg(payoff[i].text)
                           .arg(payoff[i].box.right())
                           .arg(above[i].text)
                           .arg(above[i].box.right())));
}

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
