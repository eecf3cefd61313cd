#pragma once

// Results that no longer match what the user has typed are shown faded, so
// that they never pass for current ones; they stay readable and selectable.

class QWidget;

void setDimmed(QWidget& widget, bool dimmed);
bool isDimmed(const QWidget& widget);
