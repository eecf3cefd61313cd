#pragma once

#include <string>

namespace loan {

// The texts of the main window's fields and the state of its Schedule button,
// as a command sees them. The window copies its widgets into this record, runs
// a command on it and copies it back, so every command is testable without a
// window and a failed command leaves exactly the traces the command allows.
struct LoanFields {
    std::string numberOfPayments;
    std::string interestRate;
    std::string principal;
    std::string paymentAmount;
    std::string balloon;
    std::string extra;
    std::string interestSaved;
    std::string paymentsSaved;
    bool scheduleEnabled = true;

    bool operator==(const LoanFields&) const = default;
};

// The input fields a command reads; a notice names them by their button's caption.
enum class Field { None, NumberOfPayments, InterestRate, Principal, PaymentAmount, Extra };

} // namespace loan
