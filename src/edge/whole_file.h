#pragma once

// Writes a file whole or not at all: the bytes go to a temporary file beside
// the target, which is renamed into place only once every byte is on disk.
// A failure leaves no new file and an existing file as it was.

#include <QByteArray>
#include <QString>

#include <optional>

namespace edge {

// nullopt when the file was written; otherwise the system's reason, such as
// "Permission denied".
std::optional<QString> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace edge
