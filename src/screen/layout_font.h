#pragma once

#include <QFont>

// The face the window is laid out in, twips for a small sans-serif face of
// 8.25 points: Liberation Sans has the metrics the layout was drawn for, and
// where it is missing the desktop's own sans-serif face stands in. The
// window and the printed grids both take it, so paper keeps the screen's
// widths.
QFont layoutFont();
