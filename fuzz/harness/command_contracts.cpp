/*
 * Records, for each of the six commands, which loan fields it may fill, empty, read, write and
 * reformat, and which notices it may give. It also maps loan::Field values and every text field of
 * LoanFields to member pointers. contractOf indexes a static array by the command's enum value, so
 * the entries must stay in the order of Command: Payment Amount, Principal, Number of Payments,
 * Interest Rate, Balloon, Schedule. fieldOf and textFields reuse the same member-pointer
 * constants, so a field reached through either names the same string in LoanFields.
 */
#include "command_contracts.h"

namespace fuzz {

namespace {

using loan::Field;
using loan::LoanFields;
using loan::Notice;

// Pointers to string members of LoanFields; applied to an object as fields.*Principal they select
// that field's text.
constexpr TextField NumberOfPayments = &LoanFields::numberOfPayments;
constexpr TextField InterestRate = &LoanFields::interestRate;
constexpr TextField Principal = &LoanFields::principal;
constexpr TextField PaymentAmount = &LoanFields::paymentAmount;
constexpr TextField Balloon = &LoanFields::balloon;

} // namespace

// Entries leave members at their defaults where they can. No entry sets mayEndSilently, only
// Schedule sets fillsExtra, and only Number of Payments and Interest Rate set resultIsAmount to
// false.
const CommandContract& contractOf(Command command)
{
    // Designated initializers must follow CommandContract's member order. Number of Payments and
    // Balloon do not empty the Balloon field, and Balloon writes its result into it.
    static const CommandContract contracts[CommandCount] = {
        // Payment Amount
        { .zeroFilled = { NumberOfPayments, Principal, InterestRate },
            .clearsBalloon = true,
            .reads = { Field::NumberOfPayments, Field::Principal, Field::InterestRate },
            .notices = { Notice::TooFewPayments, Notice::TooManyPayments,
                Notice::AcceleratedNeedsWholeMonths, Notice::OutOfRange },
            .result = PaymentAmount,
            .reformatted = { Principal },
            .button = ButtonEffect::Enables },
        // Principal
        { .zeroFilled = { NumberOfPayments, InterestRate, PaymentAmount },
            .clearsBalloon = true,
            .reads = { Field::NumberOfPayments, Field::InterestRate, Field::PaymentAmount },
            .notices = { Notice::TooFewPayments, Notice::TooManyPayments,
                Notice::AcceleratedNeedsWholeMonths, Notice::OutOfRange },
            .result = Principal,
            .reformatted = { PaymentAmount },
            .button = ButtonEffect::Enables },
        // Number of Payments
        { .zeroFilled = { PaymentAmount, Principal, InterestRate },
            .reads = { Field::PaymentAmount, Field::Principal, Field::InterestRate },
            .notices = { Notice::PaymentsNeedPaymentAndPrincipal,
                Notice::PaymentDoesNotCoverInterest, Notice::OutOfRange },
            .result = NumberOfPayments,
            .resultIsAmount = false,
            .reformatted = { Principal, PaymentAmount },
            .button = ButtonEffect::EnablesIfWhole },
        // Interest Rate
        { .zeroFilled = { PaymentAmount, Principal, NumberOfPayments },
            .clearsBalloon = true,
            .reads = { Field::PaymentAmount, Field::Principal, Field::NumberOfPayments },
            .notices = { Notice::RateNeedsPrincipalAndPayment, Notice::TooFewPayments,
                Notice::TooManyPayments, Notice::PaymentTooSmall,
                Notice::AcceleratedNeedsWholeMonths, Notice::OutOfRange },
            .result = InterestRate,
            .resultIsAmount = false,
            .reformatted = { Principal, PaymentAmount },
            .button = ButtonEffect::Enables },
        // Balloon
        { .zeroFilled = { NumberOfPayments, Principal, InterestRate, PaymentAmount },
            .reads = { Field::NumberOfPayments, Field::Principal, Field::InterestRate,
                Field::PaymentAmount },
            .notices = { Notice::TooFewPayments, Notice::TooManyPayments, Notice::OutOfRange },
            .result = Balloon,
            .reformatted = { Principal, PaymentAmount },
            .button = ButtonEffect::Untouched },
        // Schedule
        { .zeroFilled = { InterestRate, Principal, PaymentAmount, NumberOfPayments },
            .fillsExtra = true,
            .clearsBalloon = true,
            .reads = { Field::InterestRate, Field::Principal, Field::PaymentAmount,
                Field::NumberOfPayments, Field::Extra },
            .notices = { Notice::ScheduleNeedsTerms, Notice::AcceleratedNeedsWholeMonths,
                Notice::RateChangeInvalid, Notice::InterestOnlyNotFewer, Notice::PrepaymentInvalid,
                Notice::TooFewPayments, Notice::TooManyPayments, Notice::OutOfRange },
            .result = PaymentAmount,
            .reformatted = { Principal },
            .button = ButtonEffect::Untouched },
    };
    // Indexes by the enum's underlying value, so the command must lie in 0 to CommandCount - 1.
    return contracts[static_cast<int>(command)];
}

// Extra has no constant in the list above and is taken from LoanFields directly. No loan::Field
// maps to Balloon.
TextField fieldOf(loan::Field field)
{
    switch (field) {
    case Field::NumberOfPayments:
        return NumberOfPayments;
    case Field::InterestRate:
        return InterestRate;
    case Field::Principal:
        return Principal;
    case Field::PaymentAmount:
        return PaymentAmount;
    case Field::Extra:
        return &LoanFields::extra;
    case Field::None:
        break;
    }
    // None, and any value the switch does not list, yields nullptr, so callers must test the
    // result before applying it to a LoanFields.
    return nullptr;
}

const std::vector<NamedField>& textFields()
{
    // Built once, on the first call. Its eight entries add Balloon, Extra Principal, Interest
    // Saved and Payments Saved to the four fields that commands write or read.
    static const std::vector<NamedField> fields = {
        { NumberOfPayments, "Number of Payments" },
        { InterestRate, "Interest Rate" },
        { Principal, "Principal" },
        { PaymentAmount, "Payment Amount" },
        { Balloon, "Balloon" },
        { &LoanFields::extra, "Extra Principal" },
        { &LoanFields::interestSaved, "Interest Saved" },
        { &LoanFields::paymentsSaved, "Payments Saved" },
    };
    return fields;
}

} // namespace fuzz
