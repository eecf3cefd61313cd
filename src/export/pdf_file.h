#pragma once

// The printed pages in a PDF file: exactly what the Print command prints,
// through the same printing, written whole or not at all.

#include "schedule/latest_schedule.h"

#include <QString>

#include <optional>

class QSvgRenderer;
class QWidget;

namespace exporting {

// Prints the schedule under its summary and the logo as the Print command
// does, without its dialog, and writes the pages to path. nullopt on
// success; otherwise the reason, and no file was written. The schedule must
// have rows. payoffLine goes under the summary as Print puts it.
std::optional<QString> writeSchedulePdf(QWidget* parent, const schedule::SharedSchedule& latest,
    const QString& payoffLine, QSvgRenderer& logo, const QString& path);

} // namespace exporting
