/*
 * Turns the program's arguments into either an exit to take at once (help, version, a usage error,
 * no display) or a CommandLine holding the action, the loan file, the output path and the loan
 * terms to override. parseCommandLine makes two passes: the first looks only for --help and
 * --version, up to a "--"; the second walks every argument once. In that pass bare words become
 * the single loan file, single-dash words are skipped as Qt's (along with their value when they
 * take one), and double-dash options either choose the action or set a term. The environment is
 * passed in as a function, so the display check can run on any set of variables.
 */
#include "command_line.h"

#include "about/product.h"
#include "document/loan_file_names.h"

#include <QRegularExpression>

#include <algorithm>

#include <QCoreApplication>

QString processEnvironment(const char* name)
{
    // The default Environment: an unset variable reads as an empty string.
    return qEnvironmentVariable(name);
}

QString programName()
{
    // A fixed name, not argv[0]; it heads the usage lines, the version line and every error
    // prefix.
    return QStringLiteral("quorvane-amortization");
}

QString programVersion()
{
    return QLatin1String(about::ProductVersion);
}

namespace {

// QString::arg fills every %1 with the lowest marker, so one argument names the program on all
// four usage lines.
QString synopsis()
{
    return QCoreApplication::translate("CommandLine",
        "Usage: %1 [OPTION...] [LOAN.qloan]\n"
        "       %1 --export-csv OUT [OPTION...] [LOAN.qloan]\n"
        "       %1 --export-pdf OUT [OPTION...] [LOAN.qloan]\n"
        "       %1 --summary [OPTION...] [LOAN.qloan]\n")
        .arg(programName());
}

QString usage()
{
    return synopsis()
        + QCoreApplication::translate("CommandLine",
            "\n"
            "Quorvane Amortization Calculator: solves a fixed-rate loan for its payment\n"
            "amount, principal, number of payments, interest rate or balloon, and builds,\n"
            "shows and prints its amortization schedule. A loan is kept in a loan file\n"
            "(.qloan). Without --export-csv, --export-pdf or --summary the window opens,\n"
            "with LOAN.qloan in it when one is named.\n"
            "\n"
            "Options:\n"
            "  -h, --help                show this help and exit\n"
            "  -v, --version             show the version and exit\n"
            "  --export-csv OUT          write the loan's schedule as a CSV file to OUT\n"
            "                            (- for standard output), without a window\n"
            "  --export-pdf OUT          write the schedule's printed pages as a PDF file\n"
            "                            to OUT (- for standard output), without a window\n"
            "  --summary                 print the loan's payoff line\n"
            "\n"
            "The loan's terms, given alone or over those of LOAN.qloan (figures with a\n"
            "point as the decimal mark):\n"
            "  --number-of-payments N    e.g. 360\n"
            "  --interest-rate RATE      the yearly rate in percent, e.g. 7.5\n"
            "  --principal AMOUNT        e.g. 100000\n"
            "  --payment-amount AMOUNT\n"
            "  --balloon AMOUNT\n"
            "  --extra-principal AMOUNT  paid with every payment\n"
            "  --start-date DATE         the first payment's date, e.g. 2027-01-31\n"
            "  --frequency FREQUENCY     monthly, semi-monthly, biweekly, weekly,\n"
            "                            accelerated-biweekly or accelerated-weekly\n"
            "  --compounding COMPOUNDING with-payments, monthly, semi-annually or annually\n"
            "\n"
            "Exit status: 0 when done; 1 when the loan cannot be scheduled or a file\n"
            "cannot be read or written (the notice is printed on standard error); 2 on\n"
            "a usage error.\n"
            "\n"
            "Qt's own options, such as -platform and -style, are passed to Qt.\n");
}

// A usage error prints nothing on standard output; standard error gets "name: problem" and then
// the synopsis, e.g. "quorvane-amortization: unknown option --foo" followed by the four usage
// lines.
EarlyExit usageError(const QString& problem)
{
    return EarlyExit { 2, {}, QStringLiteral("%1: %2\n").arg(programName(), problem) + synopsis() };
}

// Qt's options that take the next argument as their value.
bool takesQtValue(const QString& option)
{
    // Skipping these together with their value keeps "-style fusion" from making "fusion" the loan
    // file.
    static const QStringList valued { "-platform", "-platformpluginpath", "-platformtheme",
        "-plugin", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-style", "-stylesheet",
        "-session", "-display", "-geometry", "-title", "-name" };
    return valued.contains(option);
}

// Linear search over (value, name) pairs with an exact, case-sensitive Latin-1 comparison; the
// first match wins, and nullopt means no name matched. Callers must spell out Enum, since it
// cannot be deduced from the arguments.
template <typename Table, typename Enum>
std::optional<Enum> choiceNamed(const Table& table, const QString& name)
{
    for (const auto& [entry, entryName] : table)
        if (QLatin1String(entryName.data(), qsizetype(entryName.size())) == name)
            return entry;
    return std::nullopt;
}

template <typename Table> QString choiceNames(const Table& table)
{
    // Names in table order, joined with ", ", for the "is one of" error text.
    QStringList names;
    for (const auto& entry : table)
        names << QString::fromLatin1(entry.second.data(), qsizetype(entry.second.size()));
    return names.join(QStringLiteral(", "));
}

// Qt picks a display from -platform, QT_QPA_PLATFORM, or else the X11 or
// Wayland session the desktop announces.
bool hasDisplay(const QStringList& arguments, const Environment& environment)
{
    // Only checks that some source of a display is named; whether it can really be opened is
    // learned later, when noDisplayMessage is given the display's name.
    return arguments.contains(QStringLiteral("-platform"))
        || !environment("QT_QPA_PLATFORM").isEmpty() || !environment("DISPLAY").isEmpty()
        || !environment("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

QString noDisplayMessage(const QString& display)
{
    // Without a name, nothing pointed at any display, so the message names both variables that
    // were looked for.
    if (display.isEmpty())
        return QCoreApplication::translate("CommandLine",
            "%1: cannot open a window: no display found (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set)\n")
            .arg(programName());
    return QCoreApplication::translate(
        "CommandLine", "%1: cannot open a window: the display %2 cannot be opened\n")
        .arg(programName(), display);
}

std::variant<EarlyExit, CommandLine> parseCommandLine(
    const QStringList& arguments, const Environment& environment)
{
    // --help and --version win wherever they stand, even after a mistake.
    for (const QString& argument : arguments.mid(1)) {
        // Stopping at "--" means a loan file called "--help" given after it is opened, not taken
        // as a request for help.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return EarlyExit { 0, usage(), {} };
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return EarlyExit { 0, QStringLiteral("%1 %2\n").arg(programName(), programVersion()),
                {} };
    }

    CommandLine line;
    LoanOverrides& terms = line.overrides;
    // Each figure option maps to the override it fills; the text is stored as given, and the
    // Schedule command judges it later.
    const std::pair<const char*, std::optional<std::string>*> figures[] {
        { "--number-of-payments", &terms.numberOfPayments },
        { "--interest-rate", &terms.interestRate },
        { "--principal", &terms.principal },
        { "--payment-amount", &terms.paymentAmount },
        { "--balloon", &terms.balloon },
        { "--extra-principal", &terms.extraPrincipal },
    };
    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments[i];
        // A loan file is any word after "--", any word without a leading dash, or "-" alone. A
        // second one is an error, e.g. "a.qloan b.qloan" fails, naming b.qloan.
        if (optionsEnd || !option.startsWith(QLatin1Char('-')) || option == QLatin1String("-")) {
            if (!line.loanFile.isEmpty())
                return usageError(QStringLiteral("one loan file at most: %1").arg(option));
            line.loanFile = option;
            continue;
        }
        if (option == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        // Single-dash words pass silently as Qt's; -h and -v were already handled by the first
        // pass.
        if (!option.startsWith(QLatin1String("--"))) {
            if (takesQtValue(option))
                ++i;
            continue;
        }

        // --name value or --name=value.
        std::optional<QString> value;
        // Only the first "=" splits, so "--principal=100000" yields option "--principal" and value
        // "100000". "--principal=" yields an empty value that still counts as given.
        if (const qsizetype equals = option.indexOf(QLatin1Char('=')); equals > 0) {
            value = option.mid(equals + 1);
            option.truncate(equals);
        }
        // The next argument is taken even when it starts with a dash, so "--balloon -5" gives "-5"
        // for the Schedule command to judge. nullopt comes only when the arguments run out.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (value)
                return value;
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        const auto action = [&](CommandAction chosen) -> std::optional<EarlyExit> {
            // Any second action option is refused, even a repeat of the same one.
            if (line.action != CommandAction::Window)
                return usageError(QStringLiteral("%1: one of --export-csv, --export-pdf and "
                                                 "--summary at a time")
                                      .arg(option));
            line.action = chosen;
            if (chosen == CommandAction::Summary) {
                // --summary has no value, so "--summary=x" is an error rather than a silently
                // ignored text.
                if (value)
                    return usageError(QStringLiteral("%1 takes no value").arg(option));
                return std::nullopt;
            }
            const std::optional<QString> output = takeValue();
            // "--export-csv=" and a trailing "--export-csv" both fail here, so an export always
            // has a path or "-".
            if (!output || output->isEmpty())
                return usageError(QStringLiteral("%1 needs the file to write (- for standard "
                                                 "output)")
                                      .arg(option));
            line.output = *output;
            return std::nullopt;
        };

        std::optional<EarlyExit> error;
        bool known = true;
        if (option == QLatin1String("--export-csv"))
            error = action(CommandAction::ExportCsv);
        else if (option == QLatin1String("--export-pdf"))
            error = action(CommandAction::ExportPdf);
        else if (option == QLatin1String("--summary"))
            error = action(CommandAction::Summary);
        else
            known = false;
        if (error)
            return *error;
        if (known)
            continue;

        const auto figure = std::find_if(std::begin(figures), std::end(figures),
            [&option](const auto& entry) { return option == QLatin1String(entry.first); });
        const bool isDate = option == QLatin1String("--start-date");
        const bool isFrequency = option == QLatin1String("--frequency");
        const bool isCompounding = option == QLatin1String("--compounding");
        if (figure == std::end(figures) && !isDate && !isFrequency && !isCompounding)
            return usageError(QStringLiteral("unknown option %1").arg(option));
        // A repeated term option needs its value each time, and the last occurrence wins, since
        // each one assigns over the one before.
        const std::optional<QString> given = takeValue();
        if (!given)
            return usageError(QStringLiteral("%1 needs a value").arg(option));
        if (figure != std::end(figures)) {
            *figure->second = given->toStdString();
        } else if (isDate) {
            // The pattern pins the shape to four, two and two digits, and fromString then rejects
            // impossible days: "2027-02-30" matches the pattern but gives an invalid date, so it
            // is refused.
            static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
            const QDate date = QDate::fromString(*given, Qt::ISODate);
            if (!isoDate.match(*given).hasMatch() || !date.isValid())
                return usageError(QStringLiteral("%1 needs a date such as 2027-01-31, not %2")
                                      .arg(option, *given));
            terms.startDate = date;
        } else if (isFrequency) {
            // Names come from document::FrequencyNames, and on a miss the error lists them all,
            // e.g. "--frequency is one of monthly, ..., not yearly".
            terms.frequency = choiceNamed<decltype(document::FrequencyNames), loan::Frequency>(
                document::FrequencyNames, *given);
            if (!terms.frequency)
                return usageError(QStringLiteral("%1 is one of %2, not %3")
                                      .arg(option, choiceNames(document::FrequencyNames), *given));
        } else {
            terms.compounding
                = choiceNamed<decltype(document::CompoundingNames), loan::Compounding>(
                    document::CompoundingNames, *given);
            if (!terms.compounding)
                return usageError(
                    QStringLiteral("%1 is one of %2, not %3")
                        .arg(option, choiceNames(document::CompoundingNames), *given));
        }
    }

    // The display matters only for the window: exports and --summary pass without one. A missing
    // display exits with status 1, not the usage status 2.
    if (line.action == CommandAction::Window && !hasDisplay(arguments, environment))
        return EarlyExit { 1, {}, noDisplayMessage() };
    return line;
}

std::optional<EarlyExit> checkCommandLine(
    const QStringList& arguments, const Environment& environment)
{
    std::variant<EarlyExit, CommandLine> parsed = parseCommandLine(arguments, environment);
    // The parsed CommandLine is dropped here; nullopt tells the caller to go on.
    if (auto* early = std::get_if<EarlyExit>(&parsed))
        return *early;
    return std::nullopt;
}
