#pragma once

#include "settings_dialog.h"

// frmRateChanges: the loan's rate steps, each from its payment on, kept in
// payment order, and the interest-only payments at its start.
class RateChangesDialog : public SettingsDialog {
    Q_OBJECT

public:
    // `numberOfPayments` bounds the steps (0 or less: not known yet);
    // `date` names the date of each payment the grid shows.
    RateChangesDialog(const loan::LoanSettings& settings, int numberOfPayments, PaymentDate date,
        QWidget* parent = nullptr);

protected:
    loan::SettingsIssue read(loan::LoanSettings& into) const override;

private:
    void addStep();

    NumericField* txtInterestOnly = nullptr;
};
