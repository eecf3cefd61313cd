#pragma once

// The one modal notice of the program: information icon, OK, the program's
// title, and the system's reason for a failure, when there is one, on a line
// below the text.

#include <QString>

class QWidget;

void ShowNotice(QWidget* parent, const QString& text, const QString& reason = {});
