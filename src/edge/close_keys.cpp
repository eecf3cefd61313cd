/*
 * Gives the window one action whose Esc and Ctrl+W shortcuts close it, which works while any
 * widget of that window has focus.
 */
#include "close_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

void addCloseKeys(QWidget& window)
{
    auto* close = new QAction(&window);
    close->setObjectName(QStringLiteral("actClose"));
    close->setShortcuts({ QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W) });
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}
