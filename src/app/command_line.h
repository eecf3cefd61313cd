#pragma once

// What the program does before it opens any window: --help and --version
// print their short texts, and without a display the program says so in one
// line instead of letting the toolkit abort. Every other argument is left
// to Qt (-platform, -style and the like); the program itself takes none.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct EarlyExit {
    int status = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// Reads an environment variable; empty when it is not set.
using Environment = std::function<QString(const char* name)>;
QString processEnvironment(const char* name);

// The program's name on the command line and its version.
QString programName();
QString programVersion();

// The one line the program prints when it finds no display to open a window
// on; `display` names the one it tried, if any.
QString noDisplayMessage(const QString& display = {});

// The exit to take before any window opens, or nothing when the program
// should start as usual.
std::optional<EarlyExit> checkCommandLine(
    const QStringList& arguments, const Environment& environment = processEnvironment);
