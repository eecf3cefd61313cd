/*
 * Builds the Prepayment Plan dialog: a four-column grid of entries (kind, amount, first payment,
 * last payment) and, below it, a choice of what follows a prepayment. The constructor turns each
 * loan::PrepaymentEntry into a row of strings, storing the kind as its index into Kinds.
 * SettingsDialog::accept calls read, which turns the rows back into entries, tests them with
 * checkPrepayments, and stores them only if they pass. The To Payment cell of a once-only row is
 * unused: it is neither shown, edited nor read.
 */
#include "prepayments_dialog.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Indexes into each row's strings and into the model's columns; the order must match the columns
// given to SettingsGridModel in the constructor.
enum Column { Kind, Amount, FromPayment, ToPayment };

// The Kind column's choices, in this order.
constexpr loan::PrepaymentKind Kinds[] = { loan::PrepaymentKind::EveryPayment,
    loan::PrepaymentKind::EveryYear, loan::PrepaymentKind::Once };

// Gives a kind's place in Kinds, which is the value the Kind column stores. A kind missing from
// the table falls back to 0, Every payment.
int kindIndex(loan::PrepaymentKind kind)
{
    for (int i = 0; i < 3; ++i)
        if (Kinds[i] == kind)
            return i;
    return 0;
}

// The stored index is clamped to 0..2 before the lookup, so an empty or unreadable Kind cell
// (toInt gives 0) counts as Every payment, not Once.
bool isOnce(const QStringList& row)
{
    return Kinds[std::clamp(row.value(Kind).toInt(), 0, 2)] == loan::PrepaymentKind::Once;
}

} // namespace

PrepaymentsDialog::PrepaymentsDialog(
    const loan::LoanSettings& settings, int numberOfPayments, PaymentDate date, QWidget* parent)
    : SettingsDialog(settings, numberOfPayments, parent)
{
    setObjectName(QStringLiteral("frmPrepayments"));
    setWindowTitle(tr("Prepayment Plan"));

    // The Kind column's captions are in the same order as Kinds, so a stored index names the same
    // kind in both. An empty To Payment cell shows "to the end".
    auto* model = new SettingsGridModel(
        {
            { tr("Kind"), SettingsGridColumn::Kind::Choice,
                { tr("Every payment"), tr("Every year"), tr("Once") }, {} },
            { tr("Amount"), SettingsGridColumn::Kind::Figure, {}, {} },
            { tr("From Payment"), SettingsGridColumn::Kind::PaymentNumber, {}, {} },
            { tr("To Payment"), SettingsGridColumn::Kind::PaymentNumber, {}, tr("to the end") },
        },
        std::move(date), this);
    // A once-only payment has no end.
    model->setCellUsed(
        [](const QStringList& row, int column) { return column != ToPayment || !isOnce(row); });
    // A toPayment of 0 or less becomes an empty cell, which the grid shows as "to the end".
    QList<QStringList> rows;
    for (const loan::PrepaymentEntry& entry : settings.prepayments)
        rows.append({ QString::number(kindIndex(entry.kind)), QString::fromStdString(entry.amount),
            QString::number(entry.fromPayment),
            entry.toPayment > 0 ? QString::number(entry.toPayment) : QString() });
    model->setRows(rows);
    auto* grid = new SettingsGrid(
        model, { "mfgPrepayments", "btnAddPrepayment", "btnRemovePrepayment" }, this);
    grid->view()->setAccessibleName(windowTitle());
    connect(grid, &SettingsGrid::addClicked, this, &PrepaymentsDialog::addEntry);

    auto* fraAfter = new QGroupBox(tr("After a prepayment"), this);
    fraAfter->setObjectName(QStringLiteral("fraAfterPrepayment"));
    optShorten = new QRadioButton(tr("Keep the payment, pay off sooner"), fraAfter);
    optShorten->setObjectName(QStringLiteral("optShorten"));
    optLowerPayment = new QRadioButton(tr("Keep the term, lower the payment"), fraAfter);
    optLowerPayment->setObjectName(QStringLiteral("optLowerPayment"));
    (settings.afterPrepayment == loan::AfterPrepayment::LowerPayment ? optLowerPayment : optShorten)
        ->setChecked(true);
    auto* choices = new QVBoxLayout(fraAfter);
    choices->addWidget(optShorten);
    choices->addWidget(optLowerPayment);
    auto* below = new QVBoxLayout;
    below->addWidget(fraAfter);

    // Must follow the grid's creation: it records the grid that accept, grid() and read rely on.
    setContent(grid, below);
    resize(620, 380);
}

// For example, the new row is Every year, no amount yet, from payment 12, with no end. The grid
// then opens its Amount cell for typing.
void PrepaymentsDialog::addEntry()
{
    // Most plans are a yearly extra; the first one after the first year.
    grid()->addRow({ QString::number(kindIndex(loan::PrepaymentKind::EveryYear)), QString(),
                       QStringLiteral("12"), QString() },
        Amount);
}

// Rows are read in grid order and numbered from 1 for the notice. The first From or To payment
// that is not a number ends the read with that row and column, before checkPrepayments runs. The
// amount is passed on as text and is not tested here. Only when the whole plan passes do `into`'s
// prepayments and after-prepayment choice change; otherwise `into` is left as it was.
loan::SettingsIssue PrepaymentsDialog::read(loan::LoanSettings& into) const
{
    using loan::SettingsColumn;
    using loan::SettingsProblem;
    std::vector<loan::PrepaymentEntry> plan;
    const QList<QStringList>& rows = grid()->model()->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        const int number = int(i) + 1;
        const auto from = loan::readPaymentNumber(row.value(FromPayment).toStdString());
        if (!from)
            return { SettingsProblem::NotANumber, number, SettingsColumn::FromPayment };
        // A once-only row keeps 0 here, and its To cell is never read.
        std::optional<int> to = 0;
        if (!isOnce(row))
            to = loan::readPaymentNumber(row.value(ToPayment).toStdString());
        if (!to)
            return { SettingsProblem::NotANumber, number, SettingsColumn::ToPayment };
        plan.push_back({ Kinds[std::clamp(row.value(Kind).toInt(), 0, 2)],
            row.value(Amount).toStdString(), *from, *to });
    }
    // numberOfPayments() is 0 or less while the loan's length is not yet known.
    const loan::SettingsIssue issue = loan::checkPrepayments(plan, numberOfPayments());
    if (issue.ok()) {
        into.prepayments = std::move(plan);
        into.afterPrepayment = optLowerPayment->isChecked() ? loan::AfterPrepayment::LowerPayment
                                                            : loan::AfterPrepayment::Shorten;
    }
    return issue;
}
