/*
 * Runs a Qt file dialog for saving or for opening, starting in the user's documents folder with
 * the suggested name, and returns the chosen path, or an empty string when nothing was chosen.
 * Where the request names no suffix, the default suffix follows the filter that is currently
 * picked.
 */
#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString documentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or does not exist falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

// "PNG Image (*.png)" -> "png".
QString suffixOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    // Only the first *.ext pattern counts, so "Images (*.png *.jpg)" gives png. A filter with no
    // such pattern gives an empty suffix.
    return pattern.match(filter).captured(1);
}

QString ask(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode,
    QString* selectedFilter)
{
    QFileDialog dialog(parent, request.caption,
        QDir(documentsFolder()).filePath(request.suggestedName), request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.suffix);
    if (request.suffix.isEmpty()) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString askForSavePath(QWidget* parent, const FileRequest& request, QString* selectedFilter)
{
    return ask(parent, request, QFileDialog::AcceptSave, selectedFilter);
}

QString askForOpenPath(QWidget* parent, const FileRequest& request)
{
    return ask(parent, request, QFileDialog::AcceptOpen, nullptr);
}
