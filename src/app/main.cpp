// The program starts with its splash screen and nothing else; the splash
// screen opens the main window two seconds later (or ends the program early
// on a key or a click). There is no command line and nothing to load.

#include "splash_screen.h"

#include "about/product.h"

#include <QApplication>
#include <QPointer>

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(about::ProductTitle));
    QApplication::setApplicationVersion(QLatin1String(about::ProductVersion));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QGuiApplication::setDesktopFileName(QLatin1String(about::ApplicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));

    auto* frmSplash = new SplashScreen;
    frmSplash->show();

    const int status = QApplication::exec();
    destroyWindows();
    return status;
}
