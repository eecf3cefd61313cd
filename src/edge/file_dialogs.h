#pragma once

// The save dialog of the export commands. The window holds it as a function
// so that tests can answer or cancel it without a modal dialog.

#include <QString>

#include <functional>

class QWidget;

struct SaveRequest {
    QString caption;
    QString suggestedName; // a file name, offered in the user's documents folder
    QString filter; // e.g. "CSV files (*.csv)"
    QString suffix; // added when the user types a name without one
};

// The chosen path, or an empty string when the user cancelled.
using SaveDialog = std::function<QString(QWidget* parent, const SaveRequest& request)>;

// The desktop's save dialog, asking before it replaces an existing file.
QString askForSavePath(QWidget* parent, const SaveRequest& request);
