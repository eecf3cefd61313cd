#pragma once

// What the program does before it opens any window: --help and --version
// print their short texts; a loan file named alone is the one to open; the
// exports and the payoff line are made without a window (command_line_run.h);
// and without a display the window's start says so in one line instead of
// letting the toolkit abort. Arguments with a single dash are Qt's
// (-platform, -style and the like).

#include "loan/loan_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <variant>

struct EarlyExit {
    int status = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// Reads an environment variable; empty when it is not set.
using Environment = std::function<QString(const char* name)>;
QString processEnvironment(const char* name);

// The program's name on the command line and its version.
QString programName();
QString programVersion();

// The one line the program prints when it finds no display to open a window
// on; `display` names the one it tried, if any.
QString noDisplayMessage(const QString& display = {});

// The exit to take before any window opens, or nothing when the program
// goes on (to the window, or to what parseCommandLine tells).
std::optional<EarlyExit> checkCommandLine(
    const QStringList& arguments, const Environment& environment = processEnvironment);

// What the command line asks for beyond a window.
enum class CommandAction {
    Window, // the main window, with loanFile opened when one is named
    ExportCsv, // the schedule's CSV to `output` ("-": standard output)
    ExportPdf, // the printed pages to `output` ("-": standard output)
    Summary, // the payoff line on standard output
};

// The loan's inputs named on the command line, each over the file's value
// (or the empty window's, without a file). Figures are kept as given, in the
// commands' form: the Schedule command judges them.
struct LoanOverrides {
    std::optional<std::string> numberOfPayments;
    std::optional<std::string> interestRate;
    std::optional<std::string> principal;
    std::optional<std::string> paymentAmount;
    std::optional<std::string> balloon;
    std::optional<std::string> extraPrincipal;
    std::optional<QDate> startDate;
    std::optional<loan::Frequency> frequency;
    std::optional<loan::Compounding> compounding;

    bool operator==(const LoanOverrides&) const = default;
};

struct CommandLine {
    CommandAction action = CommandAction::Window;
    QString loanFile; // empty: none named
    QString output;
    LoanOverrides overrides;

    bool operator==(const CommandLine&) const = default;
};

// The exit to take at once (help, version, a usage error with status 2, no
// display for the window), or what the command line asks for.
std::variant<EarlyExit, CommandLine> parseCommandLine(
    const QStringList& arguments, const Environment& environment = processEnvironment);
