#pragma once

// The loan commands read and write figures with "." as the decimal point and
// no group separators, whatever the locale; the user types, pastes and reads
// them in the locale's own form. This is the one rule that turns what the
// user gave a field into what a command reads, for typing and pasting alike,
// and a command's text back into what the field shows.
//
// No separator may change a figure's size. A rate takes both "." and "," as
// its decimal separator and has no thousands. Every other figure reads the
// locale's decimal separator, and its group separator only where it groups
// digits as the locale groups them: "1.250.000,50" under German settings,
// "1,250,000.50" under English. A separator anywhere else makes the text no
// figure at all ("250000.50" under German settings, "1,00" under English),
// which the command then refuses with its notice. Where the locale groups
// with a space (French), any space groups. Blanks, a currency sign and a
// percent sign around the figure ("$400,000.00", "6.875 %") are taken off.

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// What a field holds, which decides the separators it reads.
enum class FigureKind {
    Count, // a number of payments: digits and groups
    Amount, // money: the locale's decimal and group separators
    Rate, // a percentage: "." or "," as the decimal separator, no groups
};

// The figure in the commands' form: ASCII digits, at most one "." and an
// optional leading "-"; an empty text stays empty. Nothing when the text is
// not a figure of `kind` under `locale`.
std::optional<QString> readFigure(
    const QString& text, FigureKind kind, const QLocale& locale = QLocale());

// A field's text as the commands read it: readFigure's text, or a text that
// no command reads, so that the command refuses the field with its notice.
std::string commandText(
    const QString& fieldText, FigureKind kind, const QLocale& locale = QLocale());

// A command's text as the field shows it: the locale's decimal separator.
QString fieldText(const std::string& commandText, const QLocale& locale = QLocale());

// The text as a field of `kind` shows it, however it arrived: a rate's "."
// and "," as the locale's decimal separator, everything else as it is.
QString shownText(const QString& text, FigureKind kind, const QLocale& locale = QLocale());

// The character that a field of `kind` shows for a typed one, or nothing
// when it drops it. A rate's "." and "," both become the locale's decimal
// separator. Other figures keep every "." and "," where it is typed, for
// readFigure to judge, so that no typed separator vanishes and changes a
// figure's size; a typed space groups as the locale's own space where the
// locale groups with one.
std::optional<QChar> typedCharacter(
    QChar typed, FigureKind kind, const QLocale& locale = QLocale());
