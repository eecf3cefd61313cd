#include "field_text.h"

#include <QStringList>

#include <algorithm>

namespace {

// A text that no command reads as a number.
const std::string Unreadable = "?";

QChar decimalOf(const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    return decimal.size() == 1 ? decimal.front() : QChar(u'.');
}

QChar groupOf(const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    return group.size() == 1 ? group.front() : QChar();
}

// A locale that groups with a space (a narrow no-break space in French)
// cannot expect the user to type that very space: any space groups there.
// An apostrophe groups where the locale groups with a typographic one.
bool isGroupCharacter(QChar c, const QLocale& locale)
{
    const QChar group = groupOf(locale);
    if (group.isNull())
        return false;
    if (c == group)
        return true;
    if (group.isSpace())
        return c.isSpace();
    return group == QChar(u'\u2019') && c == QChar(u'\'');
}

// The sizes of the locale's digit groups, counted from the decimal
// separator: the first group and every one after it (3 and 2 in India).
struct Grouping {
    int first = 0; // 0: the locale does not group
    int further = 0;
};

Grouping groupingOf(const QLocale& locale)
{
    QLocale grouped = locale;
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    QList<int> runs { 0 };
    for (QChar c : grouped.toString(qlonglong(1234567890))) {
        if (c.isDigit())
            ++runs.last();
        else
            runs.append(0);
    }
    if (runs.size() < 2)
        return {};
    const int first = runs.last();
    return { first, runs.size() > 2 ? runs[runs.size() - 2] : first };
}

bool isPercent(QChar c, const QLocale& locale)
{
    return c == QChar(u'%') || c == QChar(u'\u066a') || QString(c) == locale.percent();
}

// Takes off blanks, currency signs and percent signs around the figure.
QStringView undecorated(QStringView text, const QLocale& locale)
{
    QStringList words { locale.currencySymbol(QLocale::CurrencySymbol),
        locale.currencySymbol(QLocale::CurrencyIsoCode) };
    words.removeAll(QString());
    const auto decoration = [&locale](QChar c) {
        return c.isSpace() || c.category() == QChar::Symbol_Currency || isPercent(c, locale);
    };
    bool changed = true;
    while (changed) {
        const qsizetype size = text.size();
        while (!text.isEmpty() && decoration(text.front()))
            text = text.mid(1);
        while (!text.isEmpty() && decoration(text.back()))
            text.chop(1);
        for (const QString& word : words) {
            if (text.startsWith(word))
                text = text.mid(word.size());
            if (text.endsWith(word))
                text.chop(word.size());
        }
        changed = text.size() != size;
    }
    return text;
}

// Appends the digit as ASCII; false when `c` is no digit.
bool appendDigit(QString& out, QChar c)
{
    if (!c.isDigit())
        return false;
    out += QChar(u'0' + c.digitValue());
    return true;
}

std::optional<QString> readRate(QStringView body, const QLocale& locale)
{
    QString out;
    bool point = false;
    for (QChar c : body) {
        if (appendDigit(out, c))
            continue;
        if (point || (c != u'.' && c != u',' && c != decimalOf(locale)))
            return std::nullopt;
        point = true;
        out += u'.';
    }
    return out;
}

// The whole part of an amount: digits, grouped as the locale groups them
// or not at all.
std::optional<QString> readWholePart(QStringView whole, const QLocale& locale)
{
    QList<QString> groups { QString() };
    for (QChar c : whole) {
        if (isGroupCharacter(c, locale))
            groups.append(QString());
        else if (!appendDigit(groups.last(), c))
            return std::nullopt;
    }
    if (groups.size() == 1)
        return groups.front();
    const Grouping grouping = groupingOf(locale);
    if (grouping.first == 0 || groups.last().size() != grouping.first)
        return std::nullopt;
    for (qsizetype i = groups.size() - 2; i > 0; --i) {
        if (groups[i].size() != grouping.further)
            return std::nullopt;
    }
    if (groups.front().isEmpty() || groups.front().size() > grouping.further)
        return std::nullopt;
    return groups.join(QString());
}

std::optional<QString> readAmount(QStringView body, const QLocale& locale)
{
    const qsizetype decimalAt = body.indexOf(decimalOf(locale));
    const auto whole = readWholePart(decimalAt < 0 ? body : body.left(decimalAt), locale);
    if (!whole || decimalAt < 0)
        return whole;
    QString out = *whole + u'.';
    for (QChar c : body.mid(decimalAt + 1)) {
        if (!appendDigit(out, c))
            return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<QString> readFigure(const QString& text, FigureKind kind, const QLocale& locale)
{
    if (text.isEmpty())
        return QString(); // the commands read an empty field as 0
    QStringView body = undecorated(text, locale);
    // A sign passes to the commands, which judge a figure below zero.
    const QChar first = body.isEmpty() ? QChar() : body.front();
    const bool minus
        = first == u'-' || first == QChar(u'\u2212') || QString(first) == locale.negativeSign();
    const bool plus = first == u'+' || QString(first) == locale.positiveSign();
    if (minus || plus)
        body = undecorated(body.mid(1), locale);
    const QString sign = minus ? QStringLiteral("-") : QString();
    const auto figure
        = kind == FigureKind::Rate ? readRate(body, locale) : readAmount(body, locale);
    if (!figure
        || std::none_of(figure->begin(), figure->end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return sign + *figure;
}

std::string commandText(const QString& fieldText, FigureKind kind, const QLocale& locale)
{
    const auto figure = readFigure(fieldText, kind, locale);
    return figure ? figure->toStdString() : Unreadable;
}

QString fieldText(const std::string& commandText, const QLocale& locale)
{
    QString text = QString::fromStdString(commandText);
    text.replace(u'.', decimalOf(locale));
    return text;
}

QString shownText(const QString& text, FigureKind kind, const QLocale& locale)
{
    if (kind != FigureKind::Rate)
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'.' || c == u',')
            c = decimalOf(locale);
    }
    return shown;
}

std::optional<QChar> typedCharacter(QChar typed, FigureKind kind, const QLocale& locale)
{
    if (typed.isDigit())
        return typed;
    const QChar decimal = decimalOf(locale);
    switch (kind) {
    case FigureKind::Rate:
        if (typed == u'.' || typed == u',' || typed == decimal)
            return decimal;
        return std::nullopt;
    case FigureKind::Amount:
    case FigureKind::Count:
        // Every separator stays in sight, where it stands: reading judges it.
        if (typed == u'.' || typed == u',' || typed == decimal)
            return typed;
        if (isGroupCharacter(typed, locale))
            return groupOf(locale);
        return std::nullopt;
    }
    return std::nullopt;
}
