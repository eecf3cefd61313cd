#pragma once

// One fuzz input as the main window sees it. The bytes up to the first five
// newlines are the texts of Number of Payments, Interest Rate, Principal,
// Payment Amount and Extra Principal (missing ones stay empty). The bytes
// after the fifth newline, when there are any, give the start date and the
// state of the Schedule button, and then, one byte each, a run of commands to
// click one after the other.

#include "loan/loan_fields.h"
#include "loan/loan_settings.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace fuzz {

enum class Command { PaymentAmount, Principal, NumberOfPayments, InterestRate, Balloon, Schedule };
inline constexpr int CommandCount = 6;

struct CommandInput {
    loan::LoanFields fields;
    std::chrono::year_month_day startDate;
    loan::LoanSettings settings; // the rhythm and a few changes along the way
    std::vector<Command> run;
};

CommandInput decodeCommandInput(std::string_view input);

const char* commandName(Command command);

} // namespace fuzz
