#pragma once

#include <QLineEdit>
#include <QLocale>

// An input field for one loan figure. Of the characters the user types, it
// keeps digits and (where the figure may have decimals) the locale's decimal
// separator, and drops every other one: minus, blanks, letters, and the
// locale's group separator (the comma under English settings, the point under
// German), so that a typed separator never changes a figure's size. Keys that
// type no character edit as in any text field: Backspace, Delete and their
// word-wise forms, the arrows, and the shortcuts to copy, cut, paste, undo
// and select all. Enter does nothing. Text that arrives other than by typing
// (a paste, a command writing the field) is taken as is; the next command
// refuses what it cannot read.
// Entering the field, by Tab or by a click, selects its whole text so that
// typing replaces it.
class NumericField : public QLineEdit {
    Q_OBJECT

public:
    enum class Accepts { Digits, DigitsAndPoint };

    explicit NumericField(Accepts accepts, QWidget* parent = nullptr);

    // True when the typed character passes the field's filter under `locale`.
    static bool acceptsCharacter(QChar character, Accepts accepts, const QLocale& locale);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Accepts accepts_;
    bool selectAfterClick_ = false;
};
