/*
 * Checks a successful schedule result against the fields the command read and wrote.
 * checkScheduleResult first requires one row per payment and a principal within 64-bit cents. It
 * then passes the rows to checkScheduleRows, with a per-row rate built from the field's rate and
 * the loan's rate steps, and checks each row's date with checkDates. Last, it compares the Payment
 * Amount field and the summary with the rows and fields. sameResult tells whether two results
 * agree figure for figure.
 */
#include "schedule_result_check.h"

#include "schedule_rows_check.h"

#include "loan/loan_rhythm.h"
#include "loan/rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fuzz {

namespace {

using namespace std::chrono;

// A month after `date`, on the start day or the last day of a shorter month.
year_month_day monthAfter(year_month_day date, day startDay)
{
    // The month is stepped as a year_month and the day is clamped afterwards. Example: a start day
    // of 31 gives the 28th in a 28-day February, and the 31st again in March, because the caller
    // passes the start day.
    const year_month next = year_month(date.year(), date.month()) + months(1);
    const day last = year_month_day_last(next.year(), month_day_last(next.month())).day();
    return next / std::min(startDay, last);
}

// Row k's date (k from 0) of a schedule that is not monthly: every 7 or 14
// days, or twice a month on the start day and 15 days after it (the month's
// last day when shorter) or, from a start after the 15th, 15 days before it
// in the next month.
year_month_day otherRhythmDate(year_month_day start, loan::Frequency frequency, int k)
{
    // A frequency with 26 payments a year steps 14 days; any other frequency that is not
    // semimonthly steps 7.
    const int days = loan::paymentsPerYear(frequency) == 26 ? 14 : 7;
    if (frequency != loan::Frequency::SemiMonthly)
        return year_month_day(sys_days(start) + std::chrono::days(days * k));
    const unsigned d = static_cast<unsigned>(start.day());
    // Rows pair up by month, k / 2 months on. Example: from the 20th, k = 3 lands on the 5th two
    // months on; from the 15th, k = 3 lands on the 30th of the next month, or on its last day if
    // that month is shorter.
    year_month month = year_month(start.year(), start.month()) + months(k / 2);
    unsigned wanted = d;
    if (k % 2 == 1) {
        wanted = d <= 15 ? d + 15 : d - 15;
        if (d > 15)
            month += months(1);
    }
    const unsigned last = static_cast<unsigned>(
        year_month_day_last(month.year(), month_day_last(month.month())).day());
    return month / day(std::min(wanted, last));
}

void checkDates(const std::vector<schedule::ScheduleRow>& rows, year_month_day startDate,
    loan::Frequency frequency, year_month_day dateAfterLastRow, const std::string& context,
    Findings& findings)
{
    const bool monthly = frequency == loan::Frequency::Monthly;
    // After the loop, expected is the date one payment past the last row, or the start date when
    // there are no rows.
    year_month_day expected = startDate;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].date != expected) {
            findings.add(context + "row " + std::to_string(k + 1) + " falls on the wrong date");
            return;
        }
        // Monthly dates chain from the previous expected date with the start day kept, so a clamp
        // to a short month does not carry on; the other rhythms are computed from the start date
        // and the row index.
        expected = monthly ? monthAfter(expected, startDate.day())
                           : otherRhythmDate(startDate, frequency, static_cast<int>(k) + 1);
    }
    if (dateAfterLastRow != expected)
        findings.add(context + "the date after the last row is wrong");
}

double readBack(const std::string& text)
{
    // Unreadable text becomes NaN, which equals no figure, so such a field counts as a mismatch in
    // the comparisons below.
    return loan::ReadNumber(text).value_or(NAN);
}

} // namespace

void checkScheduleResult(const loan::LoanFields& read, const loan::LoanFields& after,
    year_month_day startDate, const schedule::ScheduleResult& result, const std::string& context,
    Findings& findings)
{
    const auto& rows = result.rows;
    const auto n = loan::ReadWholeNumber(read.numberOfPayments).value;
    // A negative count asks for no rows. The later checks read rows by position, so a wrong count
    // ends the check here.
    if (rows.size() != static_cast<std::size_t>(std::max<int>(n, 0))) {
        findings.add(context + "Schedule of " + std::to_string(n) + " payments yields "
            + std::to_string(rows.size()) + " rows");
        return;
    }

    const auto principal = loan::toCents(readBack(read.principal));
    if (!principal) {
        findings.add(context + "Schedule succeeds on a principal beyond 64-bit cents");
        return;
    }
    // Each row shows the field's rate until the first of the loan's steps.
    const double rate = readBack(read.interestRate);
    const auto& steps = result.loan.rateSteps;
    // Each step at or before row k overwrites the rate, so the last such step in the vector wins.
    // Example: a field rate of 5 and a step {13, 4.5} give 5 for rows 1 to 12, then 4.5; the
    // rounded rate is compared exactly.
    const auto rateOf = [&](int k) {
        double shown = rate;
        for (const loan::RateStep& step : steps)
            if (step.fromPayment <= k)
                shown = step.ratePercent;
        return loan::RoundToPlaces(shown, 6);
    };
    checkScheduleRows(rows, *principal, rateOf, context, findings);
    checkDates(
        rows, startDate, result.summary.frequency, result.dateAfterLastRow, context, findings);

    // An all-zero row after a row with principal or extra paid has dropped the totals that a
    // Schedule-command row keeps; one finding is enough.
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (rows[k].isZero() && rows[k - 1].totalPrincipal + rows[k - 1].totalExtra != 0) {
            findings.add(context + "row " + std::to_string(k + 1)
                + ", after the payoff, shows no running totals");
            break;
        }

    const double regular = rows.empty() ? 0 : rows.front().payment;
    if (after.paymentAmount != loan::FormatAmount(regular))
        findings.add(context + "the Payment Amount field reads " + quoted(after.paymentAmount)
            + ", not the first row's payment");

    const auto& summary = result.summary;
    // The rows the engine reported all zero: after the payoff they carry the
    // final totals.
    const int zeroRows = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const auto& row) { return row.isZero() || row.afterPayoff; }));
    if (summary.numberOfPayments != after.numberOfPayments)
        findings.add(context + "the summary's number of payments is not the field's text");
    if (summary.interestRate != readBack(after.interestRate)
        || summary.principal != readBack(after.principal)
        || summary.paymentAmount != readBack(after.paymentAmount)
        || summary.extraPrincipal != readBack(after.extra))
        findings.add(context + "the summary's figures are not the fields'");
    if (summary.startDate != startDate)
        findings.add(context + "the summary's start date is not the schedule's");
    if (summary.paymentsSaved != zeroRows)
        findings.add(context + "payments saved is " + std::to_string(summary.paymentsSaved)
            + ", but " + std::to_string(zeroRows) + " rows read all zero");
    // Interest saved must be exactly 0 only when nothing shortens the loan. An extra that toCents
    // refuses skips this check, since an empty optional never equals 0.
    if (!std::isfinite(summary.interestSaved))
        findings.add(context + "the interest saved is not finite");
    else if (loan::toCents(readBack(read.extra)) == 0 && result.loan.prepayments.empty()
        && !loan::isAccelerated(summary.frequency) && summary.interestSaved != 0)
        findings.add(context + "no extra principal, yet interest saved is "
            + loan::FormatAmount(summary.interestSaved));
}

bool sameResult(const schedule::ScheduleResult& a, const schedule::ScheduleResult& b)
{
    auto sameRow = [](const schedule::ScheduleRow& x, const schedule::ScheduleRow& y) {
        return x.period == y.period && x.date == y.date && x.interestRate == y.interestRate
            && x.principal == y.principal && x.payment == y.payment
            && x.appliedPrincipal == y.appliedPrincipal && x.appliedInterest == y.appliedInterest
            && x.totalInterest == y.totalInterest && x.totalPrincipal == y.totalPrincipal
            && x.totalExtra == y.totalExtra && x.afterPayoff == y.afterPayoff;
    };
    const auto& s = a.summary;
    const auto& t = b.summary;
    // The four-iterator std::equal also fails when the row counts differ; the summary's frequency
    // and the result's loan are not compared.
    return std::equal(a.rows.begin(), a.rows.end(), b.rows.begin(), b.rows.end(), sameRow)
        && s.numberOfPayments == t.numberOfPayments && s.interestRate == t.interestRate
        && s.principal == t.principal && s.paymentAmount == t.paymentAmount
        && s.startDate == t.startDate && s.extraPrincipal == t.extraPrincipal
        && s.interestSaved == t.interestSaved && s.paymentsSaved == t.paymentsSaved
        && a.dateAfterLastRow == b.dateAfterLastRow;
}

} // namespace fuzz
