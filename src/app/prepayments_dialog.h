#pragma once

#include "settings_dialog.h"

class QRadioButton;

// frmPrepayments: the prepayment plan, extra payments every payment, every
// year or once over a run of payments, and what follows each of them: an
// earlier payoff or a lower payment.
class PrepaymentsDialog : public SettingsDialog {
    Q_OBJECT

public:
    // `numberOfPayments` bounds the plan (0 or less: not known yet); `date`
    // names the date of each payment the grid shows.
    PrepaymentsDialog(const loan::LoanSettings& settings, int numberOfPayments, PaymentDate date,
        QWidget* parent = nullptr);

protected:
    loan::SettingsIssue read(loan::LoanSettings& into) const override;

private:
    void addEntry();

    QRadioButton* optShorten = nullptr;
    QRadioButton* optLowerPayment = nullptr;
};
