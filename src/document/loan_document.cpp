#include "loan_document.h"

namespace document {

loan::LoanFields fieldsOf(const LoanDocument& document)
{
    loan::LoanFields fields;
    fields.numberOfPayments = document.numberOfPayments;
    fields.interestRate = document.interestRate;
    fields.principal = document.principal;
    fields.paymentAmount = document.paymentAmount;
    fields.balloon = document.balloon;
    fields.extra = document.extraPrincipal;
    return fields;
}

void setFields(LoanDocument& document, const loan::LoanFields& fields)
{
    document.numberOfPayments = fields.numberOfPayments;
    document.interestRate = fields.interestRate;
    document.principal = fields.principal;
    document.paymentAmount = fields.paymentAmount;
    document.balloon = fields.balloon;
    document.extraPrincipal = fields.extra;
}

} // namespace document
