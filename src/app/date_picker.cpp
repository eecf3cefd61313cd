#include "date_picker.h"

#include "edge/dates.h"

#include <QKeyEvent>
#include <QLineEdit>

DatePicker::DatePicker(QDate date, QWidget* parent)
    : QDateEdit(date, parent)
{
    setCalendarPopup(true);
    setDisplayFormat(edge::shortDateFormat());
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

void DatePicker::resizeEvent(QResizeEvent* event)
{
    QDateEdit::resizeEvent(event);
    chooseFormatForWidth();
}

void DatePicker::chooseFormatForWidth()
{
    // Qt's line edit keeps a pixel of margin each side of its text.
    const QString format = edge::dateFormatForWidth(
        [this](const QString& text) { return fontMetrics().horizontalAdvance(text); },
        lineEdit()->width() - 2);
    if (displayFormat() != format)
        setDisplayFormat(format);
}
