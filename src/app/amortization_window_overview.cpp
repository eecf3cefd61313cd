// The loan at a glance on the main window: the payoff line in the status
// bar and the Loan Overview, both from the latest schedule.

#include "amortization_window.h"

#include "window_growth.h"

#include "overview/overview_window.h"

#include <QLabel>
#include <QStatusBar>

void AmortizationWindow::createStatusBar()
{
    lblPayoff = new QLabel(statusBar());
    lblPayoff->setObjectName(QStringLiteral("lblPayoff"));
    lblPayoff->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The whole line is longer than the window is wide; it wraps rather than
    // hide the comparison at its end.
    lblPayoff->setWordWrap(true);
    lblPayoff->setContentsMargins(4, 0, 4, 0);
    // Two lines, fixed, so that the client area above keeps its size.
    lblPayoff->setFixedHeight(2 * lblPayoff->fontMetrics().lineSpacing() + 2);
    statusBar()->addWidget(lblPayoff, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(statusBar()->sizeHint().height());
}

void AmortizationWindow::mnuOverview_Click()
{
    if (!frmOverview) {
        frmOverview = new overview::OverviewWindow(this);
        // Opened beside the main window, not in a corner of the screen.
        placeBeside(frmOverview, this);
        frmOverview->showLoan(latest_ ? latest_->overview : std::nullopt);
        frmOverview->setOutOfDate(scheduleOutOfDate());
    }
    frmOverview->show();
    frmOverview->raise();
    frmOverview->activateWindow();
}

void AmortizationWindow::showLoanOverview()
{
    if (frmOverview)
        frmOverview->showLoan(latest_ ? latest_->overview : std::nullopt);
    // The payoff line, or what says the schedule is out of date.
    showFreshness();
}
