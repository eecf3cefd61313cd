#include "paper_size.h"

namespace print {

QPageSize::PageSizeId defaultPaper(const QLocale& locale)
{
    // Canada measures in metric units but prints on Letter.
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
        || locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

} // namespace print
