#pragma once

// Titles and widths (in twips) of the schedule grid and the loan summary grid,
// shared by the grids' models, their set-up on screen and the printed page.

#include <array>

// Marks a title for Qt's translation tools without bringing Qt in; the
// models translate the titles in the "GridColumns" context when they show them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace schedule {

struct GridColumn {
    const char* title;
    int widthTwips;
};

inline constexpr std::array<GridColumn, 10> ScheduleColumns { {
    { "#", 495 },
    { QT_TRANSLATE_NOOP("GridColumns", "Date"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Interest Rate"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Principal"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Payment"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Applied Principal"), 1395 },
    { QT_TRANSLATE_NOOP("GridColumns", "Applied Interest"), 1290 },
    { QT_TRANSLATE_NOOP("GridColumns", "Total Interest"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Total Principal"), 1095 },
    { QT_TRANSLATE_NOOP("GridColumns", "Total Extra"), 900 },
} };

inline constexpr std::array<GridColumn, 8> SummaryColumns { {
    { QT_TRANSLATE_NOOP("GridColumns", "Number of Payments"), 1595 },
    { QT_TRANSLATE_NOOP("GridColumns", "Interest Rate"), 1140 },
    { QT_TRANSLATE_NOOP("GridColumns", "Principal"), 1335 },
    { QT_TRANSLATE_NOOP("GridColumns", "Payment Amount"), 1335 },
    { QT_TRANSLATE_NOOP("GridColumns", "Start Date"), 1140 },
    { QT_TRANSLATE_NOOP("GridColumns", "Extra Principal"), 1430 },
    { QT_TRANSLATE_NOOP("GridColumns", "Interest Saved"), 1335 },
    { QT_TRANSLATE_NOOP("GridColumns", "Payments Saved"), 1335 },
} };

// Rows of both grids are 240 twips high, which printing's page fitting assumes.
inline constexpr int GridRowHeightTwips = 240;

} // namespace schedule
