#include "numeric_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

NumericField::NumericField(FigureKind kind, QWidget* parent)
    : QLineEdit(parent)
    , kind_(kind)
{
    // A pasted rate shows the locale's decimal separator as a typed one does.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        const QString shown = shownText(edited, kind_);
        if (shown == edited)
            return;
        const int cursor = cursorPosition();
        setText(shown);
        setCursorPosition(cursor);
    });
}

std::string NumericField::figure() const
{
    return commandText(text(), kind_);
}

void NumericField::setFigure(const std::string& figure)
{
    setText(fieldText(figure));
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // nothing happens, and the window never sees it
        return;
    }
    // Only a key that types a printable character is filtered. Backspace and
    // Delete carry control characters, and a Ctrl shortcut (Ctrl+C and the
    // like) types nothing whatever text it carries: they edit as in any text
    // field. Ctrl with Alt is AltGr on some desktops, which does type.
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut
        = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    const bool types = text.size() == 1 && text.front().isPrint() && !shortcut;
    if (types) {
        const auto shown = typedCharacter(text.front(), kind_);
        if (!shown) {
            event->accept(); // dropped without a beep, and without reaching the window
            return;
        }
        if (*shown != text.front()) {
            insert(QString(*shown));
            event->accept();
            return;
        }
    }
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
