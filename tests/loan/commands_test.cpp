// Each command of the loan calculator as the window runs it: field texts in;
// field texts, the notice and the Schedule button's state out. A row lists the
// whole record before and after, so a field a command must not touch is
// checked as well as the ones it writes.
#include "app/notice.h"
#include "loan/balloon_solver.h"
#include "loan/interest_rate_solver.h"
#include "loan/number_of_payments_solver.h"
#include "loan/payment_amount_solver.h"
#include "loan/principal_solver.h"
#include "loan_to_string.h"

#include <QTest>

using loan::LoanFields;

// Lets QTest data columns carry LoanFields values.
Q_DECLARE_METATYPE(LoanFields)

namespace {

using Command = loan::Outcome (*)(LoanFields&, loan::LoanTerms&);

// These columns are shared by every data function, and run fetches them by these names, so the
// names must match.
void addColumns()
{
    QTest::addColumn<LoanFields>("before");
    QTest::addColumn<LoanFields>("after");
    QTest::addColumn<QString>("notice");
}

// A row without a notice expects the empty text, meaning the command gave no notice.
void row(
    const char* name, const LoanFields& before, const LoanFields& after, const char* notice = "")
{
    QTest::newRow(name) << before << after << QString::fromUtf8(notice);
}

// Each row starts from a copy of before and a fresh default LoanTerms, so no state passes between
// rows. The whole record is compared, so a field the command must leave alone is checked along
// with the fields it writes.
void run(Command command)
{
    QFETCH(LoanFields, before);
    QFETCH(LoanFields, after);
    QFETCH(QString, notice);

    LoanFields fields = before;
    loan::LoanTerms terms;
    const loan::Outcome outcome = command(fields, terms);
    QCOMPARE(fields, after);
    QCOMPARE(noticeText(outcome), notice);
}

// These notice texts must match exactly; changing a wording breaks every row that uses it.
const char* const NoCover
    = "Payment Amount does not cover the interest: no number of payments repays the loan.";
const char* const TooFew = "Number of Payments cannot be less than two.";
// The rows agree with this limit: 1200 payments are accepted and 1201 refused.
const char* const TooMany = "Number of Payments is too large: at most 1200 payments.";
const char* const OutOfRange = "These figures are out of range for this calculation.";

} // namespace

// Each slot runs one solver through run against the rows of its _data function, so every solver
// must take fields and terms as Command declares.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void paymentAmount_data();
    void paymentAmount() { run(loan::solvePaymentAmount); }
    void principal_data();
    void principal() { run(loan::solvePrincipal); }
    void numberOfPayments_data();
    void numberOfPayments() { run(loan::solveNumberOfPayments); }
    void interestRate_data();
    void interestRate() { run(loan::solveInterestRate); }
    void balloon_data();
    void balloon() { run(loan::solveBalloon); }
};

// Rows leave unnamed fields at LoanFields' defaults. Rows named "schedule enabled" omit
// scheduleEnabled from the after record, so its default is the enabled state. The rate is a yearly
// percentage paid monthly: 7.5 gives i = 0.00625, and 100000 × i / (1 − (1 + i)^−360) = 699.21.
void CommandsTest::paymentAmount_data()
{
    addColumns();
    // Writing the payment clears the balloon, re-enables the Schedule button, and rewrites the
    // principal with two decimals.
    row("100000 at 7.5 over 360 -> 699.21, principal 100000.00, balloon cleared",
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.21" });
    // With i = 0.01: 1000 × 0.01 / (1 − 1.01^−12) = 88.85.
    row("1000 at 12 over 12 -> 88.85",
        { .numberOfPayments = "12", .interestRate = "12", .principal = "1000" },
        { .numberOfPayments = "12",
            .interestRate = "12",
            .principal = "1000.00",
            .paymentAmount = "88.85" });
    // With i = 0.005: 10000 × 0.005 / (1 − 1.005^−60) = 50 / 0.25863 = 193.33.
    row("10000 at 6 over 60 -> 193.33",
        { .numberOfPayments = "60", .interestRate = "6", .principal = "10000" },
        { .numberOfPayments = "60",
            .interestRate = "6",
            .principal = "10000.00",
            .paymentAmount = "193.33" });
    // Two payments at i = 1/1200 come close to 500 + 1000 × i × 3/4 = 500.625, which rounds to
    // 500.63.
    row("1000 at 1 over 2 -> 500.63",
        { .numberOfPayments = "2", .interestRate = "1", .principal = "1000" },
        { .numberOfPayments = "2",
            .interestRate = "1",
            .principal = "1000.00",
            .paymentAmount = "500.63" });
    // 1200 is the largest count accepted; 1201 is refused below.
    row("1200 payments accepted: 250000 at 6.5 -> 1356.24",
        { .numberOfPayments = "1200", .interestRate = "6.5", .principal = "250000" },
        { .numberOfPayments = "1200",
            .interestRate = "6.5",
            .principal = "250000.00",
            .paymentAmount = "1356.24" });
    // The count field keeps its text, but the payment is the one for 11 payments: 10 / (1 −
    // 1.01^−11) = 96.45.
    row("10.56 payments read as 11",
        { .numberOfPayments = "10.56", .interestRate = "12", .principal = "1000" },
        { .numberOfPayments = "10.56",
            .interestRate = "12",
            .principal = "1000.00",
            .paymentAmount = "96.45" });
    // Both negative-rate rows expect the zero-rate result, the principal divided by the count:
    // 1200 / 12 = 100.00 and 1000 / 3 = 333.33.
    row("negative rate -5 divides 1200 evenly -> 100.00",
        { .numberOfPayments = "12", .interestRate = "-5", .principal = "1200" },
        { .numberOfPayments = "12",
            .interestRate = "-5",
            .principal = "1200.00",
            .paymentAmount = "100.00" });
    row("negative rate -1: 1000 over 3 -> 333.33",
        { .numberOfPayments = "3", .interestRate = "-1", .principal = "1000" },
        { .numberOfPayments = "3",
            .interestRate = "-1",
            .principal = "1000.00",
            .paymentAmount = "333.33" });
    // The empty count, rate and principal are written back as 0, and the balloon is cleared, even
    // though the count of 0 is then refused.
    row("all empty: three fields 0, too few payments", { .balloon = "6.39" },
        { .numberOfPayments = "0", .interestRate = "0", .principal = "0" }, TooFew);
    // A refused count leaves every field as typed: the principal is not reformatted and "0.00"
    // stays as it is.
    row("rate 0 over 1 payment: too few",
        { .numberOfPayments = "1",
            .interestRate = "0.00",
            .principal = "1000",
            .paymentAmount = "5.00" },
        { .numberOfPayments = "1",
            .interestRate = "0.00",
            .principal = "1000",
            .paymentAmount = "5.00" },
        TooFew);
    // 12000 / 18 = 666.666…, written as 666.67.
    row("rate 0: the principal in equal parts, rounded to the cent",
        { .numberOfPayments = "18", .interestRate = "0", .principal = "12000" },
        { .numberOfPayments = "18",
            .interestRate = "0",
            .principal = "12000.00",
            .paymentAmount = "666.67" });
    // The refused count leaves the principal as "1000", not "1000.00", so formatting happens only
    // after the range tests.
    row("1 payment too few",
        { .numberOfPayments = "1", .interestRate = "7.5", .principal = "1000" },
        { .numberOfPayments = "1", .interestRate = "7.5", .principal = "1000" }, TooFew);
    row("1201 payments too many",
        { .numberOfPayments = "1201", .interestRate = "7.5", .principal = "1000" },
        { .numberOfPayments = "1201", .interestRate = "7.5", .principal = "1000" }, TooMany);
    // The empty rate becomes 0 and the balloon is cleared before the unreadable principal stops
    // the command.
    row("unreadable principal named, balloon already cleared",
        { .numberOfPayments = "12", .interestRate = "", .principal = "1.2.3", .balloon = "6.39" },
        { .numberOfPayments = "12", .interestRate = "0", .principal = "1.2.3" },
        "Principal is not a valid number.");
    // A yearly rate of 1e−16 percent gives a monthly i near 8e−20, far below a double's precision.
    // So 1 + i equals 1, and the formula's divisor would be zero.
    row("rate so small that 1 + i is 1: out of range, no payment",
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "1000",
            .paymentAmount = "5.00" },
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "1000",
            .paymentAmount = "5.00" },
        OutOfRange);
}

void CommandsTest::principal_data()
{
    addColumns();
    // 699.21 is the exact 699.2145… rounded down, so the principal comes out a little under
    // 100000, at 99999.36. Writing it also clears the balloon and re-enables the button.
    row("699.21 at 7.5 over 360 -> 99999.36, balloon cleared, schedule enabled",
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "5",
            .paymentAmount = "699.21",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "99999.36",
            .paymentAmount = "699.21" });
    // 1000 × (1 − 1.01^−11) / 0.01 = 10367.63.
    row("1000 at 12 over 11 -> 10367.63",
        { .numberOfPayments = "11", .interestRate = "12", .paymentAmount = "1000" },
        { .numberOfPayments = "11",
            .interestRate = "12",
            .principal = "10367.63",
            .paymentAmount = "1000.00" });
    // Unlike the payment command, this one feeds the fraction into the formula: 10.56 payments
    // give 9974.34, where 11 would give 10367.63.
    row("10.56 payments: range tests see 11, the formula 10.56 -> 9974.34",
        { .numberOfPayments = "10.56", .interestRate = "12", .paymentAmount = "1000" },
        { .numberOfPayments = "10.56",
            .interestRate = "12",
            .principal = "9974.34",
            .paymentAmount = "1000.00" });
    // The exact principal, 1000.00497, would round straight to 1000.00. Rounding first to four
    // decimals gives 1000.0050, and then to the cent 1000.01. The payment field is rewritten as
    // 88.85.
    row("four decimals kept before the cent: 1000.00497 -> 1000.005 -> 1000.01",
        { .numberOfPayments = "12", .interestRate = "12", .paymentAmount = "88.849230256821" },
        { .numberOfPayments = "12",
            .interestRate = "12",
            .principal = "1000.01",
            .paymentAmount = "88.85" });
    // 1000 / 1.01 + 1000 / 1.0201 = 990.10 + 980.30 = 1970.40.
    row("2 payments accepted",
        { .numberOfPayments = "2", .interestRate = "12", .paymentAmount = "1000" },
        { .numberOfPayments = "2",
            .interestRate = "12",
            .principal = "1970.40",
            .paymentAmount = "1000.00" });
    // Since 1.005^−1200 is about 0.0025, the result nears the limit 1000 / 0.005 = 200000: 200000
    // × 0.99748 = 199496.78.
    row("1200 payments accepted",
        { .numberOfPayments = "1200", .interestRate = "6", .paymentAmount = "1000" },
        { .numberOfPayments = "1200",
            .interestRate = "6",
            .principal = "199496.78",
            .paymentAmount = "1000.00" });
    // The principal is the output, so its unreadable text is simply overwritten. The empty payment
    // becomes 0.00, and so does the result.
    row("payment empty -> 0.00, principal 0.00",
        { .numberOfPayments = "360", .interestRate = "7.5", .principal = "abc" },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "0.00",
            .paymentAmount = "0.00" });
    // At 1200 percent, i = 1, and 2^1200 overflows a double. The present value then tends to
    // payment / i = 100 / 1 = 100.00.
    row("growth beyond a double's range gives the limit P / i",
        { .numberOfPayments = "1200", .interestRate = "1200", .paymentAmount = "100" },
        { .numberOfPayments = "1200",
            .interestRate = "1200",
            .principal = "100.00",
            .paymentAmount = "100.00" });
    // The balloon is cleared before the count is refused; every other field keeps its text.
    row("1 payment too few, balloon cleared",
        { .numberOfPayments = "1",
            .interestRate = "12",
            .principal = "500",
            .paymentAmount = "100",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "1",
            .interestRate = "12",
            .principal = "500",
            .paymentAmount = "100",
            .scheduleEnabled = false },
        TooFew);
    row("1201 payments too many",
        { .numberOfPayments = "1201", .interestRate = "12", .paymentAmount = "100" },
        { .numberOfPayments = "1201", .interestRate = "12", .paymentAmount = "100" }, TooMany);
    row("rate 0 over 1 payment: too few",
        { .numberOfPayments = "1", .interestRate = "0", .paymentAmount = "100" },
        { .numberOfPayments = "1", .interestRate = "0", .paymentAmount = "100" }, TooFew);
    // 18 × 666.67 = 12000.06.
    row("rate 0: the payments added up",
        { .numberOfPayments = "18", .interestRate = "0", .paymentAmount = "666.67" },
        { .numberOfPayments = "18",
            .interestRate = "0",
            .principal = "12000.06",
            .paymentAmount = "666.67" });
    // The inputs become 0 and the balloon is cleared, but the principal, the output, stays empty
    // once the count of 0 is refused.
    row("all empty: three fields 0, principal left empty", { .balloon = "6.39" },
        { .numberOfPayments = "0", .interestRate = "0", .paymentAmount = "0" }, TooFew);
    // The count and rate tests pass first, and only then is the unreadable payment reported,
    // leaving every field as typed.
    row("unreadable payment amount named after the tests pass",
        { .numberOfPayments = "12", .interestRate = "12", .paymentAmount = "12a" },
        { .numberOfPayments = "12", .interestRate = "12", .paymentAmount = "12a" },
        "Payment Amount is not a valid number.");
    // The same tiny rate as in the payment rows; the principal keeps its "5".
    row("rate so small that 1 + i is 1: out of range, no principal",
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "5",
            .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "5",
            .paymentAmount = "100" },
        OutOfRange);
    // −1200 percent gives i = −1, so 1 + i is 0.
    row("rate -1200 zeroes the divisor: out of range",
        { .numberOfPayments = "12", .interestRate = "-1200", .paymentAmount = "100" },
        { .numberOfPayments = "12", .interestRate = "-1200", .paymentAmount = "100" }, OutOfRange);
    // A payment of 1e20 gives a principal near 1.1e21, or 1.1e23 cents, beyond the qint64 range of
    // about 9.2e18.
    row("principal too large for cents: out of range",
        { .numberOfPayments = "12",
            .interestRate = "12",
            .paymentAmount = "1" + std::string(20, '0') },
        { .numberOfPayments = "12",
            .interestRate = "12",
            .paymentAmount = "1" + std::string(20, '0') },
        OutOfRange);
}

void CommandsTest::numberOfPayments_data()
{
    addColumns();
    // Unlike the other solving commands, this one keeps the balloon.
    row("100000 at 7.5 paying 699.21 -> 360, schedule enabled, balloon kept",
        { .numberOfPayments = "5",
            .interestRate = "7.5",
            .principal = "100000",
            .paymentAmount = "699.21",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.21",
            .balloon = "6.39" });
    // A fractional count disables the Schedule button. Each expected fraction in these rows is a
    // multiple of 12 hundredths: 10.56 = 0.88 × 12, 0.96 = 0.08 × 12, and 12.12 = 1.01 × 12.
    row("10000 at 12 paying 1000 -> 10.56, schedule disabled",
        { .interestRate = "12", .principal = "10000", .paymentAmount = "1000" },
        { .numberOfPayments = "10.56",
            .interestRate = "12",
            .principal = "10000.00",
            .paymentAmount = "1000.00",
            .scheduleEnabled = false });
    // Paying the principal plus one month's interest, 10000 + 100, repays it in one payment, yet
    // the field shows 0.96.
    row("one payment repays: 10000 at 12 paying 10100 -> 0.96",
        { .interestRate = "12", .principal = "10000", .paymentAmount = "10100" },
        { .numberOfPayments = "0.96",
            .interestRate = "12",
            .principal = "10000.00",
            .paymentAmount = "10100.00",
            .scheduleEnabled = false });
    // The button follows the count, whose fraction lies beyond the 15 digits
    // the field shows: the field reads whole, the button is disabled.
    row("a count of 14 digits keeps its hidden fraction from the Schedule button",
        { .numberOfPayments = "360",
            .interestRate = "0.0000000000800003",
            .principal = "-0509000000000516145949",
            .paymentAmount = "300994" },
        { .numberOfPayments = "-71065263823618",
            .interestRate = "0.0000000000800003",
            .principal = "-509000000000516161536.00",
            .paymentAmount = "300994.00",
            .scheduleEnabled = false });
    // The count must be written as 12.12, without binary floating-point residue.
    row("1000 at 6 paying 85 -> 12.12, not 12.120000000000001",
        { .interestRate = "6", .principal = "1000", .paymentAmount = "85" },
        { .numberOfPayments = "12.12",
            .interestRate = "6",
            .principal = "1000.00",
            .paymentAmount = "85.00",
            .scheduleEnabled = false });
    // 332.15 is a cent above the exact 36-payment amount at 12 percent, 332.143…. The count reads
    // as a whole 36 and enables the button.
    row("10000 at 12 paying 332.15 -> 36, schedule enabled",
        { .interestRate = "12",
            .principal = "10000",
            .paymentAmount = "332.15",
            .scheduleEnabled = false },
        { .numberOfPayments = "36",
            .interestRate = "12",
            .principal = "10000.00",
            .paymentAmount = "332.15" });
    row("years rounded through five decimals: 1.0150000 -> 12.12, not 12.24",
        { .interestRate = "6", .principal = "1000", .paymentAmount = "84.832198326016" },
        { .numberOfPayments = "12.12",
            .interestRate = "6",
            .principal = "1000.00",
            .paymentAmount = "84.83",
            .scheduleEnabled = false });
    // At 12 percent, 100000 earns 1000 a month, so a payment of 900 never reduces the balance.
    row("payment below the interest: notice, nothing written",
        { .numberOfPayments = "360",
            .interestRate = "12",
            .principal = "100000",
            .paymentAmount = "900",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "12",
            .principal = "100000",
            .paymentAmount = "900",
            .scheduleEnabled = false },
        NoCover);
    // Paying exactly 1000 only holds the balance level, so the same notice applies.
    row("payment exactly the interest: the same notice",
        { .numberOfPayments = "360",
            .interestRate = "12",
            .principal = "100000",
            .paymentAmount = "1000" },
        { .numberOfPayments = "360",
            .interestRate = "12",
            .principal = "100000",
            .paymentAmount = "1000" },
        NoCover);
    // 1000 at 5 percent earns about 4.17 a month, more than the payment of 1.
    row("1000 at 5 paying 1: never repaid",
        { .interestRate = "5", .principal = "1000", .paymentAmount = "1" },
        { .interestRate = "5", .principal = "1000", .paymentAmount = "1" }, NoCover);
    // 12000 / 1000 = 12, a whole count, so the button stays enabled.
    row("rate 0: the principal over the payment",
        { .interestRate = "0", .principal = "12000", .paymentAmount = "1000" },
        { .numberOfPayments = "12",
            .interestRate = "0",
            .principal = "12000.00",
            .paymentAmount = "1000.00" });
    // The count stays empty and the other fields keep their text.
    row("rate -1200 or less: notice",
        { .interestRate = "-1200", .principal = "1000", .paymentAmount = "100" },
        { .numberOfPayments = "",
            .interestRate = "-1200",
            .principal = "1000",
            .paymentAmount = "100" },
        NoCover);
    // Empty inputs become 0, the count stays empty, and the notice names what is missing.
    row("all empty: three fields 0, payment and principal needed", {},
        { .interestRate = "0", .principal = "0", .paymentAmount = "0" },
        "Number of Payments cannot be calculated without Payment Amount and Principal.");
    // Only the missing principal is written, as 0; the count keeps its text and the button stays
    // disabled.
    row("principal missing",
        { .numberOfPayments = "12",
            .interestRate = "7.5",
            .paymentAmount = "100",
            .scheduleEnabled = false },
        { .numberOfPayments = "12",
            .interestRate = "7.5",
            .principal = "0",
            .paymentAmount = "100",
            .scheduleEnabled = false },
        "Number of Payments cannot be calculated without Payment Amount and Principal.");
    // Two decimal points make "7..5" unreadable, so nothing is written.
    row("unreadable rate named",
        { .interestRate = "7..5", .principal = "1000", .paymentAmount = "100" },
        { .interestRate = "7..5", .principal = "1000", .paymentAmount = "100" },
        "Interest Rate is not a valid number.");
    // The same tiny rate as in the other commands; every field stays as typed.
    row("rate so small that 1 + i is 1: out of range",
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "1000",
            .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "0.0000000000000001",
            .principal = "1000",
            .paymentAmount = "100" },
        OutOfRange);
}

void CommandsTest::interestRate_data()
{
    addColumns();
    // The rate is written to the nearest thousandth of a percent without trailing zeros, as in
    // 7.5, 6 and 12.001. Writing it clears the balloon and re-enables the button. The unreadable
    // "abc" is simply replaced, since the rate is the output.
    row("100000 over 360 paying 699.21 -> 7.5, balloon cleared, schedule enabled",
        { .numberOfPayments = "360",
            .interestRate = "abc",
            .principal = "100000",
            .paymentAmount = "699.21",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.21" });
    row("400000 over 360 paying 2627.72 -> 6.875",
        { .numberOfPayments = "360", .principal = "400000", .paymentAmount = "2627.72" },
        { .numberOfPayments = "360",
            .interestRate = "6.875",
            .principal = "400000.00",
            .paymentAmount = "2627.72" });
    row("paying 599.56 -> 6",
        { .numberOfPayments = "360", .principal = "100000", .paymentAmount = "599.56" },
        { .numberOfPayments = "360",
            .interestRate = "6",
            .principal = "100000.00",
            .paymentAmount = "599.56" });
    // The exact rate for 599.55 lies within half a thousandth of 6, so it is written as 6.
    row("paying 599.55 -> 6, rounded to the nearest thousandth",
        { .numberOfPayments = "360", .principal = "100000", .paymentAmount = "599.55" },
        { .numberOfPayments = "360",
            .interestRate = "6",
            .principal = "100000.00",
            .paymentAmount = "599.55" });
    row("10000 over 36 paying 332.15 -> 12.001",
        { .numberOfPayments = "36", .principal = "10000", .paymentAmount = "332.15" },
        { .numberOfPayments = "36",
            .interestRate = "12.001",
            .principal = "10000.00",
            .paymentAmount = "332.15" });
    // Twelve payments of 100 on 1000 imply a yearly rate of 35.074 percent.
    row("1000 over 12 paying 100 -> 35.074",
        { .numberOfPayments = "12", .principal = "1000", .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "35.074",
            .principal = "1000.00",
            .paymentAmount = "100.00" });
    // 12 × 100 = 1200 repays the principal with no interest, so the rate is 0.
    row("payments adding up to the principal -> 0",
        { .numberOfPayments = "12", .principal = "1200", .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "0",
            .principal = "1200.00",
            .paymentAmount = "100.00" });
    // The rate lies far above 100 percent, so the search must go beyond its first range to reach
    // 1199.707.
    row("beyond the first scan: 1000 over 12 paying 1000 -> 1199.707",
        { .numberOfPayments = "12", .principal = "1000", .paymentAmount = "1000" },
        { .numberOfPayments = "12",
            .interestRate = "1199.707",
            .principal = "1000.00",
            .paymentAmount = "1000.00" });
    // At 1080 percent, i = 0.9, and 1.9^1200 overflows a double; the rate must still be found.
    row("beyond a double's growth: 1000 over 1200 paying 900 -> 1080",
        { .numberOfPayments = "1200", .principal = "1000", .paymentAmount = "900" },
        { .numberOfPayments = "1200",
            .interestRate = "1080",
            .principal = "1000.00",
            .paymentAmount = "900.00" });
    // Negating both the principal and the payment gives the same rate as 1000 repaid by payments
    // of 100.
    row("negative principal repaid by negative payments -> 35.074",
        { .numberOfPayments = "12", .principal = "-1000", .paymentAmount = "-100" },
        { .numberOfPayments = "12",
            .interestRate = "35.074",
            .principal = "-1000.00",
            .paymentAmount = "-100.00" });
    // 12 × 83.33 = 999.96, less than 1000, so the notice is given and no rate is written. The
    // balloon is cleared and the rest kept.
    row("payments short of the principal: notice, no rate",
        { .numberOfPayments = "12",
            .interestRate = "7",
            .principal = "1000",
            .paymentAmount = "83.33",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "12",
            .interestRate = "7",
            .principal = "1000",
            .paymentAmount = "83.33",
            .scheduleEnabled = false },
        "Payment Amount is too small to repay the Principal.");
    // The principal and payment check comes before the count's range test, so the count of 1 is
    // not reported. Both empty fields are written as 0 and the balloon is cleared; the rate keeps
    // its text.
    row("principal and payment empty: notice, balloon cleared, rate kept",
        { .numberOfPayments = "1",
            .interestRate = "7",
            .balloon = "6.39",
            .scheduleEnabled = false },
        { .numberOfPayments = "1",
            .interestRate = "7",
            .principal = "0",
            .paymentAmount = "0",
            .scheduleEnabled = false },
        "Principal and Payment Amount Required.");
    // The empty count is written as 0 and refused; the rate stays empty.
    row("number of payments empty: 0 is too few", { .principal = "1000", .paymentAmount = "100" },
        { .numberOfPayments = "0", .principal = "1000", .paymentAmount = "100" }, TooFew);
    row("1201 payments too many",
        { .numberOfPayments = "1201", .principal = "1000", .paymentAmount = "100" },
        { .numberOfPayments = "1201", .principal = "1000", .paymentAmount = "100" }, TooMany);
    // Fields are read in a fixed order: the payment before the balloon is cleared, the count
    // after. This row and the next pin that order, so moving a step changes which of them keeps
    // 6.39.
    row("unreadable payment stops before the balloon is cleared",
        { .numberOfPayments = "12",
            .principal = "1000",
            .paymentAmount = "1.0.0",
            .balloon = "6.39" },
        { .numberOfPayments = "12",
            .principal = "1000",
            .paymentAmount = "1.0.0",
            .balloon = "6.39" },
        "Payment Amount is not a valid number.");
    row("unreadable count stops after the balloon is cleared",
        { .numberOfPayments = "x", .principal = "1000", .paymentAmount = "100", .balloon = "6.39" },
        { .numberOfPayments = "x", .principal = "1000", .paymentAmount = "100" },
        "Number of Payments is not a valid number.");
    // 1e300 divided by a principal of 1e−301 overflows a double.
    row("ratio beyond a double: out of range",
        { .numberOfPayments = "12",
            .principal = "0." + std::string(300, '0') + "1",
            .paymentAmount = "1" + std::string(300, '0') },
        { .numberOfPayments = "12",
            .principal = "0." + std::string(300, '0') + "1",
            .paymentAmount = "1" + std::string(300, '0') },
        OutOfRange);
}

void CommandsTest::balloon_data()
{
    addColumns();
    // Paying a fraction of a cent under the exact 699.2145… each month leaves 6.39 at the end. The
    // balloon command leaves the Schedule button as it found it.
    row("100000 at 7.5 over 360 paying 699.21 -> 6.39, schedule untouched",
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000",
            .paymentAmount = "699.21",
            .scheduleEnabled = false },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.21",
            .balloon = "6.39",
            .scheduleEnabled = false });
    // One cent more than 699.21 overpays, so the balance ends negative.
    row("paying 699.22 -> -7.17",
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000",
            .paymentAmount = "699.22" },
        { .numberOfPayments = "360",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.22",
            .balloon = "-7.17" });
    // After 60 of the 360 payments, most of the principal remains: 94617.80.
    row("after 60 payments -> 94617.80",
        { .numberOfPayments = "60",
            .interestRate = "7.5",
            .principal = "100000",
            .paymentAmount = "699.21" },
        { .numberOfPayments = "60",
            .interestRate = "7.5",
            .principal = "100000.00",
            .paymentAmount = "699.21",
            .balloon = "94617.80" });
    // Exact repayment leaves 0.00, written with two decimals.
    row("rate 0: 1200 over 12 paying 100 -> 0.00",
        { .numberOfPayments = "12",
            .interestRate = "0",
            .principal = "1200",
            .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "0",
            .principal = "1200.00",
            .paymentAmount = "100.00",
            .balloon = "0.00" });
    // The empty rate reads as 0: 1200 − 12 × 90 = 120.00.
    row("rate 0 paying 90 -> 120.00",
        { .numberOfPayments = "12", .principal = "1200", .paymentAmount = "90" },
        { .numberOfPayments = "12",
            .interestRate = "0",
            .principal = "1200.00",
            .paymentAmount = "90.00",
            .balloon = "120.00" });
    // The empty payment is written as 0.00, and the balance only grows: 10000 × 1.01^12 =
    // 11268.25.
    row("payment 0: 10000 at 12 over 12 -> 11268.25",
        { .numberOfPayments = "12", .interestRate = "12", .principal = "10000" },
        { .numberOfPayments = "12",
            .interestRate = "12",
            .principal = "10000.00",
            .paymentAmount = "0.00",
            .balloon = "11268.25" });
    // Interest is rounded to the cent each month, half up. 25 × 0.005 = 0.125 is charged as 0.13,
    // then 25.13 × 0.005 = 0.12565 as 0.13, giving 25.26. Compounding exactly, 25 × 1.005² =
    // 25.2506, would give 25.25.
    row("half a cent of interest charged in full: 25 at 6 over 2 -> 25.26",
        { .numberOfPayments = "2", .interestRate = "6", .principal = "25", .paymentAmount = "0" },
        { .numberOfPayments = "2",
            .interestRate = "6",
            .principal = "25.00",
            .paymentAmount = "0.00",
            .balloon = "25.26" });
    // Paying 100 against the 86.07 that repays 1000 leaves a credit, which shows as a negative
    // balloon.
    row("overpaying: 1000 at 6 over 12 paying 100 -> -171.89",
        { .numberOfPayments = "12",
            .interestRate = "6",
            .principal = "1000",
            .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "6",
            .principal = "1000.00",
            .paymentAmount = "100.00",
            .balloon = "-171.89" });
    // A refused count leaves the old balloon in place.
    row("1 payment too few, balloon unchanged",
        { .numberOfPayments = "1",
            .interestRate = "6",
            .principal = "1000",
            .paymentAmount = "100",
            .balloon = "6.39" },
        { .numberOfPayments = "1",
            .interestRate = "6",
            .principal = "1000",
            .paymentAmount = "100",
            .balloon = "6.39" },
        TooFew);
    row("1201 payments too many",
        { .numberOfPayments = "1201",
            .interestRate = "6",
            .principal = "1000",
            .paymentAmount = "100" },
        { .numberOfPayments = "1201",
            .interestRate = "6",
            .principal = "1000",
            .paymentAmount = "100" },
        TooMany);
    // Every empty field is written as 0, and the old balloon stays.
    row("all empty: every field 0, too few", { .balloon = "6.39" },
        { .numberOfPayments = "0",
            .interestRate = "0",
            .principal = "0",
            .paymentAmount = "0",
            .balloon = "6.39" },
        TooFew);
    // The group separator makes "1,000" unreadable.
    row("unreadable principal named",
        { .numberOfPayments = "12",
            .interestRate = "6",
            .principal = "1,000",
            .paymentAmount = "100" },
        { .numberOfPayments = "12",
            .interestRate = "6",
            .principal = "1,000",
            .paymentAmount = "100" },
        "Principal is not a valid number.");
    // At 2000 percent, the balance grows past a double's range within 1200 payments.
    row("balance beyond a double: out of range, balloon unchanged",
        { .numberOfPayments = "1200",
            .interestRate = "2000",
            .principal = "1000",
            .paymentAmount = "0",
            .balloon = "6.39" },
        { .numberOfPayments = "1200",
            .interestRate = "2000",
            .principal = "1000",
            .paymentAmount = "0",
            .balloon = "6.39" },
        OutOfRange);
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "commands_test.moc"
