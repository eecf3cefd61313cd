#include "shortcut_pass_through.h"

#include <QKeyEvent>

ShortcutPassThrough::ShortcutPassThrough(QList<QKeySequence> keys, QObject* parent)
    : QObject(parent)
    , keys_(std::move(keys))
{
}

bool ShortcutPassThrough::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (keys_.contains(QKeySequence(key->keyCombination()))) {
            // Not overridden: the shortcut runs and the field never sees the key.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
