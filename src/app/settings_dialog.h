#pragma once

// What the Rate Changes and Prepayment Plan dialogs share: a copy of the
// loan's settings that only OK hands back, a grid of rows above the dialog's
// own fields, and OK that reads and tests what was typed first. A problem
// gets its notice, naming the row, and the dialog stays open as it was.

#include "settings_grid.h"

#include "loan/loan_settings.h"
#include "loan/settings_check.h"

#include <QDialog>

class QLayout;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // The settings as the dialog opened with them, and as OK left them.
    const loan::LoanSettings& settings() const { return settings_; }

    SettingsGrid* grid() const { return grid_; }

    // Reads and tests what was typed: on a problem, its notice and the
    // dialog stays open; otherwise the settings take it and the dialog closes.
    void accept() override;

protected:
    SettingsDialog(const loan::LoanSettings& settings, int numberOfPayments, QWidget* parent);

    // The grid, the dialog's own fields below it, and OK and Cancel.
    void setContent(SettingsGrid* grid, QLayout* below);

    // What was typed, read into `into`: the first problem, or none.
    virtual loan::SettingsIssue read(loan::LoanSettings& into) const = 0;

    int numberOfPayments() const { return numberOfPayments_; }

private:
    loan::LoanSettings settings_;
    int numberOfPayments_;
    SettingsGrid* grid_ = nullptr;
};
