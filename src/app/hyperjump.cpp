#include "hyperjump.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

UrlOpener& urlOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

void HyperJump(const QString& address)
{
    const QUrl url(address);
    if (urlOpener())
        urlOpener()(url);
    else
        // The outcome is not examined: whatever the desktop reports is all
        // the user sees.
        QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}
