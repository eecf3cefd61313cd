#pragma once

// The desktop's file dialogs, for saving and for opening. A window holds its
// dialog as a function so that tests can answer or cancel it without a modal
// dialog.

#include <QString>

#include <functional>

class QWidget;

struct FileRequest {
    QString caption;
    QString suggestedName; // a file name, offered in the user's documents folder
    QString filter; // e.g. "CSV files (*.csv)"; several joined by ";;"
    // Added when the user types a name without one; where it is empty, the
    // suffix of the filter the user picked.
    QString suffix;
};
using SaveRequest = FileRequest;

// The chosen path, or an empty string when the user cancelled.
using FileDialog = std::function<QString(QWidget* parent, const FileRequest& request)>;
using SaveDialog = FileDialog;
using OpenDialog = FileDialog;

// The desktop's save dialog, asking before it replaces an existing file.
// selectedFilter, when given, receives the filter the user picked.
QString askForSavePath(
    QWidget* parent, const FileRequest& request, QString* selectedFilter = nullptr);

// The desktop's open dialog, for an existing file.
QString askForOpenPath(QWidget* parent, const FileRequest& request);
