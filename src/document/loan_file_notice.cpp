/*
 * Builds the two-line notice for a failed read. loanFileNotice chooses the main text by the
 * problem, for most problems the shared "not a loan file" sentence. It also chooses the detail
 * line. For a wrong value, wrongValue words that line from the failing key and what the value had
 * to be.
 */
#include "loan_file_notice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace document {

namespace {

// Every text of the notice uses the one translation context, "LoanFile".
QString tr(const char* text)
{
    return QCoreApplication::translate("LoanFile", text);
}

QString wrongValue(const ReadFailure& failure)
{
    switch (failure.expected) {
    case Expected::Text:
        return tr("%1 must be text").arg(failure.key);
    case Expected::WholeNumber:
        return tr("%1 must be a whole number").arg(failure.key);
    case Expected::List:
        return tr("%1 must be a list").arg(failure.key);
    case Expected::Entry:
        return tr("%1 must be an object with its keys").arg(failure.key);
    case Expected::Date:
        return tr("%1 must be a date such as 2027-01-31").arg(failure.key);
    case Expected::Choice:
        // detail holds the allowed names, joined by ", " as the reader's choice() joins them, e.g.
        // "kind must be one of every, yearly, once".
        return tr("%1 must be one of %2").arg(failure.key, failure.detail);
    case Expected::Nothing:
        break;
    }
    // Nothing, or a value outside the enumerators, leaves only the key.
    return failure.key;
}

} // namespace

LoanFileNotice loanFileNotice(const QString& path, const ReadFailure& failure)
{
    const QString name = QFileInfo(path).fileName();
    const QString unreadable = tr("%1 is not a loan file this program can read.").arg(name);
    switch (failure.problem) {
    case ReadProblem::None:
        return {};
    case ReadProblem::CannotOpen:
        // Here detail is the error text from opening the file, shown as the second line.
        return { tr("%1 could not be opened.").arg(name), failure.detail };
    case ReadProblem::TooLarge:
        return { unreadable, tr("It is larger than 1 MiB.") };
    case ReadProblem::NotJson:
        return { unreadable, tr("It is not JSON: %1.").arg(failure.detail) };
    case ReadProblem::NotLoanFile:
        return { unreadable, tr("It does not say \"format\": \"quorvane-loan\".") };
    case ReadProblem::NewerVersion:
        // The detail stays empty: nothing more is said about a newer file.
        return { tr("%1 was written by a newer version of this program.").arg(name), {} };
    case ReadProblem::WrongValue:
        return { unreadable, wrongValue(failure) };
    }
    return { unreadable, {} };
}

} // namespace document
