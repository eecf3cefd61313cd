#include "splash_screen.h"

#include "amortization_window.h"

#include "about/logo_picture.h"
#include "about/program_font.h"
#include "screen/twips.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect geometry,
    const QFont& font, Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    // A click on a label is the label's own: it must not reach the frame,
    // where a click closes the splash screen.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

} // namespace

SplashScreen::SplashScreen(about::Clock clock)
    // A splash-screen window has no title bar and no taskbar entry.
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not let splash-screen windows end the program when they close;
    // this one must, when it closes before the main window is open.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    setFixedSize(twipsRect(0, 0, 7665, 5295).size());
    // No control takes the focus, so every key reaches the window itself.
    setFocusPolicy(Qt::StrongFocus);

    createControls();
    Form_Load(clock);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::Timer1_Timer);
    Timer1->start();
}

void SplashScreen::createControls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(150, 60, 7425, 5115));
    Frame1->installEventFilter(this);

    QWidget* imgLogo = about::createLogoPicture(Frame1, "imgLogo");
    imgLogo->setGeometry(twipsRect(120, 240, 3285, 4770));

    label(Frame1, "lblCompanyProduct", tr("Quorvane"), twipsRect(3840, 720, 3090, 525),
        about::programFont(18, true));
    label(Frame1, "lblProductName", tr("Amortization"), twipsRect(3720, 1200, 3405, 765),
        about::programFont(27.75, true));
    label(Frame1, "Label1", tr("Calculator"), twipsRect(3720, 1920, 3465, 765),
        about::programFont(27.75, true));
    label(Frame1, "lblVersion", about::versionText(), twipsRect(3840, 2880, 3045, 345),
        about::programFont(12, true));
    lblOwnership = label(Frame1, "lblOwnership", about::designedOwnership(),
        twipsRect(3480, 3600, 3735, 255), about::programFont(8.25));
    QLabel* lblWarning = label(Frame1, "lblWarning", about::splashWarning(),
        twipsRect(3720, 4200, 3405, 795), about::programFont(8.25), Qt::AlignLeft | Qt::AlignTop);
    lblWarning->setWordWrap(true);

    // Holds today's date for the year rule; never shown.
    dtpDate = new QDateEdit(Frame1);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setGeometry(twipsRect(4080, 240, 1215, 255));
    dtpDate->setVisible(false);
}

void SplashScreen::Form_Load(const about::Clock& clock)
{
    dtpDate->setDate(clock());
    lblOwnership->setText(about::ownershipLine(dtpDate->date().year()));
}

void SplashScreen::Timer1_Timer()
{
    // The main window's loading runs here, while the splash screen is still
    // on the screen. It is shown before the splash screen closes, so the
    // program never finds itself without a window and does not quit.
    auto* frmAmortization = new AmortizationWindow;
    frmAmortization->show();
    // The keyboard goes with the hand-over: the user types into the main
    // window straight away, and F1 works without a click first.
    frmAmortization->activateWindow();
    // Its question or notice, if any, over the main window alone.
    QTimer::singleShot(0, frmAmortization,
        [frmAmortization, line = commandLine_] { frmAmortization->openCommandLineLoan(line); });
    Timer1->stop();
    close();
}

bool SplashScreen::typesCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Delete: // some platforms give it the text DEL, but it types nothing
        return false;
    default:
        return !event.text().isEmpty();
    }
}

void SplashScreen::keyPressEvent(QKeyEvent* event)
{
    Form_KeyPress(event);
}

void SplashScreen::Form_KeyPress(QKeyEvent* event)
{
    if (typesCharacter(*event))
        close();
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on the frame's own surface get here: the labels and the
    // logo keep theirs, and the margin around the frame belongs to the window.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && Frame1->rect().contains(mouse->position().toPoint()))
            Frame1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void SplashScreen::Frame1_Click()
{
    close();
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window managers need not focus a splash screen by themselves, but its
    // keys must reach it.
    activateWindow();
}

void SplashScreen::closeEvent(QCloseEvent* event)
{
    // Closing before the hand-over stops the timer with the window.
    Timer1->stop();
    QWidget::closeEvent(event);
}
