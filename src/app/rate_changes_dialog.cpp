/*
 * Builds the Rate Changes dialog: a grid of rate steps, each a first payment and an annual rate,
 * kept sorted by first payment, and below it a field for the number of interest-only payments. The
 * constructor fills the rows from the loan settings. Add proposes a step a year after the last
 * one. SettingsDialog::accept calls read, which rebuilds the steps and the interest-only count and
 * hands them to `into` only when checkRateChanges passes.
 */
#include "rate_changes_dialog.h"

#include "field_text.h"

#include <QFormLayout>
#include <QLabel>
#include <QTableView>

namespace {

// Indexes into each row and into the model's columns, in the order of the columns given below.
enum Column { FromPayment, AnnualRate };

} // namespace

RateChangesDialog::RateChangesDialog(
    const loan::LoanSettings& settings, int numberOfPayments, PaymentDate date, QWidget* parent)
    : SettingsDialog(settings, numberOfPayments, parent)
{
    setObjectName(QStringLiteral("frmRateChanges"));
    setWindowTitle(tr("Rate Changes"));

    // The rate column edits with a Rate-kind field, so a cell shows the locale's decimal separator
    // and is stored in command form.
    auto* model = new SettingsGridModel(
        {
            { tr("From Payment"), SettingsGridColumn::Kind::PaymentNumber, {}, {} },
            { tr("Annual Rate"), SettingsGridColumn::Kind::Figure, {}, {}, FigureKind::Rate },
        },
        std::move(date), this);
    // From here on, the rows sort by their From Payment: setRows sorts the loaded rows, and every
    // edit of this column sorts them again.
    model->setOrderColumn(FromPayment);
    QList<QStringList> rows;
    for (const loan::RateChangeEntry& step : settings.rateChanges)
        rows.append({ QString::number(step.fromPayment), QString::fromStdString(step.rate) });
    model->setRows(rows);
    auto* grid = new SettingsGrid(
        model, { "mfgRateChanges", "btnAddRateChange", "btnRemoveRateChange" }, this);
    grid->view()->setAccessibleName(windowTitle());
    connect(grid, &SettingsGrid::addClicked, this, &RateChangesDialog::addStep);

    // A Count field; read passes its text through commandText and readPaymentNumber.
    txtInterestOnly = settingsFigureField(FigureKind::Count, this);
    txtInterestOnly->setObjectName(QStringLiteral("txtInterestOnly"));
    txtInterestOnly->setText(QString::number(settings.interestOnlyPayments));
    auto* label = new QLabel(tr("Interest-only payments:"), this);
    label->setObjectName(QStringLiteral("lblInterestOnly"));
    label->setBuddy(txtInterestOnly);
    txtInterestOnly->setAccessibleName(tr("Interest-only payments"));
    auto* fields = new QFormLayout;
    fields->addRow(label, txtInterestOnly);

    setContent(grid, fields);
    resize(440, 320);
}

// For example, if the last step starts at payment 25, the new step starts at 37 and copies that
// step's rate. An empty grid gives 13 with no rate. A last From that does not read as a number
// counts as 1, giving 13. The new row may sort into another place; addRow follows it there and
// opens its rate cell.
void RateChangesDialog::addStep()
{
    // A year after the last step, or after the first year.
    const QList<QStringList>& rows = grid()->model()->rows();
    int from = 13;
    QString rate;
    if (!rows.isEmpty()) {
        from = loan::readPaymentNumber(rows.back().value(FromPayment).toStdString()).value_or(1)
            + 12;
        rate = rows.back().value(AnnualRate);
    }
    grid()->addRow({ QString::number(from), rate }, AnnualRate);
}

// Rows are numbered from 1 for the notice. An unreadable interest-only count is reported as row 0,
// which names no grid row, so showRow leaves the grid as it is. `into` changes only when
// checkRateChanges passes.
loan::SettingsIssue RateChangesDialog::read(loan::LoanSettings& into) const
{
    using loan::SettingsColumn;
    using loan::SettingsProblem;
    std::vector<loan::RateChangeEntry> steps;
    const QList<QStringList>& rows = grid()->model()->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto from = loan::readPaymentNumber(rows[i].value(FromPayment).toStdString());
        if (!from)
            return { SettingsProblem::NotANumber, int(i) + 1, SettingsColumn::FromPayment };
        steps.push_back({ *from, rows[i].value(AnnualRate).toStdString() });
    }
    const auto interestOnly
        = loan::readPaymentNumber(commandText(txtInterestOnly->text(), FigureKind::Count));
    if (!interestOnly)
        return { SettingsProblem::NotANumber, 0, SettingsColumn::InterestOnly };
    const loan::SettingsIssue issue
        = loan::checkRateChanges(steps, *interestOnly, numberOfPayments());
    if (issue.ok()) {
        into.rateChanges = std::move(steps);
        into.interestOnlyPayments = *interestOnly;
    }
    return issue;
}
