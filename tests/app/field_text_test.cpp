// The one rule that reads a field's figure, typed or pasted, under English,
// German and French settings: no separator ever changes a figure's size.

#include "field_text.h"

#include <QTest>

class FieldTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsFigures_data();
    void readsFigures();
    void typedCharacters_data();
    void typedCharacters();
    void commandFiguresShownInTheLocale_data();
    void commandFiguresShownInTheLocale();
    void pastedRatesShowTheLocalesSeparator();
    void unreadableTextReachesNoCommandAsAFigure();
};

Q_DECLARE_METATYPE(FigureKind)

using namespace Qt::StringLiterals;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);
const QString NotAFigure = u"(not a figure)"_s;

} // namespace

void FieldTextTest::readsFigures_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FigureKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("figure"); // NotAFigure: refused

    const auto row
        = [](const char* name, const QLocale& locale, FigureKind kind, const QString& text,
              const QString& figure) { QTest::newRow(name) << locale << kind << text << figure; };
    const FigureKind Rate = FigureKind::Rate;
    const FigureKind Amount = FigureKind::Amount;
    const FigureKind Count = FigureKind::Count;

    // A rate: either separator is the decimal one, in every locale.
    row("en rate point", English, Rate, "6.875", "6.875");
    // For a rate a comma is always read as the decimal separator, even in English where it would
    // otherwise group, so "7,5" gives the figure "7.5".
    row("en rate comma", English, Rate, "7,5", "7.5");
    row("de rate point", German, Rate, "6.875", "6.875");
    row("de rate comma", German, Rate, "6,875", "6.875");
    row("fr rate point", French, Rate, "7.5", "7.5");
    row("fr rate comma", French, Rate, "7,5", "7.5");
    // A leading or trailing separator is kept, not filled in or dropped: ".5" stays ".5" and "12,"
    // becomes "12.", so the figure is the typed digits with a point, not a normalised number.
    row("rate leading point", German, Rate, ".5", ".5");
    row("rate trailing comma", German, Rate, "12,", "12.");
    // Because either separator marks the decimals in a rate, "1,234.5" has two decimal marks and
    // is refused rather than read as grouped.
    row("rate has no thousands", English, Rate, "1,234.5", NotAFigure);
    row("rate two points", German, Rate, "1.2.3", NotAFigure);
    row("rate no blank inside", French, Rate, "7 5", NotAFigure);
    // A percent sign comes off before or after the digits, along with the blank or no-break space
    // in front of it.
    row("pasted rate with percent", English, Rate, "6.875 %", "6.875");
    row("pasted rate with percent de", German, Rate, u"6,875\u00a0%"_s, "6.875");
    row("pasted rate percent first", English, Rate, "%7.5", "7.5");

    // Amounts: the locale's decimal separator, and groups where they group.
    row("en grouped", English, Amount, "100,000", "100000");
    // Group separators are removed and the decimal part is kept digit for digit, so "1,250,000.50"
    // keeps its trailing zero as "1250000.50".
    row("en grouped with cents", English, Amount, "1,250,000.50", "1250000.50");
    row("en plain", English, Amount, "250000.50", "250000.50");
    // In an amount the English comma only groups, and a group must have three digits, so "1,00" is
    // refused rather than read as 1.00 or 100.
    row("en comma as decimal", English, Amount, "1,00", NotAFigure);
    // The leading group may not pass three digits ("1000,000"), and each later group must have
    // exactly three ("1,00,000").
    row("en group too long", English, Amount, "1000,000", NotAFigure);
    row("en group too short", English, Amount, "1,00,000", NotAFigure);
    // Groups may only come before the decimal separator; a group separator among the decimals
    // refuses the whole text.
    row("en group in the cents", English, Amount, "1000.000,5", NotAFigure);
    row("en leading group", English, Amount, ",500", NotAFigure);
    row("en trailing group", English, Amount, "500,", NotAFigure);
    row("en two points", English, Amount, "1.2.3", NotAFigure);
    row("de grouped", German, Amount, "100.000", "100000");
    row("de grouped with cents", German, Amount, "1.250.000,50", "1250000.50");
    row("de plain", German, Amount, "1234,5", "1234.5");
    // Under German the point groups, and "50" is not a three-digit group, so the English-looking
    // "250000.50" is refused rather than read as 250000.5 or 25000050.
    row("de point as decimal", German, Amount, "250000.50", NotAFigure);
    row("de english form", German, Amount, "100,000.50", NotAFigure);
    row("de point short group", German, Amount, "1.00", NotAFigure);
    // French accepts a narrow no-break space, a plain space or a no-break space as its group
    // separator; all three are removed from the figure.
    row("fr narrow space groups", French, Amount, u"1\u202f250\u202f000,50"_s, "1250000.50");
    row("fr plain space groups", French, Amount, "100 000", "100000");
    row("fr no-break space groups", French, Amount, u"100\u00a0000,5"_s, "100000.5");
    row("fr space out of place", French, Amount, "10 00", NotAFigure);
    row("fr point", French, Amount, "200.5", NotAFigure);
    // A count is read like an amount: English "1,200" groups, and a pasted "360.5" is still read
    // with its decimals.
    row("count grouped", English, Count, "1,200", "1200");
    row("count pasted with decimals", English, Count, "360.5", "360.5");
    // Under German the point in "360.5" is a group with one digit, so it is refused.
    row("count de point out of place", German, Count, "360.5", NotAFigure);

    // Pasted decorations come off; what is left follows the same rule.
    row("pasted dollars", English, Amount, "$400,000.00", "400000.00");
    row("pasted dollars blanks", English, Amount, "  $ 400,000.00 ", "400000.00");
    row("pasted euros", German, Amount, u"400.000,00\u00a0€"_s, "400000.00");
    row("pasted euros fr", French, Amount, u"80\u202f320,26\u00a0€"_s, "80320.26");
    row("pasted euro code", German, Amount, "EUR 1.000", "1000");
    // Stripping the dollar sign does not switch to English rules: "400,000.00" is then read under
    // German, where the comma is decimal and the point follows it, so it is refused.
    row("pasted dollars in de", German, Amount, "$400,000.00", NotAFigure);
    row("sign passes", English, Amount, "-5", "-5");
    // A minus sign survives even when written before the currency sign: "-$1,000" reads as
    // "-1000".
    row("sign before the currency", English, Amount, "-$1,000", "-1000");
    row("letters", English, Amount, "12a", NotAFigure);
    // An empty field is read as an empty figure, not a refusal, while text of blanks only is
    // refused; the two cases must stay apart.
    row("empty stays empty", German, Amount, "", "");
    row("blanks only", English, Amount, "  ", NotAFigure);
    row("lone separator", German, Amount, ",", NotAFigure);
    row("lone sign", English, Amount, "$", NotAFigure);
}

void FieldTextTest::readsFigures()
{
    QFETCH(QLocale, locale);
    QFETCH(FigureKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, figure);

    // value_or turns a refusal into NotAFigure, so a single comparison checks both accepted and
    // refused rows.
    QCOMPARE(readFigure(text, kind, locale).value_or(NotAFigure), figure);
}

void FieldTextTest::typedCharacters_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<FigureKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: dropped

    // typedCharacter decides one keystroke at a time: it returns the character to show, or nothing
    // when the keystroke is dropped.
    QTest::newRow("digit") << German << FigureKind::Count << "7"
                           << "7";
    QTest::newRow("en rate point") << English << FigureKind::Rate << "."
                                   << ".";
    // For a rate either separator key shows as the locale's decimal separator: a comma typed under
    // English shows a point, a point under German or French shows a comma.
    QTest::newRow("en rate comma shows a point") << English << FigureKind::Rate << ","
                                                 << ".";
    QTest::newRow("de rate point shows a comma") << German << FigureKind::Rate << "."
                                                 << ",";
    QTest::newRow("fr rate point shows a comma") << French << FigureKind::Rate << "."
                                                 << ",";
    QTest::newRow("rate drops a blank") << French << FigureKind::Rate << " "
                                        << "";
    // For amounts and counts the separator keys are kept as typed, since either may be a group or
    // a decimal separator in that locale.
    QTest::newRow("en amount group kept") << English << FigureKind::Amount << ","
                                          << ",";
    QTest::newRow("de amount group kept") << German << FigureKind::Amount << "."
                                          << ".";
    QTest::newRow("de amount decimal") << German << FigureKind::Amount << ","
                                       << ",";
    // A blank typed into a French amount is shown as a narrow no-break space, the same group
    // character the reading rule accepts.
    QTest::newRow("fr blank groups") << French << FigureKind::Amount << " " << u"\u202f"_s;
    // The typing filter keeps a French point even though readFigure refuses "200.5"; keystrokes
    // are let through more loosely than the whole text is read.
    QTest::newRow("fr point kept") << French << FigureKind::Amount << "."
                                   << ".";
    QTest::newRow("en blank dropped") << English << FigureKind::Amount << " "
                                      << "";
    QTest::newRow("count group kept") << English << FigureKind::Count << ","
                                      << ",";
    QTest::newRow("count point kept") << German << FigureKind::Count << "."
                                      << ".";
    // A typed minus is dropped, although a pasted "-5" reads as a figure.
    QTest::newRow("minus dropped") << English << FigureKind::Amount << "-"
                                   << "";
    QTest::newRow("letter dropped") << German << FigureKind::Rate << "e"
                                    << "";
}

void FieldTextTest::typedCharacters()
{
    QFETCH(QLocale, locale);
    QFETCH(FigureKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    // Each row's typed text is one character, and only its first character is passed.
    const auto character = typedCharacter(typed.front(), kind, locale);
    // A dropped keystroke is compared as an empty string, matching the rows whose shown column is
    // empty.
    QCOMPARE(character ? QString(*character) : QString(), shown);
}

void FieldTextTest::commandFiguresShownInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("shown");

    // Command figures always use a point and no groups; fieldText swaps only the decimal
    // separator, so "100000.00" gains no group separators even under English.
    QTest::newRow("en") << English << "100000.00"
                        << "100000.00";
    QTest::newRow("de") << German << "100000.00"
                        << "100000,00";
    QTest::newRow("fr rate") << French << "7.499"
                             << "7,499";
    QTest::newRow("whole") << German << "360"
                           << "360";
}

// What a command writes reads back as the same figure.
void FieldTextTest::commandFiguresShownInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, figure);
    QFETCH(QString, shown);

    QCOMPARE(fieldText(figure.toStdString(), locale), shown);
    // shownText leaves text already in the locale's form unchanged.
    QCOMPARE(shownText(shown, FigureKind::Rate, locale), shown);
    // Reading the shown text back gives the command figure again under both the Amount and the
    // Rate rule, e.g. German "100000,00" gives "100000.00".
    QCOMPARE(readFigure(shown, FigureKind::Amount, locale), figure);
    QCOMPARE(readFigure(shown, FigureKind::Rate, locale), figure);
}

void FieldTextTest::pastedRatesShowTheLocalesSeparator()
{
    // For a rate shownText only swaps the separator for the locale's decimal one and keeps the
    // rest, so "6.875 %" becomes "6,875 %" under German.
    QCOMPARE(shownText("6.875 %", FigureKind::Rate, German), QString("6,875 %"));
    QCOMPARE(shownText("7,5", FigureKind::Rate, English), QString("7.5"));
    // Amounts are shown as pasted, even "250000.50" under German, which readFigure refuses.
    QCOMPARE(shownText("1.250.000,50", FigureKind::Amount, German), QString("1.250.000,50"));
    QCOMPARE(shownText("250000.50", FigureKind::Amount, German), QString("250000.50"));
}

void FieldTextTest::unreadableTextReachesNoCommandAsAFigure()
{
    // Text that readFigure refuses becomes command text with no digits, so a command cannot pull
    // part of it as a number.
    const std::string text = commandText("250000.50", FigureKind::Amount, German);
    QVERIFY(text.find_first_of("0123456789") == std::string::npos);
    QVERIFY(!text.empty()); // not read as an empty field, which is 0
}

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(FieldTextTest)
#include "field_text_test.moc"
