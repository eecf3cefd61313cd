#pragma once

// Titles and widths (in twips) of the schedule grid and the loan summary grid,
// shared by the grids' models, their set-up on screen and the printed page.

#include <array>

namespace schedule {

struct GridColumn {
    const char* title;
    int widthTwips;
};

inline constexpr std::array<GridColumn, 10> ScheduleColumns { {
    { "#", 495 },
    { "Date", 1095 },
    { "Interest Rate", 1095 },
    { "Principal", 1095 },
    { "Payment", 1095 },
    { "Applied Principal", 1395 },
    { "Applied Interest", 1290 },
    { "Total Interest", 1095 },
    { "Total Principal", 1095 },
    { "Total Extra", 900 },
} };

inline constexpr std::array<GridColumn, 8> SummaryColumns { {
    { "Number of Payments", 1595 },
    { "Interest Rate", 1140 },
    { "Principal", 1335 },
    { "Payment Amount", 1335 },
    { "Start Date", 1140 },
    { "Extra Principal", 1430 },
    { "Interest Saved", 1335 },
    { "Payments Saved", 1335 },
} };

// Rows of both grids are 240 twips high, which printing's page fitting assumes.
inline constexpr int GridRowHeightTwips = 240;

} // namespace schedule
