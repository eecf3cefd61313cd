// The five input fields under English, German and French settings: what the
// key filter keeps, the figures each command writes back, and pasted figures
// read as typed ones are, or refused with a notice instead of misread.

#include "dialog_answerer.h"
#include "window_driver.h"

#include <QClipboard>
#include <QDateEdit>
#include <QTableView>
#include <QTest>

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills rows, and the
// slot of the same name without the suffix runs once per row, reading the columns with QFETCH.
class LocaleFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and sets the default locale back to US English, so a German
    // or French default set inside one test does not carry into the next.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void typedSeparators_data();
    void typedSeparators();
    void userPath_data();
    void userPath();
    void pastedFigures_data();
    void pastedFigures();
    void startDateShowsItsWholeYear_data();
    void startDateShowsItsWholeYear();
};

using namespace Qt::StringLiterals;

namespace {

// Shared locale values for the rows. Each _data function stores them in a QLocale column, and the
// test hands the fetched one to QLocale::setDefault.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);

// Types the text key by key into the field, as a user would.
void type(WindowDriver& driver, const QString& name, const QString& text)
{
    // The field is emptied with the keyboard rather than with setText: select all, then Backspace,
    // so the clearing goes through the same key handling as the typed text. An empty text leaves
    // the field blank, which userPath relies on to blank the rate.
    QLineEdit* field = driver.field(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // keyClicks sends one key event per character, so the field's key filter sees each character
    // as a user's keystroke.
    QTest::keyClicks(field, text);
}

void click(WindowDriver& driver, const QString& button)
{
    // The click is delivered at once, so the checks that follow read what the command has written.
    QTest::mouseClick(driver.button(button), Qt::LeftButton);
}

} // namespace

// Each row names the locale, the field, the keys typed and the text the field must show
// afterwards.
void LocaleFieldsTest::typedSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // Builds one row. The field name arrives as a const char*, and QTest's const char* overload of
    // operator<< stores it as the QString the column expects.
    const auto row
        = [](const char* name, const QLocale& locale, const char* field, const QString& typed,
              const QString& shown) { QTest::newRow(name) << locale << field << typed << shown; };
    row("en_US rate point", English, "txtInterestRate", "7.5", "7.5");
    // A rate shows the locale's decimal separator whichever of point or comma is typed: "7,5"
    // under en_US becomes "7.5", and "6.875" under de_DE becomes "6,875".
    row("en_US rate comma shows a point", English, "txtInterestRate", "7,5", "7.5");
    // The principal and the count keep group separators as typed, and the count keeps a decimal
    // point too, so the filter checks characters, not whether the figure is valid.
    row("en_US group kept", English, "txtPrincipal", "1,250,000.50", "1,250,000.50");
    row("en_US group in the count", English, "txtNumberOfPayments", "1,200", "1,200");
    row("en_US point in the count kept", English, "txtNumberOfPayments", "12.5", "12.5");
    row("de_DE rate comma", German, "txtInterestRate", "7,5", "7,5");
    row("de_DE rate point shows a comma", German, "txtInterestRate", "6.875", "6,875");
    row("de_DE group kept", German, "txtPrincipal", "1.250.000,50", "1.250.000,50");
    // Outside the rate, a point typed under de_DE stays a point. The paste rows refuse this same
    // "250000.50" once a command reads it.
    row("de_DE misplaced point kept", German, "txtPrincipal", "250000.50", "250000.50");
    row("de_DE comma in the count kept", German, "txtNumberOfPayments", "12,5", "12,5");
    row("fr_FR rate point shows a comma", French, "txtInterestRate", "6.875", "6,875");
    row("fr_FR extra comma", French, "txtExtra", "200,5", "200,5");
    // A plain blank typed under fr_FR shows as U+202F, the narrow no-break space that QLocale
    // gives French as its group separator.
    row("fr_FR blank groups", French, "txtPaymentAmount", "1 000,5", u"1\u202f000,5"_s);
    row("fr_FR point kept", French, "txtPaymentAmount", "1000.5", "1000.5");
    // The minus sign and the letter are dropped, so "-2e0" leaves only its digits, "20".
    row("fr_FR minus and letters dropped", French, "txtExtra", "-2e0", "20");
}

void LocaleFieldsTest::typedSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // The locale is set before WindowDriver is built, so the window is created under the row's
    // locale.
    QLocale::setDefault(locale);
    WindowDriver driver;
    // The window is shown and exposed first, so setFocus takes effect and key events reach a
    // visible field.
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    type(driver, field, typed);
    QCOMPARE(driver.text(field), expected);
}

// The same loan is entered in three locales: 360 payments, a rate of 7.5 and a principal of
// 100000, each typed in the locale's own form. Only the formatting of the written figures differs
// between the rows.
void LocaleFieldsTest::userPath_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("rate"); // typed
    QTest::addColumn<QString>("principal"); // typed
    // The figures written: principal, payment, balloon, rate solved back,
    // row 1's payment, interest saved, row 1's date.
    QTest::addColumn<QStringList>("written");

    // Under en_US the currency cells carry a leading "$" and grouping commas, while the principal
    // comes back with two decimals and no grouping, as "100000.00".
    QTest::newRow("en_US") << English << "7.5"
                           << "100,000"
                           << QStringList { "100000.00", "699.21", "6.39", "7.5", "$699.21",
                                  "$80,320.26", "1/31/2027" };
    // Under de_DE the currency text groups with points and ends in U+00A0 and the euro sign, and
    // the date is day.month.year with leading zeros.
    QTest::newRow("de_DE") << German << "7,5"
                           << "100.000"
                           << QStringList { "100000,00", "699,21", "6,39", "7,5",
                                  u"699,21\u00a0€"_s, u"80.320,26\u00a0€"_s, "31.01.2027" };
    // The French principal is typed with a plain blank. The currency figures group with U+202F,
    // and the date is day/month/year.
    QTest::newRow("fr_FR") << French << "7,5"
                           << "100 000"
                           << QStringList { "100000,00", "699,21", "6,39", "7,5",
                                  u"699,21\u00a0€"_s, u"80\u202f320,26\u00a0€"_s, "31/01/2027" };
}

// The path of the user, key by key: the payment, the balloon, the
// rate solved back, and a schedule with extra principal.
void LocaleFieldsTest::userPath()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, rate);
    QFETCH(QString, principal);
    QFETCH(QStringList, written);

    // As in typedSeparators, the locale must be set before the window is built.
    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    // Its texts are checked to be empty after Schedule runs, and on failure they are joined into
    // the message.
    DialogAnswerer answerer;

    // The count, rate and principal are typed in this order, leaving the payment blank for
    // btnPaymentAmount to solve.
    type(driver, "txtNumberOfPayments", "360");
    type(driver, "txtInterestRate", rate);
    type(driver, "txtPrincipal", principal);
    click(driver, "btnPaymentAmount");
    // Solving the payment also rewrites the typed principal: "100,000" comes back as "100000.00"
    // under en_US.
    QCOMPARE(driver.text("txtPrincipal"), written[0]);
    QCOMPARE(driver.text("txtPaymentAmount"), written[1]);

    // The balloon runs after the payment is written, so it works on the fields as they now stand.
    click(driver, "btnBalloon");
    QCOMPARE(driver.text("txtBalloon"), written[2]);

    // Blanking the rate lets btnInterestRate solve it from the other fields. The result must match
    // the rate typed earlier, in the locale's form.
    type(driver, "txtInterestRate", "");
    click(driver, "btnInterestRate");
    QCOMPARE(driver.text("txtInterestRate"), written[3]);

    // The rate is typed again before Schedule, so the schedule starts from the typed figure itself
    // and not from the solved one.
    type(driver, "txtInterestRate", rate);
    type(driver, "txtExtra", "200");
    // The start date is set on the editor directly, which skips the key handling that the date
    // picker tests cover.
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 31));
    click(driver, "btnSchedule");
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    // Schedule must leave the solved payment as it was.
    QCOMPARE(driver.text("txtPaymentAmount"), written[1]);
    // Column 4 of the grid is Payment and column 1 is Date. Row 0's payment is the solved payment
    // written as currency, and its date is the start date itself.
    const QAbstractItemModel* rows = driver.find<QTableView>("mfgSchedule")->model();
    QCOMPARE(rows->index(0, 4).data().toString(), written[4]);
    QCOMPARE(rows->index(0, 1).data().toString(), written[6]);
    // The summary grid repeats the first payment in column 3 and its date in column 4.
    const QAbstractItemModel* summary = driver.find<QTableView>("mfgHeader")->model();
    QCOMPARE(summary->index(0, 3).data().toString(), written[4]);
    QCOMPARE(summary->index(0, 4).data().toString(), written[6]);
    // Interest saved is written as currency. Payments saved is "169" in every locale, so it
    // carries no separator.
    QCOMPARE(driver.text("txtInterestSaved"), written[5]);
    QCOMPARE(driver.text("txtPaymentsSaved"), QString("169"));
}

// Each row pastes one text into one field and then runs a command. A read row must raise no
// notice, and retyping it plainly and running the same button must give the same payment. A
// refused row names the button and the exact notice.
void LocaleFieldsTest::pastedFigures_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // the field's text after the paste
    QTest::addColumn<QString>("plain"); // the same figure typed plainly; empty: refused
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("notice");

    // A pasted rate shows the locale's decimal separator, other figures stay as pasted.
    const auto read = [](const char* name, const QLocale& locale, const char* field,
                          const QString& pasted, const QString& plain, QString shown = {}) {
        // shown falls back to the pasted text when it is not given. An accepted row always runs
        // btnPaymentAmount and expects no notice.
        QTest::newRow(name) << locale << field << pasted << (shown.isEmpty() ? pasted : shown)
                            << plain << "btnPaymentAmount"
                            << "";
    };
    const auto refused
        = [](const char* name, const QLocale& locale, const char* field, const QString& pasted,
              const char* button, const QString& notice, QString shown = {}) {
              // plain stays a null QString, since a refused row never retypes the field.
              QTest::newRow(name) << locale << field << pasted << (shown.isEmpty() ? pasted : shown)
                                  << QString() << button << notice;
          };
    const QString principal = "Principal is not a valid number.";
    // The locale's currency sign and group separators are accepted in a paste, so "$400,000.00"
    // gives the same payment as "400000.00".
    read("en_US dollars", English, "txtPrincipal", "$400,000.00", "400000.00");
    read("en_US grouped", English, "txtPrincipal", "100,000", "100000");
    read("en_US rate comma", English, "txtInterestRate", "7,5", "7.5", "7.5");
    // The percent sign and blank stay in the field as pasted, yet the figure reads as 6.875.
    read("en_US rate percent", English, "txtInterestRate", "6.875 %", "6.875");
    // Under de_DE only the point changes: "6.875 %" shows as "6,875 %".
    read("de_DE rate point percent", German, "txtInterestRate", "6.875 %", "6,875", "6,875 %");
    // Under en_US, a comma that does not stand before a group of three digits gets the principal
    // refused, as in "1,00" and "1000,5".
    refused("en_US 1,00", English, "txtPrincipal", "1,00", "btnPaymentAmount", principal);
    refused("en_US 1000,5", English, "txtPrincipal", "1000,5", "btnPaymentAmount", principal);
    read("de_DE grouped", German, "txtPrincipal", "100.000", "100000");
    read("de_DE grouped with cents", German, "txtPrincipal", "1.250.000,50", "1250000,50");
    // A euro sign after U+00A0 is accepted, and the plain form "400000" gives the same payment.
    read("de_DE euros", German, "txtPrincipal", u"400.000,00\u00a0€"_s, "400000");
    read("de_DE rate point", German, "txtInterestRate", "6.875", "6,875", "6,875");
    read("de_DE rate percent", German, "txtInterestRate", "6,875 %", "6,875");
    // The "250000.50" that typing keeps under de_DE is refused once the command reads it, and so
    // is the en_US grouping "100,000.50".
    refused("de_DE 250000.50", German, "txtPrincipal", "250000.50", "btnPaymentAmount", principal);
    refused(
        "de_DE 100,000.50", German, "txtPrincipal", "100,000.50", "btnPaymentAmount", principal);
    // Both separators in a pasted rate show as commas, so "1.234,5" becomes "1,234,5", which is
    // then refused as a rate.
    refused("de_DE rate grouped", German, "txtInterestRate", "1.234,5", "btnPaymentAmount",
        "Interest Rate is not a valid number.", "1,234,5");
    read("fr_FR plain space", French, "txtPrincipal", "100 000", "100000");
    // U+202F groups and a trailing euro sign read the same as the plain "1000,5".
    read("fr_FR narrow space euros", French, "txtPrincipal", u"1\u202f000,5 €"_s, "1000,5");
    read("fr_FR rate point", French, "txtInterestRate", "7.5", "7,5", "7,5");
    // The extra principal is read by Schedule, so this row clicks btnSchedule and expects the
    // Extra Principal notice.
    refused("fr_FR 200.5 extra", French, "txtExtra", "200.5", "btnSchedule",
        "Extra Principal is not a valid number.");
    // Under fr_FR a point is neither the group nor the decimal separator, so "1.000" is refused as
    // a principal.
    refused("fr_FR 1.000", French, "txtPrincipal", "1.000", "btnPaymentAmount", principal);
}

// Pasted text is read by the rule typing follows: it stays as pasted (a rate
// with the locale's decimal separator), and a command reads it as the same
// figure typed plainly or refuses it.
void LocaleFieldsTest::pastedFigures()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, plain);
    QFETCH(QString, button);
    QFETCH(QString, notice);

    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    // A valid count, rate and principal are typed first, so the pasted field is the only figure
    // the command may find wrong.
    type(driver, "txtNumberOfPayments", "12");
    type(driver, "txtInterestRate", "6");
    type(driver, "txtPrincipal", "1000");
    // Select all followed by Ctrl+V replaces the whole field with the clipboard text.
    QApplication::clipboard()->setText(pasted);
    driver.field(field)->setFocus();
    driver.field(field)->selectAll();
    QTest::keyClick(driver.field(field), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.text(field), shown);

    DialogAnswerer answerer;
    click(driver, button);
    // Exactly the one expected notice is required, or none for an accepted paste.
    QCOMPARE(answerer.texts, notice.isEmpty() ? QStringList() : QStringList { notice });
    // A refused paste leaves the field as shown, writes no payment and fills no schedule.
    // txtPaymentAmount is checked only for btnPaymentAmount, the one command here that writes it.
    if (!notice.isEmpty()) {
        QCOMPARE(driver.text(field), shown);
        if (button == "btnPaymentAmount")
            QCOMPARE(driver.text("txtPaymentAmount"), QString());
        QCOMPARE(driver.find<QTableView>("mfgSchedule")->model()->rowCount(), 0);
        return;
    }
    // Once a paste is accepted, a payment has been written. Retyping the figure plainly and
    // running the button again must write that same payment, which shows the paste and the plain
    // text read as one figure.
    const QString payment = driver.text("txtPaymentAmount");
    QVERIFY(!payment.isEmpty());
    type(driver, field, plain);
    click(driver, button);
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(driver.text("txtPaymentAmount"), payment);
}

// Expands to main(), which creates the application object and runs every private slot. The two
// functions defined below belong to the class declared above, so their place after the macro does
// not matter.
QTEST_MAIN(LocaleFieldsTest)
#include "locale_fields_test.moc"

void LocaleFieldsTest::startDateShowsItsWholeYear_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");

    // Each row expects its locale's short date with the full four-digit year.
    QTest::newRow("en_US short date")
        << QLocale(QLocale::English, QLocale::UnitedStates) << "9/28/2027";
    QTest::newRow("de_DE short date") << QLocale(QLocale::German, QLocale::Germany) << "28.09.2027";
    // The C locale spells the month out, which the designed width cannot
    // hold with a four-digit year.
    QTest::newRow("C locale falls back to ISO") << QLocale::c() << "2027-09-28";
}

void LocaleFieldsTest::startDateShowsItsWholeYear()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    // The locale is set before the window is built, as in the other tests.
    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    auto* picker = driver.find<QDateEdit>("dtpStartDate");
    picker->setDate(QDate(2027, 9, 28));
    QCOMPARE(picker->text(), shown);
    // The shown text, measured in the picker's own font, must fit within the picker's width, so no
    // digit of the year is cut off.
    QVERIFY(picker->fontMetrics().horizontalAdvance(shown) <= picker->width());
}
