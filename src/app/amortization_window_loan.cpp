// The loan's settings on the main window: how often it is paid and its
// interest compounded, the rate changes and the prepayment plan. They sit in
// their own frame to the right of the designed ones, and in the Loan menu;
// the dialogs edit a copy that OK hands back to settings_.

#include "amortization_window.h"

#include "field_text.h"
#include "prepayments_dialog.h"
#include "rate_changes_dialog.h"
#include "settings_dialog.h"

#include "edge/dates.h"
#include "loan/rules.h"
#include "schedule/schedule_command.h"
#include "screen/twips.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The frame stands where the client area grows, with the designed frames' gap.
constexpr int LoanFrameLeft = 11760;
constexpr int LoanFrameWidth = 3975;
constexpr int ClientRightMargin = 120;

QLabel* caption(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QComboBox* choices(
    QWidget* parent, const char* name, const QStringList& items, QLabel* label, QRect geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setGeometry(geometry);
    label->setBuddy(box);
    QString spoken = label->text();
    spoken.remove(QLatin1Char('&'));
    spoken.chop(spoken.endsWith(QLatin1Char(':')) ? 1 : 0);
    box->setAccessibleName(spoken);
    return box;
}

// The dialogs bound their payment numbers by the loan's length; until the
// field holds one they leave that test to the Schedule command.
int typedNumberOfPayments(const QString& text)
{
    const loan::WholeNumber number = loan::ReadWholeNumber(commandText(text, FigureKind::Count));
    return number.notice == loan::Notice::None ? number.value : 0;
}

} // namespace

void AmortizationWindow::createLoanSettings()
{
    QWidget* client = centralWidget();
    auto* fraLoan = new QGroupBox(client);
    fraLoan->setObjectName(QStringLiteral("fraLoan"));
    fraLoan->setGeometry(twipsRect(LoanFrameLeft, 120, LoanFrameWidth, 3495));

    QLabel* lblFrequency
        = caption(fraLoan, "lblFrequency", tr("Payments:"), twipsRect(240, 480, 1095, 255));
    cboFrequency = choices(fraLoan, "cboFrequency",
        { tr("Monthly"), tr("Semi-monthly"), tr("Biweekly"), tr("Weekly"),
            tr("Accelerated biweekly"), tr("Accelerated weekly") },
        lblFrequency, twipsRect(1320, 420, 2535, 345));
    QLabel* lblCompounding
        = caption(fraLoan, "lblCompounding", tr("Compounding:"), twipsRect(240, 1080, 1095, 255));
    cboCompounding = choices(fraLoan, "cboCompounding",
        { tr("With each payment"), tr("Monthly"), tr("Semi-annually"), tr("Annually") },
        lblCompounding, twipsRect(1320, 1020, 2535, 345));
    btnRateChanges = new QPushButton(fraLoan);
    btnRateChanges->setObjectName(QStringLiteral("btnRateChanges"));
    btnRateChanges->setGeometry(twipsRect(1320, 1560, 2055, 495));
    btnPrepayments = new QPushButton(fraLoan);
    btnPrepayments->setObjectName(QStringLiteral("btnPrepayments"));
    btnPrepayments->setGeometry(twipsRect(1320, 2160, 2055, 495));
    for (QPushButton* command : { btnRateChanges, btnPrepayments })
        command->setAutoDefault(true);

    // The schedule takes the width the frame adds below it.
    client->setMinimumSize(
        twipsToPixels(LoanFrameLeft + LoanFrameWidth + ClientRightMargin), client->height());

    connect(cboFrequency, &QComboBox::currentIndexChanged, this,
        [this](int index) { settings_.frequency = static_cast<loan::Frequency>(index); });
    connect(cboCompounding, &QComboBox::currentIndexChanged, this,
        [this](int index) { settings_.compounding = static_cast<loan::Compounding>(index); });
    connect(btnRateChanges, &QPushButton::clicked, this, &AmortizationWindow::btnRateChanges_Click);
    connect(btnPrepayments, &QPushButton::clicked, this, &AmortizationWindow::btnPrepayments_Click);

    showLoanSettings();
}

void AmortizationWindow::showLoanSettings()
{
    cboFrequency->setCurrentIndex(static_cast<int>(settings_.frequency));
    cboCompounding->setCurrentIndex(static_cast<int>(settings_.compounding));
    // Interest-only payments at the start count as one change.
    const auto changes = static_cast<int>(settings_.rateChanges.size())
        + (settings_.interestOnlyPayments > 0 ? 1 : 0);
    btnRateChanges->setText(
        changes > 0 ? tr("Rate Changes (%1)…").arg(changes) : tr("Rate Changes…"));
    const auto entries = static_cast<int>(settings_.prepayments.size());
    btnPrepayments->setText(
        entries > 0 ? tr("Prepayments (%1)…").arg(entries) : tr("Prepayments…"));
    showDocumentState();
}

void AmortizationWindow::resetLoanSettings()
{
    settings_ = {};
    showLoanSettings();
}

void AmortizationWindow::btnRateChanges_Click()
{
    RateChangesDialog dialog(
        settings_, typedNumberOfPayments(txtNumberOfPayments->text()), paymentDateRule(), this);
    applySettings(dialog);
}

void AmortizationWindow::btnPrepayments_Click()
{
    PrepaymentsDialog dialog(
        settings_, typedNumberOfPayments(txtNumberOfPayments->text()), paymentDateRule(), this);
    applySettings(dialog);
}

void AmortizationWindow::applySettings(SettingsDialog& dialog)
{
    // OK has checked the dialog's copy; Cancel leaves the loan as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings_ = dialog.settings();
    showLoanSettings();
    markOutOfDate();
}

PaymentDate AmortizationWindow::paymentDateRule() const
{
    // The schedule's own date rule for the loan's rhythm, so that a payment
    // number shows the date its row will carry.
    const std::chrono::year_month_day start = edge::toYmd(dtpStartDate->date());
    const loan::Frequency frequency = settings_.frequency;
    return [start, frequency](int payment) {
        return edge::toQDate(schedule::rowDate(start, frequency, payment - 1));
    };
}
