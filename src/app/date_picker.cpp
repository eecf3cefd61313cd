#include "date_picker.h"

#include "models/locale_format.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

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

void DatePicker::resizeEvent(QResizeEvent* event)
{
    QDateEdit::resizeEvent(event);
    chooseFormatForWidth();
}

void DatePicker::chooseFormatForWidth()
{
    // The widest date of a year is on day 28 of some month, under the
    // locale's month names.
    const auto widestText = [this](const QString& format) {
        int widest = 0;
        for (int month = 1; month <= 12; ++month) {
            const QString text = QLocale().toString(QDate(2026, month, 28), format);
            widest = std::max(widest, fontMetrics().horizontalAdvance(text));
        }
        return widest;
    };
    // Qt's line edit keeps a pixel of margin each side of its text.
    const int room = lineEdit()->width() - 2;
    QString format = schedule::shortDateFormat();
    if (widestText(format) > room)
        format = QStringLiteral("yyyy-MM-dd");
    if (displayFormat() != format)
        setDisplayFormat(format);
}
