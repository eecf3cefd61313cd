#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the modal message boxes that a command opens, records what they
// said, and closes any other modal dialog, so that a test never hangs on one.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer_(answer)
    {
        connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::answer);
        timer_.start(5);
    }

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }

    QStringList texts;
    QStringList details; // the informative text under each message
    QList<QMessageBox::Icon> icons;
    QStringList titles;
    QStringList unexpected; // dialogs that were not message boxes

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            details << box->informativeText();
            icons << box->icon();
            titles << box->windowTitle();
            if (QAbstractButton* button = box->button(answer_))
                button->click();
            else
                box->reject();
        } else {
            unexpected << modal->metaObject()->className();
            modal->close();
        }
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};
