#pragma once

// The notices as the user reads them: the words for each of the core's
// notices (translatable). The box that shows them is edge's ShowNotice.

#include "edge/notice_box.h"
#include "loan/notice.h"

#include <QString>

class QWidget;

// The exact text of a notice; empty for Notice::None.
QString noticeText(loan::Outcome outcome);

// The icon a notice wears: information for a request, a warning for a
// figure or a setting that cannot be used and for a failure.
NoticeKind noticeKind(loan::Outcome outcome);

// A field as a notice names it: its button's caption.
QString fieldCaption(loan::Field field);

// The program's title, as the main window and its notices and questions show it.
QString programTitle();
