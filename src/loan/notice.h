#pragma once

// The notices a command can end with, as the core reports them. The words the
// user reads are the user interface's (app/notice.h).

#include "loan_fields.h"

#include <array>
#include <span>

namespace loan {

// What a command tells the user when it stops. None means it ran to its end
// (which, for some commands, may be a silent end without a result).
enum class Notice {
    None,
    TooFewPayments,
    TooManyPayments,
    NotANumber, // names the field
    OutOfRange, // an arithmetic failure: overflow, division by zero, NaN
    PaymentsNeedPaymentAndPrincipal,
    RateNeedsPrincipalAndPayment,
    PaymentTooSmall,
    ScheduleNeedsTerms,
    AcceleratedNeedsWholeMonths,
    PaymentDoesNotCoverInterest,
    // The loan's settings as the Schedule command reads them.
    RateChangeInvalid,
    InterestOnlyNotFewer,
    PrepaymentInvalid,
    // The Print, Export and Save as PDF commands', which the window gives for
    // their outcome: kept here so that one list holds every notice of the
    // program.
    NoScheduleToPrint,
    PrintFailed,
    NoScheduleToExport,
    SaveFailed, // the window shows the system's reason with it
};

struct Outcome {
    Notice notice = Notice::None;
    Field field = Field::None; // the unreadable field, with NotANumber

    bool ok() const { return notice == Notice::None; }
    bool operator==(const Outcome&) const = default;
};

inline constexpr Outcome fail(Notice notice, Field field = Field::None)
{
    return { notice, field };
}

// Every notice the program can show, each unreadable field on its own.
inline constexpr std::array AllNotices {
    fail(Notice::TooFewPayments),
    fail(Notice::TooManyPayments),
    fail(Notice::NotANumber, Field::NumberOfPayments),
    fail(Notice::NotANumber, Field::InterestRate),
    fail(Notice::NotANumber, Field::Principal),
    fail(Notice::NotANumber, Field::PaymentAmount),
    fail(Notice::NotANumber, Field::Extra),
    fail(Notice::OutOfRange),
    fail(Notice::PaymentsNeedPaymentAndPrincipal),
    fail(Notice::RateNeedsPrincipalAndPayment),
    fail(Notice::PaymentTooSmall),
    fail(Notice::ScheduleNeedsTerms),
    fail(Notice::AcceleratedNeedsWholeMonths),
    fail(Notice::PaymentDoesNotCoverInterest),
    fail(Notice::RateChangeInvalid),
    fail(Notice::InterestOnlyNotFewer),
    fail(Notice::PrepaymentInvalid),
    fail(Notice::NoScheduleToPrint),
    fail(Notice::PrintFailed),
    fail(Notice::NoScheduleToExport),
    fail(Notice::SaveFailed),
};

inline std::span<const Outcome> allNotices()
{
    return AllNotices;
}

} // namespace loan
