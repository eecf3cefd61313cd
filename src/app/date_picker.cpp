#include "date_picker.h"

#include "edge/dates.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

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
    // The calendar drops down with the keys that open any drop-down list.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
        || (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        openCalendar();
        event->accept();
        return;
    }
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

void DatePicker::openCalendar()
{
    // QDateEdit opens its calendar only from a press on its arrow: press it
    // where the style draws it, as the arrow's own click would.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow
        = style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
              .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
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
