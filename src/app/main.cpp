// The program starts with its splash screen and nothing else; the splash
// screen opens the main window two seconds later (or ends the program early
// on a key or a click). On the command line the exports and the payoff line
// run without a window, on the offscreen platform, so that they need no
// display.

#include "command_line.h"
#include "command_line_run.h"
#include "splash_screen.h"
#include "translations.h"

#include "about/product.h"

#include <QApplication>
#include <QPointer>

#include <optional>
#include <variant>

#include <cstdio>
#include <cstdlib>

namespace {

// Exit and the main window's close box stop the event loop at once; the
// windows still open (the main window, the help viewer) are destroyed here,
// which also releases the main window's engine.
void destroyWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->parentWidget())
            windows.append(widget);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

// The no-display line in the user's language, made while the translations
// were at hand.
QString& unreachableDisplayMessage()
{
    static QString message;
    return message;
}

// While Qt opens its display, its warnings and its fatal message are one
// line of ours: a display that is named but cannot be reached ends the
// program with status 1, not with an abort and a core dump.
void setProductNames()
{
    QApplication::setApplicationName(QLatin1String(about::ProductTitle));
    QApplication::setApplicationVersion(QLatin1String(about::ProductVersion));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
}

// Without a window, standard error holds the one line of a notice and
// nothing else: Qt's remarks on the session (no runtime folder, say) are not
// for the user of an export.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", qPrintable(programName()), qPrintable(message));
}

int runWithoutWindow(int argc, char* argv[], const CommandLine& line)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    setProductNames();
    installTranslations();
    const CommandOutput output = runCommandLine(line);
    std::fwrite(output.out.constData(), 1, std::size_t(output.out.size()), stdout);
    std::fputs(output.err.toLocal8Bit().constData(), stderr);
    return std::fflush(stdout) == 0 ? output.status : 1;
}

void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return;
    Q_UNUSED(message);
    std::fputs(unreachableDisplayMessage().toLocal8Bit().constData(), stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The texts printed before any window opens speak the user's language: a
    // window-less application holds the translations until the real one
    // starts, which needs a display.
    std::optional<std::variant<EarlyExit, CommandLine>> parsedLine;
    {
        QCoreApplication texts(argc, argv);
        installTranslations();
        parsedLine = parseCommandLine(arguments);
        unreachableDisplayMessage() = noDisplayMessage(qEnvironmentVariable("DISPLAY"));
    }
    const std::variant<EarlyExit, CommandLine>& parsed = *parsedLine;
    if (const auto* early = std::get_if<EarlyExit>(&parsed)) {
        std::fputs(early->out.toLocal8Bit().constData(), stdout);
        std::fputs(early->err.toLocal8Bit().constData(), stderr);
        return early->status;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.action != CommandAction::Window)
        return runWithoutWindow(argc, argv, line);

    const QtMessageHandler usual = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(usual);
    setProductNames();
    QGuiApplication::setDesktopFileName(QLatin1String(about::ApplicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    installTranslations();

    auto* frmSplash = new SplashScreen;
    frmSplash->setCommandLine(line);
    frmSplash->show();

    const int status = QApplication::exec();
    destroyWindows();
    return status;
}
