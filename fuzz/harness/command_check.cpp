// Every command on field texts straight from the fuzzer: first each command
// on the typed fields, as the first click after typing them, then a run of
// commands one after the other on the same fields, as a user clicks on.

#include "checks.h"
#include "command_contracts.h"
#include "command_input.h"
#include "schedule_result_check.h"
#include "text_shapes.h"

#include "loan/balloon_solver.h"
#include "loan/interest_rate_solver.h"
#include "loan/number_of_payments_solver.h"
#include "loan/payment_amount_solver.h"
#include "loan/principal_solver.h"
#include "loan/rules.h"
#include "schedule/schedule_command.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fuzz {

namespace {

using loan::Field;
using loan::LoanFields;
using loan::Notice;
using loan::Outcome;

// The window's state as far as the commands see it.
struct Window {
    LoanFields fields;
    loan::LoanTerms terms;
    // Kept in the window state so a run of Schedule clicks reuses one engine, as the window does.
    schedule::AmortizationEngine engine;
    schedule::ScheduleResult shown; // the schedule the grids show
    std::chrono::year_month_day startDate;
    loan::LoanSettings settings;
};

// Each solver gets the payment rhythm from the settings; only Schedule also uses the engine, start
// date and shown schedule, which it may replace.
Outcome click(Command command, Window& window)
{
    switch (command) {
    case Command::PaymentAmount:
        return loan::solvePaymentAmount(
            window.fields, window.terms, loan::rhythmOf(window.settings));
    case Command::Principal:
        return loan::solvePrincipal(window.fields, window.terms, loan::rhythmOf(window.settings));
    case Command::NumberOfPayments:
        return loan::solveNumberOfPayments(
            window.fields, window.terms, loan::rhythmOf(window.settings));
    case Command::InterestRate:
        return loan::solveInterestRate(
            window.fields, window.terms, loan::rhythmOf(window.settings));
    case Command::Balloon:
        return loan::solveBalloon(window.fields, window.terms, loan::rhythmOf(window.settings));
    case Command::Schedule:
        return schedule::runSchedule(window.fields, window.terms, window.settings, window.engine,
            window.startDate, window.shown);
    }
    // A Command value outside the six cases gets a default Outcome.
    return {};
}

// A notice as a finding names it; the words the user reads are the window's.
std::string describe(Outcome outcome)
{
    // Numbers rather than words keep findings stable when the window's wording changes.
    std::string text = "notice " + std::to_string(static_cast<int>(outcome.notice));
    if (outcome.field != Field::None)
        text += " on field " + std::to_string(static_cast<int>(outcome.field));
    return text;
}

// The fields as the command reads them: its empty fields filled in.
LoanFields filledIn(const CommandContract& contract, LoanFields fields)
{
    // Only empty texts are replaced, so the result is what the command itself reads; an empty
    // zero-filled field becomes "0".
    for (TextField member : contract.zeroFilled)
        if ((fields.*member).empty())
            fields.*member = "0";
    if (contract.fillsExtra && fields.extra.empty())
        fields.extra = "0.00";
    return fields;
}

bool contains(const auto& list, const auto& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

void checkNotice(const CommandContract& contract, const LoanFields& read, Outcome outcome,
    const std::string& context, Findings& findings)
{
    const std::string text = describe(outcome);
    // The whole outcome, notice with its field, must be one that appears in loan::allNotices().
    if (!contains(loan::allNotices(), outcome)) {
        findings.add(context + "shows a notice of its own: " + text);
        return;
    }
    // NotANumber must name a field the command reads, and that field's filled-in text must really
    // fail ReadNumber; a text like "12" reported unreadable is a finding.
    if (outcome.notice == Notice::NotANumber) {
        if (!contains(contract.reads, outcome.field))
            findings.add(context + "calls a field it does not read unreadable: " + text);
        else if (loan::ReadNumber(read.*fieldOf(outcome.field)))
            findings.add(
                context + "calls " + quoted(read.*fieldOf(outcome.field)) + " unreadable: " + text);
    } else if (!contains(contract.notices, outcome.notice)) {
        findings.add(context + "gives a notice it never gives: " + text);
    }
}

void checkFailedRun(const CommandContract& contract, const LoanFields& before,
    const LoanFields& read, const LoanFields& after, const std::string& context, Findings& findings)
{
    // After a notice, each text must equal either the typed text or its filled-in form; the
    // Balloon field may also be empty when the command clears it.
    for (const auto& [member, name] : textFields()) {
        const std::string& now = after.*member;
        const bool cleared
            = member == &LoanFields::balloon && contract.clearsBalloon && now.empty();
        if (now != before.*member && now != read.*member && !cleared)
            findings.add(context + "stops with a notice but changes " + name + " from "
                + quoted(before.*member) + " to " + quoted(now));
    }
    if (after.scheduleEnabled != before.scheduleEnabled)
        findings.add(context + "stops with a notice but changes the Schedule button");
}

// The digits before the point, leading zeros not counted.
std::size_t integerDigits(const std::string& number)
{
    // "00123.45" keeps "00123", finds the first nonzero digit at index 2 and counts 3; "0.5" gives
    // 0.
    const std::string integer = number.substr(0, number.find('.'));
    const auto first = integer.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    return std::count_if(
        integer.begin() + first, integer.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkSucceededRun(const CommandContract& contract, const LoanFields& before,
    const LoanFields& read, const LoanFields& after, const std::string& context, Findings& findings)
{
    // A command allowed to stop without a notice and without writing anything passes as is, the
    // button check included.
    if (contract.mayEndSilently && after == read)
        return;

    for (const auto& [member, name] : textFields()) {
        const std::string& now = after.*member;
        // The result field must read as a number and have the text shape its contract demands.
        if (member == contract.result) {
            const auto number = loan::ReadNumber(now);
            const bool shaped
                = contract.resultIsAmount ? isAmountText(now) : isPlainNumberText(now);
            if (!number || !shaped)
                findings.add(context + "writes " + quoted(now) + " into " + name);
        } else if (contains(contract.reformatted, member)) {
            const auto number = loan::ReadNumber(read.*member);
            // A reformatted field must show FormatAmount of its filled-in text, or keep that text
            // if it does not read as a number.
            const std::string expected = number ? loan::FormatAmount(*number) : read.*member;
            if (now != expected)
                findings.add(context + "reformats " + name + " " + quoted(read.*member) + " as "
                    + quoted(now));
        } else if (member == &LoanFields::balloon && contract.clearsBalloon) {
            if (!now.empty())
                findings.add(context + "leaves " + quoted(now) + " in the Balloon field");
        } else if (now != read.*member) {
            findings.add(context + "changes " + name + " from " + quoted(before.*member) + " to "
                + quoted(now));
        }
    }

    // Unless the contract says otherwise, the button keeps its state.
    bool enabled = before.scheduleEnabled;
    if (contract.button == ButtonEffect::Enables) {
        enabled = true;
    } else if (contract.button == ButtonEffect::EnablesIfWhole) {
        // The button follows the computed count, the field its 15 significant
        // digits. A count's fraction is a multiple of 0.04, which takes two
        // decimals: from 14 digits before the point on, the field may read
        // whole (its trailing zeros dropped) while the count has a fraction.
        const std::string& text = after.*contract.result;
        // Too many digits to judge from the text, so the button is not checked.
        if (integerDigits(text) >= 14)
            return;
        // An unreadable result counts as 0.5, a fraction, so the button is then expected disabled.
        const double count = loan::ReadNumber(text).value_or(0.5);
        enabled = std::trunc(count) == count;
    }
    if (after.scheduleEnabled != enabled)
        findings.add(
            context + (after.scheduleEnabled ? "enables" : "disables") + " the Schedule button");
}

void checkRun(Command command, const Window& before, const Window& after, Outcome outcome,
    const std::string& context, Findings& findings)
{
    const CommandContract& contract = contractOf(command);
    const LoanFields read = filledIn(contract, before.fields);

    // A changed field showing NaN or infinity is a finding whether the run succeeded or failed.
    for (const auto& [member, name] : textFields())
        if (after.fields.*member != before.fields.*member && showsNanOrInf(after.fields.*member))
            findings.add(context + "writes " + quoted(after.fields.*member) + " into " + name);

    if (!outcome.ok()) {
        checkNotice(contract, read, outcome, context, findings);
        checkFailedRun(contract, before.fields, read, after.fields, context, findings);
        // earlierSchedule makes this catch a failing command that replaces or clears what was
        // shown.
        if (!sameResult(before.shown, after.shown))
            findings.add(context + "stops with a notice but changes the schedule");
        return;
    }
    checkSucceededRun(contract, before.fields, read, after.fields, context, findings);
    // Schedule's new rows are checked against the fields it read; every other command must leave
    // the shown schedule as it was.
    if (command == Command::Schedule)
        checkScheduleResult(read, after.fields, after.startDate, after.shown, context, findings);
    else if (!sameResult(before.shown, after.shown))
        findings.add(context + "changes the schedule");
}

// A schedule from an earlier command, which a failing Schedule must leave alone.
schedule::ScheduleResult earlierSchedule()
{
    // One row and a summary text serve as markers that sameResult can tell apart from any schedule
    // a command produces.
    schedule::ScheduleResult earlier;
    schedule::ScheduleRow row;
    row.period = 1;
    row.payment = 12.34;
    earlier.rows.push_back(row);
    earlier.summary.numberOfPayments = "earlier";
    return earlier;
}

// Runs the command and checks it; the window moves on to the state after it.
void clickAndCheck(Command command, Window& window, const std::string& context, Findings& findings)
{
    // click changes the window in place, so the state before is copied first for comparison.
    const Window before = window;
    const Outcome outcome = click(command, window);
    // The context names the situation and the command, so each finding says where it arose.
    checkRun(command, before, window, outcome, context + commandName(command) + ": ", findings);
}

} // namespace

Findings checkCommands(std::string_view input)
{
    const CommandInput typed = decodeCommandInput(input);
    Findings findings;

    // Each command gets a fresh window from the typed input, so no command's writes affect
    // another's check.
    for (int command = 0; command < CommandCount; ++command) {
        Window window;
        window.fields = typed.fields;
        window.startDate = typed.startDate;
        window.settings = typed.settings;
        window.shown = earlierSchedule();
        clickAndCheck(static_cast<Command>(command), window, "on the typed fields, ", findings);
    }

    Window window;
    window.fields = typed.fields;
    window.startDate = typed.startDate;
    window.settings = typed.settings;
    window.shown = earlierSchedule();
    // The run is skipped once any finding exists and stops at its first finding, so later findings
    // never stem from an earlier fault; steps are numbered from 1.
    for (std::size_t step = 0; step < typed.run.size() && findings.empty(); ++step)
        clickAndCheck(
            typed.run[step], window, "click " + std::to_string(step + 1) + " of a run, ", findings);
    return findings;
}

} // namespace fuzz
