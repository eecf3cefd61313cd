// The Help menu of the main window: help contents and index, the maker's web
// page and the About box.

#include "amortization_window.h"

void AmortizationWindow::mnuContents_Click() { }

void AmortizationWindow::mnuIndex_Click() { }

void AmortizationWindow::mnuQuorvane_Click() { }

void AmortizationWindow::mnuAbout_Click() { }
