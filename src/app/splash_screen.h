#pragma once

// frmSplash, the window the program starts with: the logo, the product's
// name and version, and the ownership and legal lines. Two seconds after it
// opens, its timer creates and shows the main window and the splash screen
// closes itself. A key that types a character, or a click on the frame's own
// surface, closes it before then; with no other window open, the program
// then ends without ever showing the main window.

#include "about/product_texts.h"
#include "command_line.h"

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QTimer;

class SplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit SplashScreen(about::Clock clock = &about::systemToday);

    // Keys that type a character (letters, digits, punctuation, space,
    // Enter, Esc, Backspace) close the splash screen; keys that type nothing
    // (function keys, arrows, Shift) do not.
    static bool typesCharacter(const QKeyEvent& event);

    // The loan file and terms the command line names, opened in the main
    // window once it shows.
    void setCommandLine(const CommandLine& line) { commandLine_ = line; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Timer1_Timer();

private:
    void createControls();
    void Form_Load(const about::Clock& clock);
    void Form_KeyPress(QKeyEvent* event);
    void Frame1_Click();

    QGroupBox* Frame1 = nullptr;
    QLabel* lblOwnership = nullptr;
    QDateEdit* dtpDate = nullptr;
    QTimer* Timer1 = nullptr;
    CommandLine commandLine_;
};
