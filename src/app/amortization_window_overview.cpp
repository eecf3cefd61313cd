// The loan at a glance on the main window: the payoff line in the status
// bar, and the View menu that opens the Loan Overview.

#include "amortization_window.h"

#include "window_growth.h"

#include "overview/overview_window.h"
#include "overview/payoff_text.h"

#include "schedule/loan_overview.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

void AmortizationWindow::createViewMenu()
{
    // View stands between the menus before it and Help.
    auto* mnuView = new QMenu(tr("&View"), menuBar());
    mnuView->setObjectName(QStringLiteral("mnuView"));
    QAction* help = nullptr;
    if (auto* mnuHelp = menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp")))
        help = mnuHelp->menuAction();
    menuBar()->insertMenu(help, mnuView);

    QAction* mnuOverview = mnuView->addAction(tr("Loan &Overview"));
    mnuOverview->setObjectName(QStringLiteral("mnuOverview"));
    mnuOverview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuOverview->setShortcutContext(Qt::WindowShortcut);
    connect(mnuOverview, &QAction::triggered, this, &AmortizationWindow::mnuOverview_Click);
}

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
        frmOverview->showLoan(overview_ ? std::optional(*overview_) : std::nullopt);
    }
    frmOverview->show();
    frmOverview->raise();
    frmOverview->activateWindow();
}

void AmortizationWindow::showLoanOverview(const schedule::ScheduleResult* result)
{
    std::optional<schedule::LoanOverview> loan;
    if (result)
        loan = schedule::overviewOf(*result);
    overview_ = loan ? std::make_unique<schedule::LoanOverview>(*loan) : nullptr;
    lblPayoff->setText(loan ? overview::payoffText(loan->facts) : QString());
    if (frmOverview)
        frmOverview->showLoan(loan);
}
