#pragma once

#include <QFont>

namespace about {

// The hand-lettered face of the splash screen and the About box. Where the
// preferred face is missing, Comic Neue stands in, and failing that the
// desktop's default font.
QFont programFont(qreal pointSize, bool bold = false);

} // namespace about
