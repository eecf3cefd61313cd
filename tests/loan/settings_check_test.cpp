// The tests on the rate steps, the interest-only payments and the prepayment
// plan, with the words of the notice each problem gives.
#include "app/settings_notice.h"
#include "loan/settings_check.h"

#include <QTest>

using namespace loan;

using Steps = std::vector<RateChangeEntry>;
using Plan = std::vector<PrepaymentEntry>;
// These declarations let the two vector aliases serve as QTest data columns and as QFETCH types;
// without them addColumn<Steps> and addColumn<Plan> would not compile.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Plan)

class SettingsCheckTest : public QObject {
    Q_OBJECT

private slots:
    void rateChanges_data();
    void rateChanges();
    void prepayments_data();
    void prepayments();
    void readPaymentNumber_data();
    void readPaymentNumber();
};

// Each row gives the rate steps as (payment number, rate text), the interest-only payment count,
// the number of payments and the expected notice. An empty notice means no problem. The row number
// in a notice is the step's 1-based place in the list as given, not in payment order.
void SettingsCheckTest::rateChanges_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("interestOnly");
    QTest::addColumn<int>("numberOfPayments");
    QTest::addColumn<QString>("notice");

    QTest::newRow("none") << Steps {} << 0 << 360 << "";
    // The steps are deliberately out of payment order, so the check must not require sorted input.
    QTest::newRow("sound steps, any order")
        << Steps { { 85, "7" }, { 61, "5" }, { 73, "6.25" } } << 0 << 360 << "";
    // The upper bound is inclusive: a step at payment 360 of 360 passes.
    QTest::newRow("step at the last payment") << Steps { { 360, "5" } } << 0 << 360 << "";
    QTest::newRow("a rate of zero") << Steps { { 13, "0" } } << 0 << 360 << "";
    // Payment 1 is rejected even when it is not the first row, so a valid step starts at payment 2
    // or later.
    QTest::newRow("step at payment 1") << Steps { { 13, "5" }, { 1, "5" } } << 0 << 360
                                       << "Row 2: A rate change must start after payment 1.";
    QTest::newRow("step at payment 0")
        << Steps { { 0, "5" } } << 0 << 360 << "Row 1: A rate change must start after payment 1.";
    QTest::newRow("step beyond the term") << Steps { { 361, "5" } } << 0 << 360
                                          << "Row 1: From Payment is beyond Number of Payments.";
    // A term of 0 turns off the beyond-the-term check, so the same step at 361 that fails above
    // passes here.
    QTest::newRow("term not known yet") << Steps { { 361, "5" } } << 0 << 0 << "";
    // The duplicate is reported on the later row (row 3); row 1, which it repeats, raises no
    // notice.
    QTest::newRow("two steps at one payment") << Steps { { 61, "5" }, { 73, "6" },
        { 61, "7" } } << 0 << 360 << "Row 3: Another rate change starts at the same payment.";
    QTest::newRow("unreadable rate") << Steps { { 61, "5" }, { 73, "6.2.5" } } << 0 << 360
                                     << "Row 2: Annual Rate is not a valid number.";
    QTest::newRow("empty rate") << Steps { { 61, "" } } << 0 << 360
                                << "Row 1: Annual Rate is not a valid number.";
    QTest::newRow("negative rate")
        << Steps { { 61, "-1" } } << 0 << 360 << "Row 1: Annual Rate cannot be negative.";
    // Row 1's bad rate, row 2's payment 1 and an interest-only count equal to the term are all
    // wrong, yet only row 1 is reported: the rows are checked in order before the interest-only
    // count, and the first problem ends the check.
    QTest::newRow("first problem wins") << Steps { { 61, "x" }, { 1, "5" } } << 360 << 360
                                        << "Row 1: Annual Rate is not a valid number.";
    // The interest-only count must be strictly below the term: 359 of 360 passes, while 360 and
    // 500 fail.
    QTest::newRow("interest only, one fewer") << Steps {} << 359 << 360 << "";
    QTest::newRow("interest only to the end")
        << Steps {} << 360 << 360
        << "Interest-only payments must be fewer than Number of Payments.";
    QTest::newRow("interest only beyond the end")
        << Steps {} << 500 << 360
        << "Interest-only payments must be fewer than Number of Payments.";
}

void SettingsCheckTest::rateChanges()
{
    QFETCH(Steps, steps);
    QFETCH(int, interestOnly);
    QFETCH(int, numberOfPayments);
    QFETCH(QString, notice);

    // ok() must agree with an empty expected notice, and settingsNoticeText must give the notice's
    // exact wording.
    const SettingsIssue issue = checkRateChanges(steps, interestOnly, numberOfPayments);
    QCOMPARE(issue.ok(), notice.isEmpty());
    QCOMPARE(settingsNoticeText(issue), notice);
}

// Each entry is (kind, amount text, From Payment, To Payment).
void SettingsCheckTest::prepayments_data()
{
    using K = PrepaymentKind;
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<int>("numberOfPayments");
    QTest::addColumn<QString>("notice");

    QTest::newRow("none") << Plan {} << 360 << "";
    QTest::newRow("every kind, sound") << Plan { { K::EveryYear, "1000", 12, 0 },
        { K::Once, "5000", 60, 0 }, { K::EveryPayment, "100", 13, 120 } }
                                       << 360 << "";
    QTest::newRow("first and last payment")
        << Plan { { K::Once, "1", 1, 0 }, { K::Once, "0.01", 360, 0 } } << 360 << "";
    // A To Payment equal to its From Payment is accepted as a one-payment range.
    QTest::newRow("To Payment equal to From Payment")
        << Plan { { K::EveryPayment, "50", 13, 13 } } << 360 << "";
    // A To Payment past the term is no error, unlike a From Payment past it.
    QTest::newRow("To Payment beyond the term is the end")
        << Plan { { K::EveryPayment, "50", 13, 500 } } << 360 << "";
    QTest::newRow("From Payment 0") << Plan { { K::Once, "100", 12, 0 }, { K::Once, "100", 0, 0 } }
                                    << 360 << "Row 2: From Payment cannot be zero.";
    QTest::newRow("From Payment beyond the term")
        << Plan { { K::EveryYear, "100", 361, 0 } } << 360
        << "Row 1: From Payment is beyond Number of Payments.";
    QTest::newRow("term not known yet") << Plan { { K::EveryYear, "100", 361, 0 } } << 0 << "";
    QTest::newRow("To Payment before From Payment")
        << Plan { { K::EveryPayment, "100", 13, 12 } } << 360
        << "Row 1: To Payment cannot be before From Payment.";
    // To before From fails for an EveryPayment entry but not for a Once entry, so To Payment is
    // not checked on Once entries.
    QTest::newRow("a once entry ignores To Payment")
        << Plan { { K::Once, "100", 13, 12 } } << 360 << "";
    QTest::newRow("amount of 0") << Plan { { K::Once, "0", 12, 0 } } << 360
                                 << "Row 1: Amount must be more than zero.";
    // 0.004 is below one cent and is refused as zero, while 0.01 above passes, so the amount is
    // judged at cent precision.
    QTest::newRow("amount below a cent")
        << Plan { { K::Once, "0.004", 12, 0 } } << 360 << "Row 1: Amount must be more than zero.";
    QTest::newRow("negative amount")
        << Plan { { K::Once, "-5", 12, 0 } } << 360 << "Row 1: Amount must be more than zero.";
    // The group separator in "1,000" makes the text unreadable rather than a thousand.
    QTest::newRow("unreadable amount")
        << Plan { { K::Once, "1,000", 12, 0 } } << 360 << "Row 1: Amount is not a valid number.";
    QTest::newRow("empty amount") << Plan { { K::Once, "", 12, 0 } } << 360
                                  << "Row 1: Amount is not a valid number.";
    // Thirty nines parse as digits but are too large to hold as cents, so the amount is reported
    // as unreadable rather than as too small.
    QTest::newRow("amount beyond any cents")
        << Plan { { K::Once, QByteArray(30, '9').toStdString(), 12, 0 } } << 360
        << "Row 1: Amount is not a valid number.";
}

void SettingsCheckTest::prepayments()
{
    QFETCH(Plan, plan);
    QFETCH(int, numberOfPayments);
    QFETCH(QString, notice);

    const SettingsIssue issue = checkPrepayments(plan, numberOfPayments);
    QCOMPARE(issue.ok(), notice.isEmpty());
    QCOMPARE(settingsNoticeText(issue), notice);
}

// Only plain decimal digits are accepted, with leading zeros allowed; the empty text reads as 0,
// and a seven-digit text is already refused as too long.
void SettingsCheckTest::readPaymentNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // -1: unreadable

    QTest::newRow("digits") << "121" << 121;
    QTest::newRow("empty is 0") << "" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("decimals") << "12.5" << -1;
    QTest::newRow("sign") << "-3" << -1;
    QTest::newRow("blank") << " 3" << -1;
    QTest::newRow("too long") << "9999999" << -1;
}

void SettingsCheckTest::readPaymentNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);

    // The loan:: qualifier is needed because inside this member the bare name would find the test
    // slot readPaymentNumber. value_or(-1) turns an empty result into the column's marker.
    QCOMPARE(loan::readPaymentNumber(text.toStdString()).value_or(-1), number);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SettingsCheckTest)
#include "settings_check_test.moc"
