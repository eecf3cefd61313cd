#include "date_picker.h"

#include "models/locale_format.h"

#include <QKeyEvent>

DatePicker::DatePicker(QDate date, QWidget* parent)
    : QDateEdit(date, parent)
{
    setCalendarPopup(true);
    setDisplayFormat(schedule::shortDateFormat());
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int target = currentSectionIndex() + (left ? -1 : 1);
        if (target >= 0 && target < sectionCount()) {
            setCurrentSectionIndex(target);
            setSelectedSection(currentSection());
        }
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}
