#pragma once

// The command line's work without a window and without a display: the loan
// is read from its file and the options, scheduled by the Schedule command,
// and written out as the window's Export (the CSV's exact bytes), Save as
// PDF (the exact pages, printed by the main window's own grids) or the
// payoff line. Runs inside a QApplication on the offscreen platform.

#include "command_line.h"

#include "document/loan_document.h"

#include <QByteArray>
#include <QString>

struct CommandOutput {
    int status = 0; // 0 done, 1 the loan or a file failed
    QByteArray out; // for standard output, as it is
    QString err; // one line for standard error, or empty
};

// The loan the command line names: its file's inputs with the options over
// them, or the options alone. A file that cannot be read gives its notice
// (text and detail) in `err` instead.
struct CommandLoan {
    document::LoanDocument loan;
    QString err;
};
CommandLoan commandLineLoan(const CommandLine& line);

// Runs an export or the summary; line.action must not be Window.
CommandOutput runCommandLine(const CommandLine& line);
