/*
 * shippedFile looks for a file the program ships, first in the build-tree layout beside the
 * executable and then in the installed share folder. installedDataFolder builds the installed
 * folder's path from a path set at build time.
 */
#include "install_layout.h"

#include <QDir>
#include <QFileInfo>

QString installedDataFolder(const QString& programFolder)
{
    // The build tells how its share folder lies from its bin folder.
    return QDir::cleanPath(
        programFolder + QLatin1Char('/') + QStringLiteral(QUORVANE_DATA_FROM_BIN));
}

QString shippedFile(
    const QString& programFolder, const QString& besideProgram, const QString& installed)
{
    const QString built = QDir::cleanPath(programFolder + QLatin1Char('/') + besideProgram);
    const QString shared
        = QDir::cleanPath(installedDataFolder(programFolder) + QLatin1Char('/') + installed);
    if (QFileInfo::exists(built))
        return built;
    if (QFileInfo::exists(shared))
        return shared;
    // If neither file exists, a program folder named "bin", such as /usr/bin, gets the installed
    // path; any other folder gets the build-tree path.
    return QFileInfo(programFolder).fileName() == QLatin1String("bin") ? shared : built;
}
