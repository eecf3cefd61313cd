#include "command_line.h"

#include "about/product.h"

#include <QCoreApplication>

QString processEnvironment(const char* name)
{
    return qEnvironmentVariable(name);
}

QString programName()
{
    return QStringLiteral("quorvane-amortization");
}

QString programVersion()
{
    return QLatin1String(about::ProductVersion);
}

namespace {

// The texts speak the user's language once main() has loaded the
// translations, before any window opens.
QString usage()
{
    return QCoreApplication::translate("CommandLine",
        "Usage: %1 [--help] [--version]\n"
        "\n"
        "Quorvane Amortization Calculator: solves a fixed-rate loan with monthly\n"
        "payments for its payment amount, principal, number of payments, interest\n"
        "rate or balloon, and builds, shows and prints its amortization schedule.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform and -style, are passed to Qt.\n")
        .arg(programName());
}

// Qt picks a display from -platform, QT_QPA_PLATFORM, or else the X11 or
// Wayland session the desktop announces.
bool hasDisplay(const QStringList& arguments, const Environment& environment)
{
    return arguments.contains(QStringLiteral("-platform"))
        || !environment("QT_QPA_PLATFORM").isEmpty() || !environment("DISPLAY").isEmpty()
        || !environment("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

QString noDisplayMessage(const QString& display)
{
    if (display.isEmpty())
        return QCoreApplication::translate("CommandLine",
            "%1: cannot open a window: no display found (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set)\n")
            .arg(programName());
    return QCoreApplication::translate(
        "CommandLine", "%1: cannot open a window: the display %2 cannot be opened\n")
        .arg(programName(), display);
}

std::optional<EarlyExit> checkCommandLine(
    const QStringList& arguments, const Environment& environment)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return EarlyExit { 0, usage(), {} };
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return EarlyExit { 0, QStringLiteral("%1 %2\n").arg(programName(), programVersion()),
                {} };
    }
    if (!hasDisplay(arguments, environment))
        return EarlyExit { 1, {}, noDisplayMessage() };
    return std::nullopt;
}
