/*
 * Keeps the recent loan files and the last folder between runs in the user's QSettings.
 * RecentLoans holds absolute paths, newest first, with no path twice and at most Limit of them.
 * loadLoanFileSettings reads the two keys under "files/" and saveLoanFileSettings writes them.
 */
#include "recent_loans.h"

#include "about/product.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// One spelling per file, so that a file opened by two paths is listed once.
QString normalPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

QSettings userSettings()
{
    return QSettings(
        QSettings::UserScope, QStringLiteral("Quorvane"), QLatin1String(about::ProductTitle));
}

} // namespace

// Adding from the oldest end keeps the stored order, because each add goes to the front. Empty
// entries are skipped; duplicates and entries past Limit drop out by add's rules.
RecentLoans::RecentLoans(QStringList paths)
{
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        if (!it->isEmpty())
            add(*it);
}

// For example, adding b to [a, b] gives [b, a]. Once the list holds more than Limit paths, the
// oldest ones go.
void RecentLoans::add(const QString& path)
{
    const QString normal = normalPath(path);
    paths_.removeAll(normal);
    paths_.prepend(normal);
    while (paths_.size() > Limit)
        paths_.removeLast();
}

void RecentLoans::remove(const QString& path)
{
    paths_.removeAll(normalPath(path));
}

LoanFileSettings loadLoanFileSettings()
{
    const QSettings settings = userSettings();
    return { settings.value(QStringLiteral("files/lastFolder")).toString(),
        RecentLoans(settings.value(QStringLiteral("files/recent")).toStringList()) };
}

void saveLoanFileSettings(const LoanFileSettings& loanFiles)
{
    QSettings settings = userSettings();
    settings.setValue(QStringLiteral("files/lastFolder"), loanFiles.lastFolder);
    settings.setValue(QStringLiteral("files/recent"), loanFiles.recent.paths());
}
