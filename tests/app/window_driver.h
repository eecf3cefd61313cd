#pragma once

#include "amortization_window.h"

#include <QDate>
#include <QDateEdit>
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

    // A loan that pays off early (100,000 at 7.5 % over 360 with 100 extra),
    // scheduled by the button.
    void scheduleEarlyPayoffLoan()
    {
        setText("txtNumberOfPayments", "360");
        setText("txtInterestRate", "7.5");
        setText("txtPrincipal", "100000");
        setText("txtPaymentAmount", "");
        setText("txtExtra", "100");
        find<QDateEdit>("dtpStartDate")->setDate(QDate(2027, 1, 31));
        button("btnSchedule")->click();
    }
};
