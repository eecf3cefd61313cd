#pragma once

// The words of the loan settings' notices, as the Rate Changes and
// Prepayment Plan dialogs show them: the problem in the main fields' style,
// after the row it lies in ("Row 2: Annual Rate is not a valid number.").

#include "loan/settings_check.h"

#include <QString>

// The exact text of a notice; empty when there is no problem.
QString settingsNoticeText(loan::SettingsIssue issue);

// A column or field as a notice names it: its title or its label's words.
QString settingsColumnCaption(loan::SettingsColumn column);
