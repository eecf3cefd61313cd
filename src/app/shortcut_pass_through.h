#pragma once

// Text fields claim some Ctrl keys for editing before the window's menus see
// them: on X11 a line edit takes Ctrl+E to move to the end of the line, so
// File, Export Schedule (Ctrl+E) would not run from a field, where the input
// fields drop the key anyway. This filter, installed on the fields, hands the
// given keys back to the window's shortcuts.

#include <QKeySequence>
#include <QList>
#include <QObject>

class ShortcutPassThrough : public QObject {
public:
    ShortcutPassThrough(QList<QKeySequence> keys, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> keys_;
};
