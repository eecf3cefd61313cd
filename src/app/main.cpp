#include "amortization_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane Amortization Calculator"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));

    AmortizationWindow window;
    window.show();
    return app.exec();
}
