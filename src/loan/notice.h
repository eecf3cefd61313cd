#pragma once

#include "loan_fields.h"

#include <string>

namespace loan {

// What a command tells the user when it stops. None means it ran to its end
// (which, for some commands, may be a silent end without a result).
enum class Notice {
    None,
    InterestRateZero,
    TooFewPayments,
    TooManyPayments,
    NotANumber, // names the field
    OutOfRange, // an arithmetic failure: overflow, division by zero, NaN
    PaymentsNeedPaymentAndPrincipal,
    RateNeedsPrincipalAndPayment,
    PaymentTooSmall,
    ScheduleNeedsTerms,
    NotDivisibleByTwelve,
    NoScheduleToPrint,
    PrintFailed,
    NoScheduleToExport,
    SaveFailed, // the window adds the system's reason
};

struct Outcome {
    Notice notice = Notice::None;
    Field field = Field::None; // the unreadable field, with NotANumber

    bool ok() const { return notice == Notice::None; }
    bool operator==(const Outcome&) const = default;
};

inline Outcome fail(Notice notice, Field field = Field::None)
{
    return { notice, field };
}

// The exact text the user reads.
std::string noticeText(Outcome outcome);

} // namespace loan
