// The Help menu of the main window: help contents and index, the maker's web
// page and the About box.

#include "amortization_window.h"

#include "help_window.h"
#include "hyperjump.h"

#include "about/about_box.h"

void AmortizationWindow::mnuContents_Click()
{
    HelpWindow::open(HelpWindow::Tab::Contents, this);
}

void AmortizationWindow::mnuIndex_Click()
{
    HelpWindow::open(HelpWindow::Tab::Index, this);
}

void AmortizationWindow::mnuQuorvane_Click()
{
    HyperJump(QuorvaneHomePage);
}

void AmortizationWindow::mnuAbout_Click()
{
    // A new box each time, so that its year rule runs on every opening.
    AboutBox frmAbout(this);
    frmAbout.exec();
}
