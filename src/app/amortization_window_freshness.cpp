// Results that no longer match the loan: once the user changes a field, the
// start date or a setting after a Schedule, the grid and the Loan Overview's
// charts are dimmed and the payoff line says so, until a new schedule is
// shown or Clear takes the old one away. The mark belongs to the schedule it
// was made on, so any new schedule, whoever builds it, shows as current.
// Print, Save as PDF, Export and Copy keep giving the schedule as built.

#include "amortization_window.h"

#include "numeric_field.h"

#include "edge/dimmed.h"
#include "loan/rules.h"
#include "overview/overview_window.h"
#include "overview/payoff_text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTableView>

namespace {

// A figure rewritten in another form (100000 as 100000.00, an empty field
// the commands read as 0) is the same loan.
bool sameFigure(const std::string& shown, const std::string& scheduled)
{
    const std::optional<double> now = loan::ReadNumber(shown.empty() ? "0" : shown);
    const std::optional<double> then = loan::ReadNumber(scheduled.empty() ? "0" : scheduled);
    if (now && then)
        return *now == *then;
    return shown == scheduled;
}

} // namespace

void AmortizationWindow::watchForChanges()
{
    // A solver writing its result counts as much as typing: the schedule no
    // longer matches the fields either way.
    const auto watch = [this](NumericField* field, std::string loan::LoanFields::*figure) {
        connect(field, &QLineEdit::textChanged, this, [this, field, figure] {
            if (latest_ && !sameFigure(field->figure(), latest_->fields.*figure))
                markOutOfDate();
        });
    };
    watch(txtNumberOfPayments, &loan::LoanFields::numberOfPayments);
    watch(txtInterestRate, &loan::LoanFields::interestRate);
    watch(txtPrincipal, &loan::LoanFields::principal);
    watch(txtPaymentAmount, &loan::LoanFields::paymentAmount);
    watch(txtExtra, &loan::LoanFields::extra);
    connect(dtpStartDate, &QDateEdit::dateChanged, this, &AmortizationWindow::markOutOfDate);
    for (QComboBox* setting : { cboFrequency, cboCompounding })
        connect(setting, &QComboBox::currentIndexChanged, this, &AmortizationWindow::markOutOfDate);
}

void AmortizationWindow::markOutOfDate()
{
    if (!latest_ || scheduleOutOfDate())
        return;
    outOfDate_ = latest_;
    showFreshness();
}

bool AmortizationWindow::scheduleOutOfDate() const
{
    return latest_ && outOfDate_ == latest_;
}

void AmortizationWindow::showFreshness()
{
    const bool outOfDate = scheduleOutOfDate();
    if (!outOfDate)
        outOfDate_.reset();
    // A schedule without a paid row has no payoff line to stand in for.
    const QString payoff = overview::payoffLine(latest_);
    lblPayoff->setText(outOfDate && !payoff.isEmpty()
            ? tr("The schedule shows the loan before your changes. Press Schedule to update it.")
            : payoff);
    setDimmed(*mfgSchedule->viewport(), outOfDate);
    if (frmOverview)
        frmOverview->setOutOfDate(outOfDate);
}
