// The five input fields under English, German and French settings: what the
// key filter keeps, the figures each command writes back, and pasted figures
// in a foreign form refused with a notice instead of misread.

#include "dialog_answerer.h"
#include "window_driver.h"

#include <QClipboard>
#include <QDateEdit>
#include <QTableView>
#include <QTest>

class LocaleFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void typedSeparators_data();
    void typedSeparators();
    void userPath_data();
    void userPath();
    void foreignFormsAreRefused_data();
    void foreignFormsAreRefused();
    void startDateShowsItsWholeYear_data();
    void startDateShowsItsWholeYear();
};

using namespace Qt::StringLiterals;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);

// Types the text key by key into the field, as a user would.
void type(WindowDriver& driver, const QString& name, const QString& text)
{
    QLineEdit* field = driver.field(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void click(WindowDriver& driver, const QString& button)
{
    QTest::mouseClick(driver.button(button), Qt::LeftButton);
}

} // namespace

void LocaleFieldsTest::typedSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US point kept") << English << "txtInterestRate"
                                      << "7.5"
                                      << "7.5";
    QTest::newRow("en_US comma dropped") << English << "txtPrincipal"
                                         << "1,000"
                                         << "1000";
    QTest::newRow("de_DE comma kept") << German << "txtInterestRate"
                                      << "7,5"
                                      << "7,5";
    QTest::newRow("de_DE group point dropped") << German << "txtPrincipal"
                                               << "100.000"
                                               << "100000";
    QTest::newRow("de_DE no separator in the count") << German << "txtNumberOfPayments"
                                                     << "12,5"
                                                     << "125";
    QTest::newRow("fr_FR comma kept") << French << "txtExtra"
                                      << "200,5"
                                      << "200,5";
    QTest::newRow("fr_FR point and blank dropped") << French << "txtPaymentAmount"
                                                   << "1 000.5"
                                                   << "10005";
}

void LocaleFieldsTest::typedSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    type(driver, field, typed);
    QCOMPARE(driver.text(field), expected);
}

void LocaleFieldsTest::userPath_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("rate"); // typed
    QTest::addColumn<QString>("principal"); // typed
    // The figures written: principal, payment, balloon, rate solved back,
    // row 1's payment, interest saved, row 1's date.
    QTest::addColumn<QStringList>("written");

    QTest::newRow("en_US") << English << "7.5"
                           << "100,000"
                           << QStringList { "100000.00", "699.21", "6.39", "7.5", "$699.21",
                                  "$80,320.26", "1/31/2027" };
    QTest::newRow("de_DE") << German << "7,5"
                           << "100.000"
                           << QStringList { "100000,00", "699,21", "6,39", "7,5",
                                  u"699,21\u00a0€"_s, u"80.320,26\u00a0€"_s, "31.01.2027" };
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

    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    DialogAnswerer answerer;

    type(driver, "txtNumberOfPayments", "360");
    type(driver, "txtInterestRate", rate);
    type(driver, "txtPrincipal", principal);
    click(driver, "btnPaymentAmount");
    QCOMPARE(driver.text("txtPrincipal"), written[0]);
    QCOMPARE(driver.text("txtPaymentAmount"), written[1]);

    click(driver, "btnBalloon");
    QCOMPARE(driver.text("txtBalloon"), written[2]);

    type(driver, "txtInterestRate", "");
    click(driver, "btnInterestRate");
    QCOMPARE(driver.text("txtInterestRate"), written[3]);

    type(driver, "txtInterestRate", rate);
    type(driver, "txtExtra", "200");
    driver.find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 31));
    click(driver, "btnSchedule");
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
    QCOMPARE(driver.text("txtPaymentAmount"), written[1]);
    const QAbstractItemModel* rows = driver.find<QTableView>("mfgSchedule")->model();
    QCOMPARE(rows->index(0, 4).data().toString(), written[4]);
    QCOMPARE(rows->index(0, 1).data().toString(), written[6]);
    const QAbstractItemModel* summary = driver.find<QTableView>("mfgHeader")->model();
    QCOMPARE(summary->index(0, 3).data().toString(), written[4]);
    QCOMPARE(summary->index(0, 4).data().toString(), written[6]);
    QCOMPARE(driver.text("txtInterestSaved"), written[5]);
    QCOMPARE(driver.text("txtPaymentsSaved"), QString("169"));
}

void LocaleFieldsTest::foreignFormsAreRefused_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("notice");

    QTest::newRow("en_US 1,000") << English << "txtPrincipal"
                                 << "1,000"
                                 << "btnPaymentAmount"
                                 << "Principal is not a valid number.";
    QTest::newRow("de_DE 100,000.50") << German << "txtPrincipal"
                                      << "100,000.50"
                                      << "btnPaymentAmount"
                                      << "Principal is not a valid number.";
    QTest::newRow("de_DE 100.000") << German << "txtPrincipal"
                                   << "100.000"
                                   << "btnPaymentAmount"
                                   << "Principal is not a valid number.";
    QTest::newRow("de_DE 7.5") << German << "txtInterestRate"
                               << "7.5"
                               << "btnPaymentAmount"
                               << "Interest Rate is not a valid number.";
    QTest::newRow("fr_FR 200.5 extra") << French << "txtExtra"
                                       << "200.5"
                                       << "btnSchedule"
                                       << "Extra Principal is not a valid number.";
    QTest::newRow("de_DE 1234,5 is read") << German << "txtPrincipal"
                                          << "1234,5"
                                          << "btnPaymentAmount"
                                          << "";
}

// Pasted text is not filtered; the command refuses it and leaves it as pasted.
void LocaleFieldsTest::foreignFormsAreRefused()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, button);
    QFETCH(QString, notice);

    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    type(driver, "txtNumberOfPayments", "12");
    type(driver, "txtInterestRate", "6");
    type(driver, "txtPrincipal", "1000");
    QApplication::clipboard()->setText(pasted);
    driver.field(field)->setFocus();
    driver.field(field)->selectAll();
    QTest::keyClick(driver.field(field), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.text(field), pasted);

    DialogAnswerer answerer;
    click(driver, button);
    QCOMPARE(answerer.texts, notice.isEmpty() ? QStringList() : QStringList { notice });
    if (!notice.isEmpty()) {
        QCOMPARE(driver.text(field), pasted);
        if (button == "btnPaymentAmount")
            QCOMPARE(driver.text("txtPaymentAmount"), QString());
        QCOMPARE(driver.find<QTableView>("mfgSchedule")->model()->rowCount(), 0);
    } else {
        QCOMPARE(driver.text(field), QString("1234,50"));
        QCOMPARE(driver.text("txtPaymentAmount"), QString("106,25"));
    }
}

QTEST_MAIN(LocaleFieldsTest)
#include "locale_fields_test.moc"

void LocaleFieldsTest::startDateShowsItsWholeYear_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");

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

    QLocale::setDefault(locale);
    WindowDriver driver;
    driver.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&driver.window));
    auto* picker = driver.find<QDateEdit>("dtpStartDate");
    picker->setDate(QDate(2027, 9, 28));
    QCOMPARE(picker->text(), shown);
    QVERIFY(picker->fontMetrics().horizontalAdvance(shown) <= picker->width());
}
