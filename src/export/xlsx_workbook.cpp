/*
 * Writes the schedule and its summary as an .xlsx workbook through libxlsxwriter.
 * writeScheduleWorkbook reserves a hidden name beside the target, and writeWorkbook has the
 * library create the workbook under that name. It builds the shared Formats once, then fills the
 * Schedule sheet and, only if that succeeded, the Summary sheet. Each sheet goes through a Sheet,
 * which keeps the first library error and sizes the columns. The finished bytes are read back and
 * handed to edge::writeWholeFile, and a library error becomes lxw_strerror's text.
 */
#include "xlsx_workbook.h"

#include "edge/dates.h"
#include "edge/whole_file.h"
#include "xlsx_number_formats.h"

#include "screen/grid_columns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <vector>

namespace exporting {

namespace {

using Row = lxw_row_t;
using Column = lxw_col_t;

// The sheet names, marked for translation; sheetName translates them.
constexpr const char* ScheduleSheet = QT_TRANSLATE_NOOP("workbook", "Schedule");
constexpr const char* SummarySheet = QT_TRANSLATE_NOOP("workbook", "Summary");

// PayoffFacts and YearTotals hold whole cents; for example 123456 becomes 1234.56. The rows and
// the loan terms already hold money as doubles and are written as they are.
double money(std::int64_t cents)
{
    return static_cast<double>(cents) / 100.0;
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// A sheet name as spreadsheets take it: at most 31 characters, none of
// []:*?/\ and no apostrophe at either end.
QByteArray sheetName(const char* english)
{
    QString name = translated("workbook", english);
    // A translation may bring in characters a sheet name can't hold; they are dropped rather than
    // rejecting the name.
    name.removeIf([](QChar c) { return QStringView(u"[]:*?/\\").contains(c); });
    // The name is cut to 31 characters before trimming, so a name that ends in spaces at the cut
    // comes out shorter.
    name = name.left(31).trimmed();
    while (name.startsWith(u'\''))
        name.remove(0, 1);
    while (name.endsWith(u'\''))
        name.chop(1);
    // When nothing is left, for example a translation made only of forbidden characters, the
    // untranslated English name is used.
    return name.isEmpty() ? QByteArray(english) : name.toUtf8();
}

// Each format is added once to the book and shared by both sheets. The pointers belong to the
// workbook and stay valid only until workbook_close.
struct Formats {
    Formats(lxw_workbook* book, const QLocale& locale)
    {
        const QByteArray moneyCode = currencyNumberFormat(locale).toUtf8();
        const QByteArray dateCode = dateNumberFormat(locale).toUtf8();
        const auto make = [book](const char* code, bool bold) {
            lxw_format* format = workbook_add_format(book);
            if (code)
                format_set_num_format(format, code);
            if (bold)
                format_set_bold(format);
            return format;
        };
        // Titles get no number format, only bold.
        title = make(nullptr, true);
        count = make("0", false);
        date = make(dateCode.constData(), false);
        // The rate with the decimals it has, at least two.
        rate = make("0.00####", false);
        // Same digits as the rate but with a percent sign, so its cell must hold a fraction: 0.065
        // shows as 6.50%.
        percent = make("0.00####%", false);
        currency = make(moneyCode.constData(), false);
        // The bold variants are used only for the Total row of the yearly totals.
        boldCount = make("0", true);
        boldCurrency = make(moneyCode.constData(), true);
    }

    lxw_format* title;
    lxw_format* count;
    lxw_format* date;
    lxw_format* rate;
    lxw_format* percent;
    lxw_format* currency;
    lxw_format* boldCount;
    lxw_format* boldCurrency;
};

// Writes cells, keeps the first error, and sizes each column to the widest
// text it shows, as the locale shows it. Formatting every cell with QLocale
// would take longer than writing the workbook: money is measured once per
// column, at its largest and smallest figure, and dates once per sheet.
class Sheet {
public:
    // Cells show a four-digit year whatever the locale writes, so the extra two characters cover
    // the digits a two-digit-year short format leaves out.
    Sheet(lxw_worksheet* sheet, const QLocale& locale)
        : sheet_(sheet)
        , locale_(locale)
        // Two-digit days and months, and the year with four digits.
        , dateWidth_(locale.toString(QDate(2000, 12, 28), QLocale::ShortFormat).size() + 2)
    {
    }

    void text(Row row, Column column, const QString& text, lxw_format* format = nullptr)
    {
        note(worksheet_write_string(sheet_, row, column, text.toUtf8().constData(), format));
        // The width counts UTF-16 characters of the text as written.
        widen(column, text.size());
    }

    void count(Row row, Column column, std::int64_t value, lxw_format* format)
    {
        note(worksheet_write_number(sheet_, row, column, static_cast<double>(value), format));
        // The width is the digit count, a minus sign included.
        widen(column, QString::number(value).size());
    }

    void amount(Row row, Column column, double value, lxw_format* format)
    {
        note(worksheet_write_number(sheet_, row, column, value, format));
        // A zero width only makes sure the column has a slot in widths_; the real money width is
        // added in finish.
        widen(column, 0);
        // A new entry starts at (0, 0), so the measured range always reaches zero.
        auto& [smallest, largest] = money_[column];
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }

    // Up to six decimals, as the engine rounds a rate.
    void rate(Row row, Column column, double value, lxw_format* format)
    {
        note(worksheet_write_number(sheet_, row, column, value, format));
        // The integer digits plus seven for the point and six decimals; for example 5.125 gives 1
        // + 7 = 8.
        widen(column, QString::number(static_cast<qint64>(value)).size() + 7);
    }

    void date(Row row, Column column, std::chrono::year_month_day day, lxw_format* format)
    {
        const QDate date = edge::toQDate(day);
        // Spreadsheet dates begin in 1900.
        if (date.year() < 1900 || date.year() > 9999) {
            // A date outside the spreadsheet's range is written as the locale's text, and the text
            // call widens the column.
            text(row, column, locale_.toString(date, QLocale::ShortFormat));
            return;
        }
        // Midnight, so the cell holds a whole day serial.
        lxw_datetime serial { date.year(), date.month(), date.day(), 0, 0, 0 };
        note(worksheet_write_datetime(sheet_, row, column, &serial, format));
        widen(column, dateWidth_);
    }

    lxw_error finish()
    {
        // Money is measured here, once per column at its two extremes, with the currency symbol,
        // because the widest text shown comes from the largest magnitude.
        for (const auto& [column, range] : money_)
            for (double figure : { range.first, range.second })
                widen(column, locale_.toCurrencyString(figure, locale_.currencySymbol(), 2).size());
        for (std::size_t column = 0; column < widths_.size(); ++column)
            if (widths_[column] > 0)
                note(worksheet_set_column(sheet_, static_cast<Column>(column),
                    static_cast<Column>(column), widths_[column] * 1.1 + 2, nullptr));
        return error_;
    }

private:
    void note(lxw_error error)
    {
        // Only the first error is kept, so the caller sees the cause and not a later consequence.
        if (error_ == LXW_NO_ERROR)
            error_ = error;
    }

    void widen(Column column, qsizetype characters)
    {
        // widths_ grows on demand, and new columns start at zero.
        if (widths_.size() <= column)
            widths_.resize(column + 1);
        widths_[column] = std::max(widths_[column], static_cast<double>(characters));
    }

    lxw_worksheet* sheet_;
    QLocale locale_;
    qsizetype dateWidth_;
    std::vector<double> widths_;
    std::map<Column, std::pair<double, double>> money_; // the smallest and largest figure
    lxw_error error_ = LXW_NO_ERROR;
};

lxw_error writeSchedule(lxw_worksheet* worksheet, const Formats& formats,
    const std::vector<schedule::ScheduleRow>& rows, const QLocale& locale)
{
    Sheet sheet(worksheet, locale);
    // Unlike the CSV header, these titles are translated. The frozen pane keeps row 0 in view
    // while scrolling.
    for (Column column = 0; column < schedule::ScheduleColumns.size(); ++column)
        sheet.text(0, column, translated("GridColumns", schedule::ScheduleColumns[column].title),
            formats.title);
    worksheet_freeze_panes(worksheet, 1, 0);

    Row at = 1;
    for (const schedule::ScheduleRow& row : rows) {
        // The fixed column indices, 0 to 9, must stay in step with the order of ScheduleColumns
        // used for the titles above.
        sheet.count(at, 0, row.period, formats.count);
        sheet.date(at, 1, row.date, formats.date);
        // A row after the payoff charges no interest: its rate stays empty.
        if (!row.afterPayoff)
            sheet.rate(at, 2, row.interestRate, formats.rate);
        const double figures[] = { row.principal, row.payment, row.appliedPrincipal,
            row.appliedInterest, row.totalInterest, row.totalPrincipal, row.totalExtra };
        Column column = 3;
        for (double figure : figures)
            sheet.amount(at, column++, figure, formats.currency);
        ++at;
    }
    return sheet.finish();
}

lxw_error writeSummary(lxw_worksheet* worksheet, const Formats& formats,
    const schedule::ScheduleResult& schedule, const schedule::LoanOverview* overview,
    const QLocale& locale)
{
    Sheet sheet(worksheet, locale);
    Row at = 0;

    // The terms under the summary grid's titles.
    const schedule::LoanSummary& terms = schedule.summary;
    sheet.text(at++, 0, QCoreApplication::translate("workbook", "Loan Terms"), formats.title);
    // term writes a title but leaves at alone; the value written next in the same row advances it,
    // so each title must come before its value.
    const auto term = [&](std::size_t index) {
        sheet.text(at, 0, translated("GridColumns", schedule::SummaryColumns[index].title));
    };
    term(0);
    // The payment count shown is the number of rows in the schedule.
    sheet.count(at++, 1, static_cast<std::int64_t>(schedule.rows.size()), formats.count);
    term(1);
    // For example 6.5 becomes 0.065, shown as 6.50%.
    sheet.rate(at++, 1, terms.interestRate / 100.0, formats.percent);
    term(2);
    sheet.amount(at++, 1, terms.principal, formats.currency);
    term(3);
    sheet.amount(at++, 1, terms.paymentAmount, formats.currency);
    term(4);
    sheet.date(at++, 1, terms.startDate, formats.date);
    term(5);
    sheet.amount(at++, 1, terms.extraPrincipal, formats.currency);
    term(6);
    sheet.amount(at++, 1, terms.interestSaved, formats.currency);
    term(7);
    sheet.count(at++, 1, terms.paymentsSaved, formats.count);
    if (!overview)
        return sheet.finish();

    const schedule::PayoffFacts& facts = overview->facts;
    // An empty row separates the terms, the payoff facts and the yearly totals.
    ++at;
    sheet.text(at++, 0, QCoreApplication::translate("workbook", "Payoff"), formats.title);
    sheet.text(at, 0, QCoreApplication::translate("workbook", "Paid Off"));
    sheet.date(at++, 1, facts.payoff.date, formats.date);
    sheet.text(at, 0, QCoreApplication::translate("workbook", "Paid Off with Payment"));
    sheet.count(at++, 1, facts.payoff.period, formats.count);
    sheet.text(at, 0, QCoreApplication::translate("workbook", "Final Payment"));
    sheet.amount(at++, 1, money(facts.finalPayment), formats.currency);
    sheet.text(at, 0, QCoreApplication::translate("workbook", "Total Interest"));
    sheet.amount(at++, 1, money(facts.totalInterest), formats.currency);
    sheet.text(at, 0, QCoreApplication::translate("workbook", "Total Paid"));
    sheet.amount(at++, 1, money(facts.totalPaid), formats.currency);
    // These two rows appear only when the facts hold a payoff without the extra.
    if (facts.payoffWithoutExtra) {
        sheet.text(at, 0, QCoreApplication::translate("workbook", "Paid Off without the Extra"));
        sheet.date(at++, 1, facts.payoffWithoutExtra->date, formats.date);
        sheet.text(
            at, 0, QCoreApplication::translate("workbook", "Total Interest without the Extra"));
        sheet.amount(at++, 1, money(facts.totalInterestWithoutExtra), formats.currency);
    }

    ++at;
    sheet.text(at++, 0, QCoreApplication::translate("workbook", "Yearly Totals"), formats.title);
    static const char* const titles[] = { QT_TRANSLATE_NOOP("overview", "Year"),
        QT_TRANSLATE_NOOP("overview", "Payments"), QT_TRANSLATE_NOOP("overview", "Principal"),
        QT_TRANSLATE_NOOP("overview", "Interest"), QT_TRANSLATE_NOOP("overview", "Extra"),
        QT_TRANSLATE_NOOP("overview", "Balance at Year End") };
    Column column = 0;
    for (const char* title : titles)
        sheet.text(at, column++, translated("overview", title), formats.title);
    ++at;
    // One row of six columns. The total row puts a bold "Total" label where the year would be, and
    // bold figures.
    const auto year = [&](const schedule::YearTotals& totals, bool isTotal) {
        lxw_format* number = isTotal ? formats.boldCount : formats.count;
        lxw_format* currency = isTotal ? formats.boldCurrency : formats.currency;
        if (isTotal)
            sheet.text(at, 0, QCoreApplication::translate("overview", "Total"), formats.title);
        else
            sheet.count(at, 0, totals.year, number);
        sheet.count(at, 1, totals.payments, number);
        sheet.amount(at, 2, money(totals.principal), currency);
        sheet.amount(at, 3, money(totals.interest), currency);
        sheet.amount(at, 4, money(totals.extra), currency);
        sheet.amount(at, 5, money(totals.balance), currency);
        ++at;
    };
    for (const schedule::YearTotals& totals : overview->years)
        year(totals, false);
    // The sum row comes last, after every year.
    year(overview->total, true);
    return sheet.finish();
}

// The whole workbook into a file libxlsxwriter creates itself at path.
lxw_error writeWorkbook(const QByteArray& path, QByteArray scratchFolder,
    const schedule::ScheduleResult& schedule, const schedule::LoanOverview* overview,
    const QLocale& locale)
{
    lxw_workbook_options options {};
    // Its scratch files, created and unlinked at once, go beside the file.
    options.tmpdir = scratchFolder.data();
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const Formats formats(book, locale);
    lxw_worksheet* rows = workbook_add_worksheet(book, sheetName(ScheduleSheet).constData());
    lxw_worksheet* summary = workbook_add_worksheet(book, sheetName(SummarySheet).constData());
    // A sheet that could not be added is reported as this error.
    lxw_error error = LXW_ERROR_SHEETNAME_ALREADY_USED;
    if (rows && summary) {
        error = writeSchedule(rows, formats, schedule.rows, locale);
        if (error == LXW_NO_ERROR)
            error = writeSummary(summary, formats, schedule, overview, locale);
    }
    // Closing frees the workbook, whatever went wrong before.
    const lxw_error closed = workbook_close(book);
    // An error from writing wins over one from closing.
    return error != LXW_NO_ERROR ? error : closed;
}

} // namespace

std::optional<QString> writeScheduleWorkbook(const QString& path,
    const schedule::ScheduleResult& schedule, const schedule::LoanOverview* overview,
    const QLocale& locale)
{
    // libxlsxwriter writes only to a file it opens itself, and a failure
    // part-way would leave that file half written: it writes a hidden file
    // beside the target, which goes when this returns, and the finished
    // bytes then go into place whole, as every file does.
    const QFileInfo target(path);
    // The temporary name is opened only to reserve it and is then closed, so libxlsxwriter can
    // create its file under that name. QTemporaryFile removes the file when staging is destroyed.
    QTemporaryFile staging(
        QDir(target.absolutePath()).filePath(u'.' + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!staging.open())
        return staging.errorString();
    staging.close();

    // Both paths go through QFile::encodeName, the system's file-name encoding, because the
    // library takes byte strings.
    const lxw_error error = writeWorkbook(QFile::encodeName(staging.fileName()),
        QFile::encodeName(target.absolutePath()), schedule, overview, locale);
    if (error != LXW_NO_ERROR)
        return QString::fromUtf8(lxw_strerror(error));

    QFile written(staging.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return written.errorString();
    // The staged bytes are read back and written to the target through the same whole-or-nothing
    // writer.
    return edge::writeWholeFile(path, written.readAll());
}

} // namespace exporting
