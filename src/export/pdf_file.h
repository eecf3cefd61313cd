#pragma once

// The printed pages in a PDF file: exactly what the Print command prints,
// through the same printing, written whole or not at all.

#include <QString>

#include <optional>

class QSvgRenderer;
class QTableView;
class QWidget;

namespace exporting {

// Prints schedule under summary and the logo as the Print command does,
// without its dialog, and writes the pages to path. nullopt on success;
// otherwise the reason, and no file was written. The schedule must have rows.
// payoffLine goes under the summary as Print puts it.
std::optional<QString> writeSchedulePdf(QWidget* parent, QTableView& schedule, QTableView& summary,
    QSvgRenderer& logo, const QString& path, const QString& payoffLine = {});

} // namespace exporting
