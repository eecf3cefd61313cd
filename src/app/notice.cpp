/*
 * These functions turn loan outcomes into texts the user sees, all translatable. fieldCaption
 * names an input field. noticeText builds the message for an outcome's notice, putting in
 * MaxPayments or the field's caption where the text needs one. noticeKind decides whether a notice
 * only informs or warns. programTitle passes on the product title for the windows' titles.
 */
#include "notice.h"

#include "about/product.h"
#include "about/product_texts.h"

#include "loan/rules.h"

#include <QCoreApplication>

namespace {

// Q_DECLARE_TR_FUNCTIONS gives Notices a static tr() under the translation context "Notices", so
// every text here shares one context.
struct Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
};

} // namespace

QString fieldCaption(loan::Field field)
{
    using loan::Field;
    switch (field) {
    case Field::NumberOfPayments:
        return Notices::tr("Number of Payments");
    case Field::InterestRate:
        return Notices::tr("Interest Rate");
    case Field::Principal:
        return Notices::tr("Principal");
    case Field::PaymentAmount:
        return Notices::tr("Payment Amount");
    case Field::Extra:
        return Notices::tr("Extra Principal");
    // Field::None has no caption, and neither does a value outside the enum; both return an empty
    // string.
    case Field::None:
        break;
    }
    return {};
}

QString noticeText(loan::Outcome outcome)
{
    using loan::Notice;
    switch (outcome.notice) {
    case Notice::None:
        return {};
    case Notice::TooFewPayments:
        return Notices::tr("Number of Payments cannot be less than two.");
    case Notice::TooManyPayments:
        // MaxPayments is put into the text, so the number shown always follows the limit that
        // loan/rules.h sets.
        return Notices::tr("Number of Payments is too large: at most %1 payments.")
            .arg(loan::MaxPayments);
    case Notice::NotANumber:
        // The caption comes from the outcome's field. For example, Field::InterestRate gives
        // "Interest Rate is not a valid number."
        return Notices::tr("%1 is not a valid number.").arg(fieldCaption(outcome.field));
    case Notice::OutOfRange:
        return Notices::tr("These figures are out of range for this calculation.");
    case Notice::PaymentsNeedPaymentAndPrincipal:
        return Notices::tr(
            "Number of Payments cannot be calculated without Payment Amount and Principal.");
    case Notice::RateNeedsPrincipalAndPayment:
        return Notices::tr("Principal and Payment Amount Required.");
    case Notice::PaymentTooSmall:
        return Notices::tr("Payment Amount is too small to repay the Principal.");
    case Notice::ScheduleNeedsTerms:
        return Notices::tr(
            "Schedule cannot be calculated without Number Of Payments and Principal.");
    case Notice::AcceleratedNeedsWholeMonths:
        return Notices::tr("An accelerated schedule needs a term of whole months.");
    case Notice::PaymentDoesNotCoverInterest:
        return Notices::tr("Payment Amount does not cover the interest: no number of payments "
                           "repays the loan.");
    case Notice::RateChangeInvalid:
        return Notices::tr("A rate change cannot be used: each needs a valid Annual Rate and its "
                           "own From Payment from 2 to Number of Payments.");
    case Notice::InterestOnlyNotFewer:
        return Notices::tr("Interest-only payments must be fewer than Number of Payments.");
    case Notice::PrepaymentInvalid:
        return Notices::tr("A prepayment cannot be used: each needs an Amount above zero and "
                           "payments from 1 to Number of Payments, To Payment not before From "
                           "Payment.");
    case Notice::NoScheduleToPrint:
        return Notices::tr("You must create a schedule before printing.");
    case Notice::PrintFailed:
        return Notices::tr("The schedule could not be printed.");
    case Notice::NoScheduleToExport:
        return Notices::tr("You must create a schedule before exporting.");
    case Notice::SaveFailed:
        return Notices::tr("The schedule could not be saved.");
    }
    // A value outside the enum gets an empty text, the same as Notice::None.
    return {};
}

NoticeKind noticeKind(loan::Outcome outcome)
{
    // Only the request for a schedule informs: nothing went wrong, there is
    // simply nothing yet to print or export.
    switch (outcome.notice) {
    case loan::Notice::NoScheduleToPrint:
    case loan::Notice::NoScheduleToExport:
        return NoticeKind::Information;
    // Every other notice, Notice::None among them, is a warning.
    default:
        return NoticeKind::Warning;
    }
}

QString programTitle()
{
    return about::productTitle();
}
