#pragma once

// Where the program finds the files it ships beside its executable: in the
// build tree, Help/ and translations/ lie in the folder of the program; an
// installed program finds them under share/quorvane-amortization/ of its
// prefix (help/ and translations/).

#include <QString>

// The shared data folder of a program installed in `programFolder`
// (prefix/bin -> prefix/share/quorvane-amortization).
QString installedDataFolder(const QString& programFolder);

// `relative` in the build-tree layout when it is there, else in the installed
// layout when it is there; when neither exists, the one this program's folder
// looks like (a bin/ folder is an installed program).
QString shippedFile(
    const QString& programFolder, const QString& besideProgram, const QString& installed);
