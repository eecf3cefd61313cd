#pragma once

// The notices as the user reads them: the words for each of the core's
// notices (translatable), and the one modal box that shows them.

#include "loan/notice.h"

#include <QString>

class QWidget;

// The exact text of a notice; empty for Notice::None.
QString noticeText(loan::Outcome outcome);

// A field as a notice names it: its button's caption.
QString fieldCaption(loan::Field field);

// The modal notice every command uses: information icon, OK, the program's
// title, and the system's reason for a failure, when there is one, below the text.
void ShowNotice(QWidget* parent, const QString& text, const QString& reason = {});

// The program's title, as the main window and its notices and questions show it.
QString programTitle();
