/*
 * Builds the program's main loan window from controls placed at fixed twip positions, and sends
 * every solve command down one path: readFields turns the widgets into loan::LoanFields, the
 * command changes them and terms_ in place, writeFields puts back only what changed, and
 * showOutcome shows any notice and moves the focus to the place at fault. The menus come from one
 * table whose File items reuse the buttons' handlers, so a button and its menu entry run the same
 * code. The constructor's order of creation matters, because later steps look up widgets and
 * actions that earlier ones made. Clear asks before emptying the loan, and Exit and closing the
 * window end the program only once mayDiscardLoan agrees.
 */
#include "amortization_window.h"

#include "date_picker.h"
#include "field_text.h"
#include "notice.h"
#include "numeric_field.h"
#include "window_growth.h"

#include "loan/balloon_solver.h"
#include "loan/interest_rate_solver.h"
#include "loan/number_of_payments_solver.h"
#include "loan/payment_amount_solver.h"
#include "loan/principal_solver.h"
#include "loan/rules.h"
#include "overview/payoff_text.h"
#include "print/print_command.h"
#include "schedule/amortization_engine.h"
#include "screen/layout_font.h"
#include "screen/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSvgWidget>
#include <QTableView>

#include <vector>

namespace {

// Creates a named group box at a fixed geometry; the parent owns it through Qt's object tree, so
// no caller deletes it.
QGroupBox* frame(QWidget* parent, const char* name, QRect geometry)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

// Names and positions any widget and hands back the same pointer with its concrete type, so
// callers can keep NumericField or QTableView pointers without casting.
template <typename Widget> Widget* place(Widget* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    return place(new QPushButton(caption, parent), name, geometry);
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    return place(new QLabel(caption, parent), name, geometry);
}

NumericField* inputField(QWidget* parent, const char* name, FigureKind kind, QRect geometry)
{
    return place(new NumericField(kind, parent), name, geometry);
}

// Result fields show what a command computed; the user may select and copy
// the text but not edit it. They wear the menu bar's colours, its text with
// its background, so that they read in a dark desktop theme as in a light one.
QLineEdit* resultField(QWidget* parent, const char* name, QRect geometry)
{
    // Read-only still lets the field take focus and have its text selected, which runCommand
    // relies on when it moves the focus to a solved result.
    auto* field = place(new QLineEdit(parent), name, geometry);
    field->setReadOnly(true);
    // Passing a class name gives the palette the application uses for widgets of that class, here
    // the menu bar's.
    const QPalette menuBar = QApplication::palette("QMenuBar");
    QPalette palette = field->palette();
    // All three colour groups are set, so the field keeps the menu bar's colours when the window
    // is inactive or the field is disabled, not only while it is active.
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, menuBar.color(group, QPalette::Window));
        palette.setColor(group, QPalette::Text, menuBar.color(group, QPalette::WindowText));
    }
    field->setPalette(palette);
    return field;
}

// What a screen reader calls a field: the caption of its button or label,
// without the access key mark and the colon.
QString spokenName(QString caption)
{
    // For example "Start Date:" becomes "Start Date" and "&Principal" becomes "Principal"; only
    // one trailing colon is chopped, and trimming then drops any space that was before it.
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// A push button has no buddy mechanism, so the field beside a command button only takes its spoken
// name from the caption.
void nameAfter(QWidget* field, const QPushButton* button)
{
    field->setAccessibleName(spokenName(button->text()));
}

void nameAfter(QWidget* field, QLabel* label)
{
    // As the label's buddy the field receives the focus when the label's access key is pressed,
    // and screen readers can relate the two.
    label->setBuddy(field);
    field->setAccessibleName(spokenName(label->text()));
}

QDateEdit* datePicker(QWidget* parent, const char* name, QRect geometry)
{
    // Each picker starts on today's date as read when the window is built.
    return place(new DatePicker(QDate::currentDate(), parent), name, geometry);
}

void setTextIfChanged(QLineEdit* field, const QString& text)
{
    // Writing only a differing text leaves an unchanged field's cursor, selection and undo history
    // alone, since setText would reset them.
    if (field->text() != text)
        field->setText(text);
}

// The client area as designed, below the menu bar and above the status bar.
constexpr QSize DesignedClientSize(twipsToPixels(11655), twipsToPixels(6855));

} // namespace

AmortizationWindow::AmortizationWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmAmortization"));
    setWindowTitle(programTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    setFont(layoutFont());

    // Order matters here: setTabOrder lists the combo boxes and settings buttons that
    // createLoanSettings makes, so it must follow it, and createMenus must run before any code
    // that reads the actions it keeps in mnuCopy, mnuPrint and the others.
    createControls();
    createGrids();
    createMenus();
    setUpEditCommands();
    createLoanSettings();
    createDocuments();
    createStatusBar();
    setTabOrder();
    createAccessibility();
    createEngine();
    watchForChanges();

    // The designed size is the smallest the window can be; any room beyond
    // it goes to the schedule, the other controls keeping their places.
    centralWidget()->setMinimumSize(centralWidget()->minimumSize().expandedTo(DesignedClientSize));
    // The window's minimum size hint now includes the designed client area plus the menu and
    // status bars, so the window opens at its smallest designed size.
    resize(minimumSizeHint());
    // Centres the window on the primary screen's available area, which excludes taskbars and
    // docks; with no screen it stays where the window system placed it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Number of Payments heads the tab order, so the keyboard user starts at the first field.
    txtNumberOfPayments->setFocus();
}

AmortizationWindow::~AmortizationWindow() = default;

void AmortizationWindow::createControls()
{
    auto* client = new QWidget(this);
    // After setCentralWidget the main window owns the client widget and every control created
    // below it.
    setCentralWidget(client);
    // At its designed size while the controls are placed, so that the ones
    // that grow learn their designed margins.
    client->resize(DesignedClientSize);

    // Geometries are in twips, 1440 to the inch, converted to pixels by twipsRect; the values
    // frame thus starts 120 twips, a twelfth of an inch, from the client's corner.
    auto* fraValues = frame(client, "fraValues", twipsRect(120, 120, 3975, 3495));
    btnNumberOfPayments = button(
        fraValues, "btnNumberOfPayments", tr("Number of Payments"), twipsRect(240, 360, 1695, 495));
    txtNumberOfPayments = inputField(
        fraValues, "txtNumberOfPayments", FigureKind::Count, twipsRect(2280, 480, 1215, 285));
    btnInterestRate
        = button(fraValues, "btnInterestRate", tr("Interest Rate"), twipsRect(240, 960, 1695, 495));
    txtInterestRate = inputField(
        fraValues, "txtInterestRate", FigureKind::Rate, twipsRect(2280, 1080, 1215, 285));
    btnPrincipal
        = button(fraValues, "btnPrincipal", tr("Principal"), twipsRect(240, 1560, 1695, 495));
    txtPrincipal = inputField(
        fraValues, "txtPrincipal", FigureKind::Amount, twipsRect(2280, 1680, 1215, 285));
    btnPaymentAmount = button(
        fraValues, "btnPaymentAmount", tr("Payment Amount"), twipsRect(240, 2160, 1695, 495));
    txtPaymentAmount = inputField(
        fraValues, "txtPaymentAmount", FigureKind::Amount, twipsRect(2280, 2280, 1215, 285));
    btnBalloon = button(fraValues, "btnBalloon", tr("Balloon"), twipsRect(240, 2760, 1695, 495));
    // Balloon is a result only: the user cannot type it, and readFields converts its shown text
    // back with commandText because it is a plain QLineEdit without figure().
    txtBalloon = resultField(fraValues, "txtBalloon", twipsRect(2280, 2880, 1215, 285));

    auto* fraMoreInfo = frame(client, "fraMoreInfo", twipsRect(4320, 120, 3615, 3495));
    // createAccessibility finds Label1 to Label4 under fraMoreInfo by these object names; renaming
    // a label or its frame leaves findChild returning null there.
    label(fraMoreInfo, "Label1", tr("Start Date:"), twipsRect(360, 480, 855, 255));
    dtpStartDate = datePicker(fraMoreInfo, "dtpStartDate", twipsRect(1920, 360, 1215, 375));
    label(fraMoreInfo, "Label2", tr("Extra Principal:"), twipsRect(360, 1080, 1215, 255));
    txtExtra
        = inputField(fraMoreInfo, "txtExtra", FigureKind::Amount, twipsRect(1920, 1080, 1215, 285));
    label(fraMoreInfo, "Label3", tr("Interest Saved:"), twipsRect(360, 1680, 1095, 255));
    txtInterestSaved
        = resultField(fraMoreInfo, "txtInterestSaved", twipsRect(1920, 1680, 1215, 285));
    label(fraMoreInfo, "Label4", tr("Payments Saved:"), twipsRect(360, 2280, 1335, 255));
    txtPaymentsSaved
        = resultField(fraMoreInfo, "txtPaymentsSaved", twipsRect(1920, 2280, 1215, 285));
    btnSchedule
        = button(fraMoreInfo, "btnSchedule", tr("Schedule"), twipsRect(1200, 2760, 1335, 495));
    // The schedule's running date, never shown: after the Schedule command it
    // holds the date the row after the last would fall on.
    dtpScheduleDate = datePicker(fraMoreInfo, "dtpScheduleDate", twipsRect(2880, 3000, 495, 375));
    dtpScheduleDate->setVisible(false);

    auto* fraButtons = frame(client, "fraButtons", twipsRect(8160, 120, 3375, 3495));
    btnClear = button(fraButtons, "btnClear", tr("Clear"), twipsRect(1080, 600, 1215, 495));
    btnPrint = button(fraButtons, "btnPrint", tr("Print"), twipsRect(1080, 1440, 1215, 495));
    btnExit = button(fraButtons, "btnExit", tr("Exit"), twipsRect(1080, 2280, 1215, 495));

    auto* fraSchedule = frame(client, "fraSchedule", twipsRect(120, 3720, 11415, 3015));
    mfgSchedule
        = place(new QTableView(fraSchedule), "mfgSchedule", twipsRect(240, 240, 11025, 2655));
    growWithParent(fraSchedule);
    growWithParent(mfgSchedule);

    // Below the client area and never shown: printing draws them on each page.
    mfgHeader = place(new QTableView(client), "mfgHeader", twipsRect(360, 6960, 10680, 615));
    mfgHeader->setVisible(false);
    // The logo widget is never shown; its SVG renderer is what Print and Print Preview hand to the
    // printing code.
    picLogo = place(new QSvgWidget(QStringLiteral(":/logo.svg"), client), "picLogo",
        twipsRect(360, 7920, 8705, 1150));
    picLogo->setVisible(false);

    // Each button's click goes straight to its handler; createMenus connects the menu items to the
    // same handlers.
    connect(btnNumberOfPayments, &QPushButton::clicked, this,
        &AmortizationWindow::btnNumberOfPayments_Click);
    connect(
        btnInterestRate, &QPushButton::clicked, this, &AmortizationWindow::btnInterestRate_Click);
    connect(btnPrincipal, &QPushButton::clicked, this, &AmortizationWindow::btnPrincipal_Click);
    connect(
        btnPaymentAmount, &QPushButton::clicked, this, &AmortizationWindow::btnPaymentAmount_Click);
    connect(btnBalloon, &QPushButton::clicked, this, &AmortizationWindow::btnBalloon_Click);
    connect(btnSchedule, &QPushButton::clicked, this, &AmortizationWindow::btnSchedule_Click);
    connect(btnClear, &QPushButton::clicked, this, &AmortizationWindow::btnClear_Click);
    connect(btnPrint, &QPushButton::clicked, this, &AmortizationWindow::btnPrint_Click);
    connect(btnExit, &QPushButton::clicked, this, &AmortizationWindow::btnExit_Click);
}

void AmortizationWindow::createAccessibility()
{
    nameAfter(txtNumberOfPayments, btnNumberOfPayments);
    nameAfter(txtInterestRate, btnInterestRate);
    nameAfter(txtPrincipal, btnPrincipal);
    nameAfter(txtPaymentAmount, btnPaymentAmount);
    nameAfter(txtBalloon, btnBalloon);
    // The frame is looked up by the object name createControls gave it, since createControls keeps
    // no pointer to it.
    const auto* fraMoreInfo = findChild<QGroupBox*>(QStringLiteral("fraMoreInfo"));
    nameAfter(dtpStartDate, fraMoreInfo->findChild<QLabel*>(QStringLiteral("Label1")));
    nameAfter(txtExtra, fraMoreInfo->findChild<QLabel*>(QStringLiteral("Label2")));
    nameAfter(txtInterestSaved, fraMoreInfo->findChild<QLabel*>(QStringLiteral("Label3")));
    nameAfter(txtPaymentsSaved, fraMoreInfo->findChild<QLabel*>(QStringLiteral("Label4")));
    // The grids have no caption of their own to take a name from, so they are named directly.
    mfgSchedule->setAccessibleName(tr("Amortization schedule"));
    mfgHeader->setAccessibleName(tr("Loan summary"));

    // A focused command button takes Enter as well as Space; the fields keep
    // swallowing Enter, so typing a figure never runs a command.
    for (QPushButton* command : { btnNumberOfPayments, btnInterestRate, btnPrincipal,
             btnPaymentAmount, btnBalloon, btnSchedule, btnClear, btnPrint, btnExit })
        command->setAutoDefault(true);
}

void AmortizationWindow::createMenus()
{
    // One row per menu entry: a null handler makes a separator, and kept, when set, names the
    // member that receives the created action.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
        void (AmortizationWindow::*handler)();
        QAction** kept = nullptr; // where the window keeps the action it needs again
        QKeySequence alsoShortcut = {}; // a second key, not shown in the menu
    };
    struct Menu {
        const char* name;
        QString caption;
        std::vector<Item> items;
    };
    // Each File item runs its button's handler; Schedule does so even while
    // the button is disabled. The Edit items act on the schedule grid, whose
    // context menu holds them too.
    const Menu menus[] = {
        { "mnuFile", tr("&File"),
            {
                { "mnuNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                    &AmortizationWindow::mnuNew_Click },
                { "mnuOpen", tr("&Open…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                    &AmortizationWindow::mnuOpen_Click },
                // Its submenu of recent loans comes from createDocuments.
                { "mnuOpenRecent", tr("Open &Recent"), {}, &AmortizationWindow::mnuOpenRecent_Click,
                    &mnuOpenRecent },
                { "mnuSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                    &AmortizationWindow::mnuSave_Click },
                { "mnuSaveAs", tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                    &AmortizationWindow::mnuSaveAs_Click },
                { "mnuSpacer0", {}, {}, nullptr },
                { "mnuNumberOfPayments", tr("&Number of Payments"), {},
                    &AmortizationWindow::btnNumberOfPayments_Click },
                { "mnuInterestRate", tr("&Interest Rate"), {},
                    &AmortizationWindow::btnInterestRate_Click },
                { "mnuPrincipal", tr("P&rincipal"), {}, &AmortizationWindow::btnPrincipal_Click },
                { "mnuPaymentAmount", tr("Payment &Amount"), {},
                    &AmortizationWindow::btnPaymentAmount_Click },
                { "mnuBalloon", tr("&Balloon"), {}, &AmortizationWindow::btnBalloon_Click },
                { "mnuSpacer1", {}, {}, nullptr },
                { "mnuSchedule", tr("&Schedule"), {}, &AmortizationWindow::btnSchedule_Click },
                { "mnuSpacer2", {}, {}, nullptr },
                { "mnuClear", tr("&Clear"), {}, &AmortizationWindow::btnClear_Click },
                { "mnuPrint", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                    &AmortizationWindow::btnPrint_Click, &mnuPrint },
                { "mnuPrintPreview", tr("Print Pre&view…"), {},
                    &AmortizationWindow::mnuPrintPreview_Click },
                { "mnuExport", tr("&Export Schedule…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                    &AmortizationWindow::mnuExport_Click, &mnuExport },
                { "mnuSavePdf", tr("Save as P&DF…"), {}, &AmortizationWindow::mnuSavePdf_Click },
                { "mnuExit", tr("E&xit"), QKeySequence(Qt::Key_F3),
                    &AmortizationWindow::btnExit_Click, nullptr,
                    QKeySequence(Qt::CTRL | Qt::Key_Q) },
            } },
        { "mnuEdit", tr("&Edit"),
            {
                { "mnuCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                    &AmortizationWindow::mnuCopy_Click, &mnuCopy },
                { "mnuSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
                    &AmortizationWindow::mnuSelectAll_Click, &mnuSelectAll },
            } },
        { "mnuLoan", tr("&Loan"),
            {
                { "mnuRateChanges", tr("&Rate Changes…"), {},
                    &AmortizationWindow::btnRateChanges_Click },
                { "mnuPrepayments", tr("&Prepayments…"), {},
                    &AmortizationWindow::btnPrepayments_Click },
            } },
        { "mnuView", tr("&View"),
            {
                { "mnuOverview", tr("Loan &Overview"), QKeySequence(Qt::CTRL | Qt::Key_L),
                    &AmortizationWindow::mnuOverview_Click },
            } },
        { "mnuHelp", tr("&Help"),
            {
                { "mnuContents", tr("&Contents"), QKeySequence(Qt::Key_F1),
                    &AmortizationWindow::mnuContents_Click },
                { "mnuIndex", tr("&Index"), {}, &AmortizationWindow::mnuIndex_Click },
                { "mnuQuorvane", tr("Quorvane Software on the Web..."), {},
                    &AmortizationWindow::mnuQuorvane_Click },
                { "mnuAbout", tr("&About..."), {}, &AmortizationWindow::mnuAbout_Click },
            } },
    };

    // Menus are added to the menu bar in table order, and each one's items in the order they are
    // listed.
    for (const Menu& entry : menus) {
        QMenu* menu = menuBar()->addMenu(entry.caption);
        menu->setObjectName(QLatin1String(entry.name));
        for (const Item& item : entry.items) {
            // An entry without a handler becomes a separator; it still gets its object name, and
            // its empty caption is never used.
            QAction* action = item.handler ? menu->addAction(item.caption) : menu->addSeparator();
            action->setObjectName(QLatin1String(item.name));
            // Shortcuts are set only when a primary one exists, so an alsoShortcut alone would be
            // ignored; Exit, for example, gets F3, shown in the menu, and Ctrl+Q as well.
            if (!item.shortcut.isEmpty()) {
                action->setShortcuts(item.alsoShortcut.isEmpty()
                        ? QList { item.shortcut }
                        : QList { item.shortcut, item.alsoShortcut });
                // Window context makes the keys work anywhere in this window, not only while its
                // menu is open.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
            // After the loop mnuOpenRecent, mnuPrint, mnuExport, mnuCopy and mnuSelectAll point at
            // their actions; before createMenus runs they are still null.
            if (item.kept)
                *item.kept = action;
        }
    }
}

void AmortizationWindow::setTabOrder()
{
    // The figures come first, then the solve buttons, the date and settings controls, the other
    // commands, the grid, and last the read-only results.
    const QList<QWidget*> order {
        txtNumberOfPayments,
        txtInterestRate,
        txtPrincipal,
        txtPaymentAmount,
        btnNumberOfPayments,
        btnInterestRate,
        btnPrincipal,
        btnPaymentAmount,
        btnBalloon,
        dtpStartDate,
        cboFrequency,
        cboCompounding,
        btnRateChanges,
        txtExtra,
        btnPrepayments,
        btnSchedule,
        btnClear,
        btnPrint,
        btnExit,
        mfgSchedule,
        txtBalloon,
        txtInterestSaved,
        txtPaymentsSaved,
    };
    // Linking each neighbouring pair gives the whole chain: starting at 1 pairs element i-1 with
    // i, so these 23 widgets make 22 links, and every one of them must already exist.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

loan::LoanFields AmortizationWindow::readFields() const
{
    // The figures in the commands' form; the savings fields hold locale
    // currency and digits that no command reads.
    loan::LoanFields fields;
    fields.numberOfPayments = txtNumberOfPayments->figure();
    fields.interestRate = txtInterestRate->figure();
    fields.principal = txtPrincipal->figure();
    fields.paymentAmount = txtPaymentAmount->figure();
    // Balloon is converted here by hand, since it is a plain QLineEdit rather than a NumericField
    // with figure().
    fields.balloon = commandText(txtBalloon->text(), FigureKind::Amount);
    fields.extra = txtExtra->figure();
    // The savings texts pass through unconverted, so writeFields can compare them with exactly
    // what the fields show.
    fields.interestSaved = txtInterestSaved->text().toStdString();
    fields.paymentsSaved = txtPaymentsSaved->text().toStdString();
    // The Schedule button's state travels with the fields, so a command can disable or re-enable
    // Schedule through writeFields.
    fields.scheduleEnabled = btnSchedule->isEnabled();
    return fields;
}

void AmortizationWindow::writeFields(const loan::LoanFields& fields)
{
    // Only a figure the command changed is written: a field it left alone
    // keeps the user's text as typed, group separators and all.
    const loan::LoanFields shown = readFields();
    const auto write = [](NumericField* field, const std::string& figure, const std::string& was) {
        if (figure != was)
            field->setFigure(figure);
    };
    write(txtNumberOfPayments, fields.numberOfPayments, shown.numberOfPayments);
    write(txtInterestRate, fields.interestRate, shown.interestRate);
    write(txtPrincipal, fields.principal, shown.principal);
    write(txtPaymentAmount, fields.paymentAmount, shown.paymentAmount);
    // Balloon is compared in command form like the others but written back through fieldText,
    // since it has no setFigure.
    if (fields.balloon != shown.balloon)
        txtBalloon->setText(fieldText(fields.balloon));
    write(txtExtra, fields.extra, shown.extra);
    setTextIfChanged(txtInterestSaved, QString::fromStdString(fields.interestSaved));
    setTextIfChanged(txtPaymentsSaved, QString::fromStdString(fields.paymentsSaved));
    // setScheduleEnabled returns at once when the state is unchanged, so writing the same state
    // leaves the status bar alone.
    setScheduleEnabled(fields.scheduleEnabled);
}

void AmortizationWindow::setScheduleEnabled(bool enabled)
{
    // A greyed button alone leaves the user guessing; the status bar says
    // why for as long as it stays greyed.
    if (enabled == btnSchedule->isEnabled())
        return;
    btnSchedule->setEnabled(enabled);
    if (enabled)
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(tr("Schedule needs a whole number of payments."));
}

void AmortizationWindow::runCommand(Command command, QLineEdit* result)
{
    loan::LoanFields fields = readFields();
    // The command may change fields and terms_ in place; settings_ only lends it the payment
    // rhythm, derived afresh on each call.
    const loan::Outcome outcome = command(fields, terms_, loan::rhythmOf(settings_));
    // Also on a notice: what the command did before it stopped (fields set
    // to "0", a cleared Balloon field) stays, as the user expects to see.
    writeFields(fields);
    // The focus goes to the result, so that a screen reader reads it out,
    // selected as on any entry to a field.
    if (outcome.ok())
        result->setFocus(Qt::OtherFocusReason);
    // Called on success too; showOutcome then returns without doing anything.
    showOutcome(outcome);
}

void AmortizationWindow::showOutcome(loan::Outcome outcome)
{
    if (outcome.ok())
        return;
    ShowNotice(this, noticeText(outcome), {}, noticeKind(outcome));
    // Notices with no place, such as a failed print or save, leave the focus where it was.
    if (QWidget* place = placeAtFault(outcome))
        place->setFocus(Qt::OtherFocusReason);
}

QWidget* AmortizationWindow::placeAtFault(loan::Outcome outcome) const
{
    using loan::Notice;
    // Of two fields a notice names together, the one still empty or zero.
    const auto unset = [](const NumericField* field) {
        // A figure that does not parse counts as unset, like zero; with Principal empty and
        // Payment Amount 500, RateNeedsPrincipalAndPayment sends the focus to Principal.
        const std::optional<double> value = loan::ReadNumber(field->figure());
        return !value || *value == 0;
    };
    switch (outcome.notice) {
    case Notice::NotANumber:
        // NotANumber carries the field it found unreadable; Field::None has no widget to focus.
        switch (outcome.field) {
        case loan::Field::NumberOfPayments:
            return txtNumberOfPayments;
        case loan::Field::InterestRate:
            return txtInterestRate;
        case loan::Field::Principal:
            return txtPrincipal;
        case loan::Field::PaymentAmount:
            return txtPaymentAmount;
        case loan::Field::Extra:
            return txtExtra;
        case loan::Field::None:
            return nullptr;
        }
        // Reached only for a Field value outside the listed enumerators.
        return nullptr;
    case Notice::TooFewPayments:
    case Notice::TooManyPayments:
    case Notice::AcceleratedNeedsWholeMonths:
        return txtNumberOfPayments;
    case Notice::ScheduleNeedsTerms:
        // When both fields are unset the first one tested wins, here Number of Payments.
        return unset(txtNumberOfPayments) ? txtNumberOfPayments : txtPrincipal;
    case Notice::PaymentsNeedPaymentAndPrincipal:
        // Payment Amount is tested first, so with both empty the focus goes there even though
        // Principal comes earlier in the tab order.
        return unset(txtPaymentAmount) ? txtPaymentAmount : txtPrincipal;
    case Notice::RateNeedsPrincipalAndPayment:
        return unset(txtPrincipal) ? txtPrincipal : txtPaymentAmount;
    case Notice::PaymentTooSmall:
    case Notice::PaymentDoesNotCoverInterest:
        return txtPaymentAmount;
    case Notice::RateChangeInvalid:
    // Rate-change and prepayment faults live in the settings dialogs, so the focus goes to the
    // button that opens them.
    case Notice::InterestOnlyNotFewer:
        return btnRateChanges;
    case Notice::PrepaymentInvalid:
        return btnPrepayments;
    // With nothing to print or export, the Schedule button is the way to build a schedule first.
    case Notice::NoScheduleToPrint:
    case Notice::NoScheduleToExport:
        return btnSchedule;
    // These notices blame no single field, so no focus target is returned.
    case Notice::None:
    case Notice::OutOfRange:
    case Notice::PrintFailed:
    case Notice::SaveFailed:
        break;
    }
    return nullptr;
}

void AmortizationWindow::btnNumberOfPayments_Click()
{
    // Each solve button passes the field it fills, which receives the focus when the command
    // succeeds.
    runCommand(&loan::solveNumberOfPayments, txtNumberOfPayments);
}

void AmortizationWindow::btnInterestRate_Click()
{
    runCommand(&loan::solveInterestRate, txtInterestRate);
}

void AmortizationWindow::btnPrincipal_Click()
{
    runCommand(&loan::solvePrincipal, txtPrincipal);
}

void AmortizationWindow::btnPaymentAmount_Click()
{
    runCommand(&loan::solvePaymentAmount, txtPaymentAmount);
}

void AmortizationWindow::btnBalloon_Click()
{
    // The Balloon field is read-only but still takes the focus, so its new figure can be selected
    // and read out.
    runCommand(&loan::solveBalloon, txtBalloon);
}

void AmortizationWindow::btnPrint_Click()
{
    showPrintOutcome(print::printSchedule(this, printedSchedule(), *picLogo->renderer()));
}

void AmortizationWindow::mnuPrintPreview_Click()
{
    showPrintOutcome(print::previewSchedule(this, printedSchedule(), *picLogo->renderer()));
}

print::PrintedSchedule AmortizationWindow::printedSchedule() const
{
    // The grid's current row is -1 when it has no current cell.
    return { latest_, overview::payoffLine(latest_), mfgSchedule->currentIndex().row() };
}

void AmortizationWindow::showPrintOutcome(print::PrintOutcome outcome)
{
    switch (outcome) {
    case print::PrintOutcome::NoSchedule:
        // Print outcomes map onto command notices so that they share showOutcome's notice and
        // focus handling; NoSchedule thus focuses the Schedule button.
        showOutcome(loan::fail(loan::Notice::NoScheduleToPrint));
        break;
    case print::PrintOutcome::Failed:
        showOutcome(loan::fail(loan::Notice::PrintFailed));
        break;
    case print::PrintOutcome::Printed:
        // Printing has always left the grid at its first row.
        mfgSchedule->scrollToTop();
        break;
    // A cancelled print dialog shows nothing and leaves the grid scrolled where it was.
    case print::PrintOutcome::Cancelled:
        break;
    }
}

void AmortizationWindow::btnClear_Click()
{
    QMessageBox question(QMessageBox::NoIcon, programTitle(),
        tr("Are you sure you want to clear all fields?"), QMessageBox::Yes | QMessageBox::No, this);
    // Yes is the default button, so Enter confirms the clear.
    question.setDefaultButton(QMessageBox::Yes);
    // Any answer but Yes, Escape included, keeps the loan untouched.
    if (question.exec() != QMessageBox::Yes)
        return;
    clearLoan();
}

// Clear's work, also New's and the first step of opening a loan.
void AmortizationWindow::clearLoan()
{
    // The casts give the braced list the single element type QLineEdit*, which the NumericField
    // pointers mixed with plain QLineEdit pointers would not deduce to.
    for (QLineEdit* field :
        { static_cast<QLineEdit*>(txtNumberOfPayments), static_cast<QLineEdit*>(txtInterestRate),
            static_cast<QLineEdit*>(txtPrincipal), static_cast<QLineEdit*>(txtPaymentAmount),
            txtBalloon, static_cast<QLineEdit*>(txtExtra), txtInterestSaved, txtPaymentsSaved })
        field->clear();
    clearSchedule();
    // Empty fields give Schedule nothing to object to, so it is enabled again and its status
    // message cleared.
    setScheduleEnabled(true);
    resetLoanSettings();
}

void AmortizationWindow::btnExit_Click()
{
    // mayDiscardLoan may ask to save; a cancel or a failed save keeps the program running.
    if (!mayDiscardLoan())
        return;
    // Ends the program at once: no question beyond the loan's, no other window
    // (the help viewer, say) gets a say.
    QCoreApplication::exit(0);
}

void AmortizationWindow::closeEvent(QCloseEvent* event)
{
    // The same rule as Exit: an ignored close event keeps the window open and the loan as it was.
    if (!mayDiscardLoan()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing this window ends the event loop with code 0 at once, rather than waiting for other
    // top-level windows to close.
    QCoreApplication::exit(0);
}
