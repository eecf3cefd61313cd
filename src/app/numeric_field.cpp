#include "numeric_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

NumericField::NumericField(Accepts accepts, QWidget* parent)
    : QLineEdit(parent)
    , accepts_(accepts)
{
}

bool NumericField::acceptsCharacter(QChar character, Accepts accepts)
{
    if (character.unicode() >= '0' && character.unicode() <= '9')
        return true;
    if (character == QLatin1Char('\b'))
        return true;
    return accepts == Accepts::DigitsAndPoint && character == QLatin1Char('.');
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    // Ctrl with a letter types a control character even where the platform
    // reports no text for it; it is filtered like any other character.
    const bool controlLetter = event->modifiers().testFlag(Qt::ControlModifier)
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
    const QString text = event->text();
    if (controlLetter || text.size() == 1) {
        const QChar character = controlLetter ? QChar(event->key() - Qt::Key_A + 1) : text.front();
        if (!acceptsCharacter(character, accepts_)) {
            event->accept(); // dropped without a beep, and without reaching the window
            return;
        }
    }
    // Keys that type nothing (arrows, Home, End, Delete, Shift) edit as usual.
    QLineEdit::keyPressEvent(event);
}

void NumericField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a notice or another window is not entering the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    selectAll();
    // The click that gave the focus would place the cursor and undo the
    // selection; select again once the mouse has done its work.
    selectAfterClick_ = event->reason() == Qt::MouseFocusReason;
}

void NumericField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectAfterClick_)
        selectAll();
}

void NumericField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectAfterClick_) {
        selectAll();
        selectAfterClick_ = false;
    }
}
