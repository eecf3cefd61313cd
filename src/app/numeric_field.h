#pragma once

#include <QLineEdit>

// An input field for one loan figure. As the user types, it keeps digits,
// Backspace and (where the figure may have decimals) the point, and drops
// every other character: minus, comma, blanks, Enter, and the control
// characters of Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z. Text that arrives another
// way (the context menu's paste, a command writing the field) is taken as is.
// Entering the field, by Tab or by a click, selects its whole text so that
// typing replaces it.
class NumericField : public QLineEdit {
    Q_OBJECT

public:
    enum class Accepts { Digits, DigitsAndPoint };

    explicit NumericField(Accepts accepts, QWidget* parent = nullptr);

    // True when the typed character passes the field's filter.
    static bool acceptsCharacter(QChar character, Accepts accepts);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Accepts accepts_;
    bool selectAfterClick_ = false;
};
