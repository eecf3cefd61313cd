/*
 * Turns a command's outcome into the sentence the user reads. noticeText picks a fixed sentence
 * for each notice it lists and builds the NotANumber sentence from caption, so the field stored in
 * the outcome decides which field the message names.
 */
#include "notice.h"

namespace loan {

const char* caption(Field field)
{
    switch (field) {
    case Field::NumberOfPayments:
        return "Number of Payments";
    case Field::InterestRate:
        return "Interest Rate";
    case Field::Principal:
        return "Principal";
    case Field::PaymentAmount:
        return "Payment Amount";
    case Field::Extra:
        return "Extra Principal";
    // None names no field, so it falls through to the empty caption below.
    case Field::None:
        break;
    }
    return "";
}

std::string noticeText(Outcome outcome)
{
    switch (outcome.notice) {
    case Notice::None:
        // Notice::None is success, so there is nothing to show.
        return {};
    case Notice::InterestRateZero:
        return "Interest Rate cannot be zero.";
    case Notice::TooFewPayments:
        return "Number of Payments cannot be less than two.";
    case Notice::TooManyPayments:
        return "Number of Payments is too large.";
    case Notice::NotANumber:
        // With Field::Principal this reads "Principal is not a valid number."; with Field::None
        // the sentence starts with its blank caption.
        return std::string(caption(outcome.field)) + " is not a valid number.";
    case Notice::OutOfRange:
        return "These figures are out of range for this calculation.";
    case Notice::PaymentsNeedPaymentAndPrincipal:
        return "Number of Payments cannot be calculated without Payment Amount and Principal.";
    case Notice::RateNeedsPrincipalAndPayment:
        return "Principal and Payment Amount Required.";
    case Notice::PaymentTooSmall:
        return "Payment Amount is too small to repay the Principal.";
    case Notice::ScheduleNeedsTerms:
        return "Schedule cannot be calculated without Number Of Payments, Interest Rate, and "
               "Principal.";
    case Notice::NotDivisibleByTwelve:
        return "Number of Payments must be divisible by 12.";
    case Notice::NoScheduleToPrint:
        return "You must create a schedule before printing.";
    case Notice::PrintFailed:
        return "The schedule could not be printed.";
    case Notice::NoScheduleToExport:
        return "You must create a schedule before exporting.";
    case Notice::SaveFailed:
        return "The schedule could not be saved.";
    }
    // A notice without a case above ends here with an empty string.
    return {};
}

} // namespace loan
