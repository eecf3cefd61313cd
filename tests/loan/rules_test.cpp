// The shared rules every command reads, rounds and writes its figures with.
#include "app/notice.h"
#include "loan/field_reader.h"
#include "loan/notice.h"
#include "loan/rules.h"
#include "loan_to_string.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace loan;

// Each slot checks one shared helper, mostly through data rows compared with QCOMPARE.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readWholeNumber_data();
    void readWholeNumber();
    void fieldReaderStopsAtTheFirstFailure();
    void roundToPlaces_data();
    void roundToPlaces();
    void formatAmount_data();
    void formatAmount();
    void reformatField_data();
    void reformatField();
    void numberText_data();
    void numberText();
    void toCents_data();
    void toCents();
    void zeroIfEmpty();
    void unreadableFieldNamesItsButton();
};

// Only plain decimals are readable: blanks around, one optional sign directly before the digits,
// and at most one point with a digit on either side; exponents, separators, words and overflow are
// refused.
void RulesTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "360" << true << 360.0;
    QTest::newRow("decimals") << "7.5" << true << 7.5;
    QTest::newRow("zero with decimals") << "0.00" << true << 0.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("blanks around") << "  42\t" << true << 42.0;
    QTest::newRow("minus sign") << "-5" << true << -5.0;
    QTest::newRow("plus sign") << "+5" << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("thousands separator") << "1,000" << false << 0.0;
    QTest::newRow("two signs") << "--5" << false << 0.0;
    QTest::newRow("blank after sign") << "- 5" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    // Four hundred nines exceed the largest double, so the text is refused rather than read as
    // infinity.
    QTest::newRow("beyond a double") << QString(400, '9') << false << 0.0;
}

void RulesTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);

    const auto number = ReadNumber(text.toStdString());
    QCOMPARE(number.has_value(), readable);
    // The value column is compared only for readable rows.
    if (readable)
        QCOMPARE(*number, value);
}

// Values are rounded half to even and must then fit in 16 bits, -32768 to 32767; an empty notice
// column means the read succeeded.
void RulesTest::readWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("notice");

    QTest::newRow("360.5 halves to even 360") << "360.5" << 360 << "";
    QTest::newRow("361.5 halves to even 362") << "361.5" << 362 << "";
    QTest::newRow("2.5 halves to even 2") << "2.5" << 2 << "";
    QTest::newRow("1.5 halves to even 2") << "1.5" << 2 << "";
    QTest::newRow("10.56 reads as 11") << "10.56" << 11 << "";
    QTest::newRow("32767 fits") << "32767" << 32767 << "";
    QTest::newRow("-32768 fits") << "-32768" << -32768 << "";
    // -32768.5 halves to the even -32768 and stays in range, while 32767.5 halves to 32768 and
    // falls past the top.
    QTest::newRow("-32768.5 halves to -32768") << "-32768.5" << -32768 << "";
    QTest::newRow("32767.5 rounds past the range")
        << "32767.5" << 0 << "Number of Payments is too large: at most 1200 payments.";
    QTest::newRow("32768 too large")
        << "32768" << 0 << "Number of Payments is too large: at most 1200 payments.";
    QTest::newRow("-32769 too small")
        << "-32769" << 0 << "Number of Payments cannot be less than two.";
    QTest::newRow("unreadable") << "1.2.3" << 0 << "Number of Payments is not a valid number.";
}

void RulesTest::readWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, notice);

    const WholeNumber whole = ReadWholeNumber(text.toStdString());
    QCOMPARE(int(whole.value), value);
    // Passing a read's notice through fail and noticeText gives an empty text when the read
    // succeeded, as the empty notice rows expect.
    const Outcome outcome = fail(whole.notice, Field::NumberOfPayments);
    QCOMPARE(noticeText(outcome), notice);
}

void RulesTest::fieldReaderStopsAtTheFirstFailure()
{
    double rate = -1, principal = -1;
    std::int16_t payments = -1;
    FieldReader read;
    // The comma in "7,5" makes the rate unreadable, so the chain stops there: the count read
    // before it is kept and the principal after it is never read.
    read.wholeNumber("360", payments)
        .number("7,5", Field::InterestRate, rate)
        .number("100000", Field::Principal, principal);
    QCOMPARE(read.outcome(), fail(Notice::NotANumber, Field::InterestRate));
    QCOMPARE(payments, std::int16_t { 360 });
    QCOMPARE(rate, -1.0); // a failed read leaves its figure alone
    QCOMPARE(principal, -1.0); // and every read after it is skipped

    FieldReader tooMany;
    // 40000 is past the 16-bit range; once the reader has failed, a later readable number changes
    // neither the outcome nor its figure.
    QCOMPARE(tooMany.wholeNumber("40000", payments).outcome(), fail(Notice::TooManyPayments));
    QCOMPARE(
        tooMany.number("5", Field::Principal, principal).outcome(), fail(Notice::TooManyPayments));
    QCOMPARE(principal, -1.0);
}

void RulesTest::roundToPlaces_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("rounded");

    // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12
    // and 0.38.
    QTest::newRow("0.125 -> 0.12 (half to even)") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 -> 0.38 (half to even)") << 0.375 << 2 << 0.38;
    QTest::newRow("2.5 -> 2 at no places") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 -> 4 at no places") << 3.5 << 0 << 4.0;
    QTest::newRow("-0.125 -> -0.12") << -0.125 << 2 << -0.12;
    QTest::newRow("699.2145... -> 699.21") << 699.2145 << 2 << 699.21;
    // A double this large has no fractional bits left, so it is returned unchanged.
    QTest::newRow("beyond 2^52 stays") << 1e300 << 2 << 1e300;
}

void RulesTest::roundToPlaces()
{
    QFETCH(double, x);
    QFETCH(int, places);
    QFETCH(double, rounded);
    QCOMPARE(RoundToPlaces(x, places), rounded);
}

void RulesTest::formatAmount_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // Amounts get two decimals and no thousands separator; halves round away from zero on the
    // decimal as written, so 1.005 gives 1.01 though the double lies just below it, unlike
    // RoundToPlaces.
    QTest::newRow("12.5") << 12.5 << "12.50";
    QTest::newRow("0.5") << 0.5 << "0.50";
    QTest::newRow("0") << 0.0 << "0.00";
    QTest::newRow("699.2145") << 699.2145 << "699.21";
    QTest::newRow("minus 3") << -3.0 << "-3.00";
    QTest::newRow("1000 without separator") << 1000.0 << "1000.00";
    QTest::newRow("1.005 -> 1.01 as it reads") << 1.005 << "1.01";
    QTest::newRow("2.675 -> 2.68 as it reads") << 2.675 << "2.68";
    QTest::newRow("-0.005 -> -0.01 away from zero") << -0.005 << "-0.01";
    QTest::newRow("999.999 carries into 1000.00") << 999.999 << "1000.00";
    QTest::newRow("0.004 -> 0.00") << 0.004 << "0.00";
    // A negative amount that rounds to zero is written without a minus sign, and NaN or infinity
    // writes an empty string.
    QTest::newRow("-0.004 -> 0.00 without a sign") << -0.004 << "0.00";
    QTest::newRow("large amount keeps every digit") << 123456789012.345 << "123456789012.35";
    QTest::newRow("NaN writes nothing") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infinity writes nothing") << std::numeric_limits<double>::infinity() << "";
}

void RulesTest::formatAmount()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatAmount(x)), text);
}

void RulesTest::reformatField_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Readable text is rewritten to two decimals; unreadable text is left exactly as it was.
    QTest::newRow("250 -> 250.00") << "250"
                                   << "250.00";
    QTest::newRow("0 -> 0.00") << "0"
                               << "0.00";
    QTest::newRow("7.5 -> 7.50") << "7.5"
                                 << "7.50";
    QTest::newRow("1000 -> 1000.00") << "1000"
                                     << "1000.00";
    QTest::newRow("unreadable text stays") << "1.2.3"
                                           << "1.2.3";
}

void RulesTest::reformatField()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    std::string text = before.toStdString();
    ReformatField(text);
    QCOMPARE(QString::fromStdString(text), after);
}

void RulesTest::numberText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // Up to 15 significant digits, no exponent and no trailing zeros: 12 * 1.01 carries binary
    // noise past the fifteenth digit yet reads 12.12, and one third shows fifteen threes.
    QTest::newRow("7.499") << 7.499 << "7.499";
    QTest::newRow("10.56") << 10.56 << "10.56";
    QTest::newRow("360 without a point") << 360.0 << "360";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("12 x 1.01 reads 12.12") << 12 * 1.01 << "12.12";
    QTest::newRow("12 x 0.08 reads 0.96") << 12 * 0.08 << "0.96";
    QTest::newRow("negative") << -7.5 << "-7.5";
    QTest::newRow("small without exponent") << 0.00001 << "0.00001";
    QTest::newRow("large without exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("15 significant digits") << 1.0 / 3 << "0.333333333333333";
}

void RulesTest::numberText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NumberText(x)), text);
}

void RulesTest::toCents_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("cents");

    // Cents use FormatAmount's rounding, so 1.005 gives 101; 1e17 would be 1e19 cents, beyond the
    // largest 64-bit integer, so it gives none, as do NaN and infinity.
    QTest::newRow("699.2145 -> 69921") << 699.2145 << true << qint64(69921);
    QTest::newRow("1.005 -> 101 as FormatAmount rounds") << 1.005 << true << qint64(101);
    QTest::newRow("-7.17 -> -717") << -7.17 << true << qint64(-717);
    QTest::newRow("too large for cents") << 1e17 << false << qint64(0);
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false << qint64(0);
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << false << qint64(0);
}

void RulesTest::toCents()
{
    QFETCH(double, amount);
    QFETCH(bool, fits);
    QFETCH(qint64, cents);

    const auto result = loan::toCents(amount);
    QCOMPARE(result.has_value(), fits);
    if (fits)
        QCOMPARE(qint64(*result), cents);
}

void RulesTest::zeroIfEmpty()
{
    // Only a truly empty field becomes "0"; a blank one is left as it was.
    std::string empty, blank = " ", filled = "12";
    ZeroIfEmpty(empty);
    ZeroIfEmpty(blank);
    ZeroIfEmpty(filled);
    QCOMPARE(empty, std::string("0"));
    QCOMPARE(blank, std::string(" "));
    QCOMPARE(filled, std::string("12"));
}

void RulesTest::unreadableFieldNamesItsButton()
{
    // The notice names the field by its button label, so Field::Extra reads as "Extra Principal".
    QCOMPARE(noticeText(fail(Notice::NotANumber, Field::Principal)),
        QString("Principal is not a valid number."));
    QCOMPARE(noticeText(fail(Notice::NotANumber, Field::Extra)),
        QString("Extra Principal is not a valid number."));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
