#pragma once

// A loan as a file keeps it: the inputs only, never a result. The figures
// are the fields' texts in the commands' form ("." as the decimal point,
// whatever the locale), kept as typed, so that a figure the commands would
// refuse still opens into its field and is refused there, as if typed.

#include "loan/loan_fields.h"
#include "loan/loan_settings.h"

#include <QDate>

#include <string>

namespace document {

struct LoanDocument {
    std::string numberOfPayments;
    std::string interestRate;
    std::string principal;
    std::string paymentAmount;
    std::string balloon;
    std::string extraPrincipal;
    QDate startDate; // null: none given; the window's own start date stands
    loan::LoanSettings settings;

    bool operator==(const LoanDocument&) const = default;
};

// The document's figures in the fields a command reads; the savings fields
// stay empty and Schedule enabled.
loan::LoanFields fieldsOf(const LoanDocument& document);

// The input fields' texts copied into the document; the rest of it is kept.
void setFields(LoanDocument& document, const loan::LoanFields& fields);

} // namespace document
