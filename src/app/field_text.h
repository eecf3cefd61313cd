#pragma once

// The loan commands read and write figures with "." as the decimal point,
// whatever the locale; the user types and reads them with the locale's own
// separator. The window translates at the edge, where it copies the field
// texts to a command and back.
//
// Under a locale whose decimal separator is not the point, the two swap
// places: 7,5 reaches the command as 7.5, and a "." typed or pasted there
// (a German group separator, say) reaches it as a "," that no command reads,
// so the command refuses the figure with its notice instead of misreading
// it. The swap is its own inverse, so a text no command changed comes back
// exactly as it was. Under English settings nothing changes.

#include <QLocale>
#include <QString>

#include <string>

// A field's text as the commands read it.
std::string commandText(const QString& fieldText, const QLocale& locale = QLocale());

// A command's text as the field shows it.
QString fieldText(const std::string& commandText, const QLocale& locale = QLocale());
