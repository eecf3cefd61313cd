#pragma once

// The program's one way to the web: hand an address to the desktop, which
// opens it in the user's default browser. The call returns at once; the
// browser starts on its own.

#include <QString>

#include <functional>

class QUrl;

// The maker's home page, opened by Help, "Quorvane Software on the Web...".
inline const QString QuorvaneHomePage = QStringLiteral("https://www.quorvane.example/");

void HyperJump(const QString& address);

// How HyperJump hands the address on. Tests put a recorder here so that no
// browser starts; an empty opener restores the desktop's own.
using UrlOpener = std::function<void(const QUrl&)>;
void setUrlOpener(UrlOpener opener);
