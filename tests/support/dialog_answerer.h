#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// The tests' one hand for modal dialogs, so that a test never hangs on one.
// It answers the message boxes a command opens with a given button and
// records what they said; it closes any other dialog and records it as
// unexpected. A test that expects a dialog of its own hands in an answer,
// which then gets every dialog and must close it.
class DialogAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit DialogAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer_(answer)
    {
        connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::answer);
        timer_.start(5);
    }

    void setAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    void expect(Answer answer) { expected_ = std::move(answer); }

    QStringList texts;
    QStringList details; // the informative text under each message
    QList<QMessageBox::Icon> icons;
    QStringList titles;
    QStringList unexpected; // dialogs that were not message boxes
    int answered = 0; // dialogs handed to the expected answer

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog being closed stays the active modal widget for a moment.
        if (!modal || modal == handled_)
            return;
        handled_ = modal;
        if (expected_) {
            ++answered;
            expected_(modal);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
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
    Answer expected_;
    QPointer<QWidget> handled_;
    QTimer timer_;
};
