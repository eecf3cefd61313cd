#pragma once

// The one modal notice of the program: OK, the program's title, and the
// system's reason for a failure, when there is one, on a line below the text.
// A notice of something that went wrong or cannot be used carries the warning
// icon; one that only informs keeps the information icon.

#include <QString>

class QWidget;

enum class NoticeKind { Information, Warning };

void ShowNotice(QWidget* parent, const QString& text, const QString& reason = {},
    NoticeKind kind = NoticeKind::Warning);
