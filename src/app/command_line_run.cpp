/*
 * Builds a loan from the named file with the command-line terms laid over it, schedules it with a
 * fresh engine, and turns the result into CSV bytes, PDF bytes or the payoff line. Every failure
 * becomes status 1 with a single line for standard error. An output of "-" hands the bytes back in
 * `out` for the caller to print instead of writing a file.
 */
#include "command_line_run.h"

#include "field_text.h"
#include "notice.h"

#include "document/loan_file_notice.h"
#include "document/loan_file_reader.h"
#include "edge/dates.h"
#include "edge/whole_file.h"
#include "export/csv_text.h"
#include "export/pdf_file.h"
#include "overview/payoff_text.h"
#include "schedule/amortization_engine.h"
#include "schedule/loan_overview.h"
#include "schedule/schedule_command.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

// A notice as one line of standard error.
QString oneLine(const QString& text, const QString& detail = {})
{
    QString line = text;
    if (!detail.isEmpty())
        line += QLatin1Char(' ') + detail;
    // simplified() folds newlines and runs of blanks inside the notice, so "Cannot save.\n" with
    // detail "disk full" becomes "Cannot save. disk full" and a newline.
    return line.simplified() + QLatin1Char('\n');
}

CommandOutput failed(const QString& text, const QString& detail = {})
{
    return { 1, {}, oneLine(text, detail) };
}

template <typename Value> void override(Value& target, const std::optional<Value>& given)
{
    // Only options actually given replace the file's values; the rest keep what the file or the
    // empty document holds.
    if (given)
        target = *given;
}

// The printed pages as Save as PDF makes them, from the schedule value as
// the window's Schedule command makes it.
std::optional<QString> writePdf(const schedule::SharedSchedule& latest, const QString& path)
{
    QSvgRenderer logo(QStringLiteral(":/logo.svg"));
    return exporting::writeSchedulePdf(nullptr, latest, overview::payoffLine(latest), logo, path);
}

// Writes bytes to path whole, or returns them for standard output.
CommandOutput written(const QString& path, const QByteArray& bytes)
{
    if (path == QLatin1String("-"))
        return { 0, bytes, {} };
    if (const std::optional<QString> reason = edge::writeWholeFile(path, bytes))
        return failed(noticeText(loan::fail(loan::Notice::SaveFailed)), *reason);
    return {};
}

CommandOutput pdfOutput(const schedule::SharedSchedule& latest, const QString& path)
{
    if (path != QLatin1String("-")) {
        if (const std::optional<QString> reason = writePdf(latest, path))
            return failed(noticeText(loan::fail(loan::Notice::SaveFailed)), *reason);
        return {};
    }
    // The PDF writer takes a path, so for standard output the pages go to a temporary folder and
    // are read back. The folder and its file are removed when the function returns, after readAll
    // has taken the bytes.
    QTemporaryDir folder;
    const QString pages = folder.filePath(QStringLiteral("schedule.pdf"));
    std::optional<QString> reason
        = folder.isValid() ? writePdf(latest, pages) : std::optional(folder.errorString());
    QFile file(pages);
    if (!reason && !file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (reason)
        return failed(noticeText(loan::fail(loan::Notice::SaveFailed)), *reason);
    return { 0, file.readAll(), {} };
}

} // namespace

CommandLoan commandLineLoan(const CommandLine& line)
{
    CommandLoan named;
    // Without a loan file the document starts empty, and the options alone make up the loan.
    if (!line.loanFile.isEmpty()) {
        const document::LoanFileReading reading = document::readLoanFileAt(line.loanFile);
        if (!reading.ok()) {
            const document::LoanFileNotice notice
                = document::loanFileNotice(line.loanFile, reading.failure);
            named.err = oneLine(notice.text, notice.detail);
            return named;
        }
        named.loan = reading.document;
    }
    document::LoanDocument& loan = named.loan;
    const LoanOverrides& given = line.overrides;
    override(loan.numberOfPayments, given.numberOfPayments);
    override(loan.interestRate, given.interestRate);
    override(loan.principal, given.principal);
    override(loan.paymentAmount, given.paymentAmount);
    override(loan.balloon, given.balloon);
    override(loan.extraPrincipal, given.extraPrincipal);
    override(loan.startDate, given.startDate);
    override(loan.settings.frequency, given.frequency);
    override(loan.settings.compounding, given.compounding);
    return named;
}

CommandOutput runCommandLine(const CommandLine& line)
{
    const CommandLoan named = commandLineLoan(line);
    if (!named.err.isEmpty())
        return { 1, {}, named.err };
    const document::LoanDocument& loan = named.loan;
    // Without a date of its own the loan starts today, as in the window.
    const QDate start = loan.startDate.isValid() ? loan.startDate : QDate::currentDate();

    loan::LoanFields fields = document::fieldsOf(loan);
    loan::LoanTerms terms;
    schedule::AmortizationEngine engine;
    schedule::ScheduleResult result;
    const loan::Outcome outcome
        = schedule::runSchedule(fields, terms, loan.settings, engine, edge::toYmd(start), result);
    if (!outcome.ok())
        return failed(noticeText(outcome));
    const std::optional<schedule::LoanOverview> overview = schedule::overviewOf(result);
    // An empty schedule or a missing overview fails every action, the summary included.
    if (result.rows.empty() || !overview)
        return failed(noticeText(loan::fail(loan::Notice::NoScheduleToExport)));

    switch (line.action) {
    case CommandAction::ExportCsv:
        return written(line.output, exporting::csvText(result.rows));
    case CommandAction::ExportPdf: {
        // The summary shows the count as the window's field does.
        result.summary.numberOfPayments = fieldText(fields.numberOfPayments).toStdString();
        return pdfOutput(
            schedule::makeLatestSchedule(std::move(result), terms, fields), line.output);
    }
    case CommandAction::Summary:
        return { 0, overview::payoffText(result, *overview).toUtf8() + '\n', {} };
    // Window is not handled here, and reaching it returns status 0 with no output.
    case CommandAction::Window:
        break;
    }
    return {};
}
