#pragma once

#include <cstdint>

namespace loan {

// The main window's working record of loan figures. The text fields are the
// real store: every command reads them afresh, so a figure here is only what
// the last command read or computed, kept for the command that is running.
struct LoanTerms {
    double PaymentAmount = 0;
    double Principal = 0;
    double InterestRate = 0; // percent a year: 7.5 means 7.5 %
    double Balloon = 0; // the running balance of the Balloon command, then its result
    double ExtraPrincipal = 0;
    std::int16_t NumberOfPayments = 0;

    // Money in cents, and the payments a year of a monthly loan: the
    // commands take another rhythm's figures from loan_rhythm.h.
    std::int16_t PaymentsPerYear = 12;
    std::int16_t DecimalPlaces = 2;
};

} // namespace loan
