/*
 * Loads the program's translation and Qt's own for a locale into two translators that live for the
 * whole run. Each call removes both translators first and then reloads them in place.
 */
#include "translations.h"

#include "install_layout.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Function-local statics: the application keeps only a pointer to an installed translator, so each
// translator must outlive every install.
QTranslator& programTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

bool installTranslations(const QLocale& locale)
{
    QTranslator& program = programTranslator();
    QTranslator& qt = qtTranslator();
    // Removing a translator that is not installed does nothing, so the first call takes the same
    // path as later ones.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);

    const QString name = QStringLiteral("quorvane");
    const QString separator = QStringLiteral("_");
    const bool found = program.load(locale, name, separator, QStringLiteral(":/translations"))
        || program.load(locale, name, separator,
            installedDataFolder(QCoreApplication::applicationDirPath())
                + QStringLiteral("/translations"));
    // Qt's translation is installed only together with the program's own, so a locale without one
    // stays in English throughout.
    if (found) {
        QCoreApplication::installTranslator(&program);
        // Qt's dialogs (the print dialog, the Yes and No of a question) in
        // the same language as the rest.
        if (qt.load(locale, QStringLiteral("qtbase"), separator,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
    return found;
}
