/*
 * Copies the six figures between a document and the loan's input fields through one table of
 * member pointers, so both directions always cover the same figures. Neither direction touches the
 * start date or the settings.
 */
#include "loan_document.h"

#include <utility>

namespace document {

namespace {

// Each figure of the document beside the field it fills, in one list for
// both directions.
constexpr std::pair<std::string LoanDocument::*, std::string loan::LoanFields::*> SharedFigures[] {
    { &LoanDocument::numberOfPayments, &loan::LoanFields::numberOfPayments },
    { &LoanDocument::interestRate, &loan::LoanFields::interestRate },
    { &LoanDocument::principal, &loan::LoanFields::principal },
    { &LoanDocument::paymentAmount, &loan::LoanFields::paymentAmount },
    { &LoanDocument::balloon, &loan::LoanFields::balloon },
    { &LoanDocument::extraPrincipal, &loan::LoanFields::extra },
};

} // namespace

loan::LoanFields fieldsOf(const LoanDocument& document)
{
    loan::LoanFields fields;
    // Fields that the table does not name keep their defaults.
    for (const auto& [figure, field] : SharedFigures)
        fields.*field = document.*figure;
    return fields;
}

void setFields(LoanDocument& document, const loan::LoanFields& fields)
{
    for (const auto& [figure, field] : SharedFigures)
        document.*figure = fields.*field;
}

} // namespace document
