#pragma once

#include "field_text.h"

#include <QLineEdit>

#include <QLocale>

#include <string>

// An input field for one loan figure of a kind (field_text.h): a number of
// payments, an amount of money or a rate. Of the characters the user types,
// it keeps digits and the separators that its kind reads under the locale,
// shown as the locale writes them (a rate's "." and "," both as the locale's
// decimal separator), and drops every other one: minus, letters, and blanks
// where the locale does not group with a space. Where a separator stands is
// not judged while typing; the field's figure() reads the whole text, pasted
// or typed, by the one rule of field_text.h. A pasted rate, too, shows the
// locale's decimal separator. Keys that type no character edit
// as in any text field: Backspace, Delete and their word-wise forms, the
// arrows, and the shortcuts to copy, cut, paste, undo and select all. Enter
// does nothing.
// Entering the field, by Tab or by a click, selects its whole text so that
// typing replaces it.
class NumericField : public QLineEdit {
    Q_OBJECT

public:
    explicit NumericField(FigureKind kind, QWidget* parent = nullptr);

    FigureKind kind() const { return kind_; }

    // The text in the commands' form, or a text that no command reads when
    // it is no figure of the field's kind (see commandText).
    std::string figure() const;

    // Shows a command's figure ("."-decimal) in the locale's form.
    void setFigure(const std::string& figure);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FigureKind kind_;
    bool selectAfterClick_ = false;
};
