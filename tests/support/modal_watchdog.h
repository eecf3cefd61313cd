#pragma once

// Watches for modal dialogs while a test runs. A dialog the test expects is
// handed to the test's answer, which closes it; any other is recorded and
// closed, so that an unexpected dialog fails the test instead of hanging it.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalWatchdog {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalWatchdog()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
        timer_.start();
    }

    // The modal dialogs that open from now on are expected: `answer` gets
    // each and must close it.
    void expect(Answer answer) { answer_ = std::move(answer); }

    // What each unexpected dialog said (its text, or its title).
    const QStringList& unexpected() const { return unexpected_; }
    int answered() const { return answered_; }

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_)
            return;
        handled_ = modal;
        if (answer_) {
            ++answered_;
            answer_(modal);
            return;
        }
        const auto* box = qobject_cast<QMessageBox*>(modal);
        unexpected_ << (box ? box->text() : modal->windowTitle());
        modal->close();
    }

    QTimer timer_;
    Answer answer_;
    QPointer<QWidget> handled_;
    QStringList unexpected_;
    int answered_ = 0;
};
