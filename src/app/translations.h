#pragma once

// The program speaks the user's language where it has a translation for it
// (German so far) and English otherwise. Its own texts come from the
// translations built into it (or, failing that, the installed translations
// folder); the texts of Qt's own dialogs and buttons come from Qt's.

#include <QLocale>

// Installs the translations for `locale` into the application, replacing
// those installed before. Returns whether the program's own were found.
bool installTranslations(const QLocale& locale = QLocale());
