#pragma once

// The keys that close a window beside the main window, as they close such
// windows across the desktop: Esc and Ctrl+W (the platform's Close key).

class QWidget;

void addCloseKeys(QWidget& window);
