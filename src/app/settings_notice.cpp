/*
 * Turns one issue from the settings check into the sentence a dialog shows. problemText picks the
 * words for the problem, and fills in the column's caption from settingsColumnCaption where the
 * problem names one. settingsNoticeText then puts "Row n: " before the sentence when the issue
 * lies in a row. Every text goes through the one translation context SettingsNotices, so the
 * captions and the sentences are translated together.
 */
#include "settings_notice.h"

#include <QCoreApplication>

namespace {

// Holds nothing; it only gives tr() the translation context "SettingsNotices" without a QObject.
struct SettingsNotices {
    Q_DECLARE_TR_FUNCTIONS(SettingsNotices)
};

// None gives an empty text, which settingsNoticeText passes on as it is; the return after the
// switch covers a value outside the enumerators.
QString problemText(loan::SettingsIssue issue)
{
    using loan::SettingsProblem;
    switch (issue.problem) {
    case SettingsProblem::None:
        return {};
    case SettingsProblem::NotANumber:
        return SettingsNotices::tr("%1 is not a valid number.")
            .arg(settingsColumnCaption(issue.column));
    case SettingsProblem::RateNegative:
        return SettingsNotices::tr("Annual Rate cannot be negative.");
    case SettingsProblem::AmountNotPositive:
        return SettingsNotices::tr("Amount must be more than zero.");
    case SettingsProblem::StepNotAfterFirstPayment:
        return SettingsNotices::tr("A rate change must start after payment 1.");
    case SettingsProblem::PaymentBeyondTerm:
        return SettingsNotices::tr("%1 is beyond Number of Payments.")
            .arg(settingsColumnCaption(issue.column));
    case SettingsProblem::StepsAtSamePayment:
        return SettingsNotices::tr("Another rate change starts at the same payment.");
    case SettingsProblem::InterestOnlyNotFewer:
        return SettingsNotices::tr("Interest-only payments must be fewer than Number of Payments.");
    case SettingsProblem::FromPaymentZero:
        return SettingsNotices::tr("From Payment cannot be zero.");
    case SettingsProblem::ToBeforeFrom:
        return SettingsNotices::tr("To Payment cannot be before From Payment.");
    }
    return {};
}

} // namespace

// None, or a value outside the enumerators, falls through to an empty caption.
QString settingsColumnCaption(loan::SettingsColumn column)
{
    using loan::SettingsColumn;
    switch (column) {
    case SettingsColumn::FromPayment:
        return SettingsNotices::tr("From Payment");
    case SettingsColumn::ToPayment:
        return SettingsNotices::tr("To Payment");
    case SettingsColumn::AnnualRate:
        return SettingsNotices::tr("Annual Rate");
    case SettingsColumn::Amount:
        return SettingsNotices::tr("Amount");
    case SettingsColumn::InterestOnly:
        return SettingsNotices::tr("Interest-only payments");
    case SettingsColumn::None:
        break;
    }
    return {};
}

QString settingsNoticeText(loan::SettingsIssue issue)
{
    const QString text = problemText(issue);
    // Row 0 stands for no row, and an empty text stays empty whatever the row. Otherwise the row
    // is shown as given, e.g. row 3 with ToBeforeFrom reads "Row 3: To Payment cannot be before
    // From Payment."
    if (text.isEmpty() || issue.row == 0)
        return text;
    return SettingsNotices::tr("Row %1: %2").arg(issue.row).arg(text);
}
