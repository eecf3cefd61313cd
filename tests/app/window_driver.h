#pragma once

#include "amortization_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Finds the main window's widgets by their object names, as a user's
// automation tool would.
struct WindowDriver {
    AmortizationWindow window;

    template <typename Widget = QWidget> Widget* find(const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget)
            qFatal("no widget named %s", qPrintable(name));
        return widget;
    }

    QLineEdit* field(const QString& name) { return find<QLineEdit>(name); }
    QPushButton* button(const QString& name) { return find<QPushButton>(name); }
    QString text(const QString& name) { return field(name)->text(); }
    void setText(const QString& name, const QString& text) { field(name)->setText(text); }
};
