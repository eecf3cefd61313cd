// The schedule half of the main window: the engine, the two grids and the
// Schedule command.

#include "amortization_window.h"

#include "edge/dates.h"
#include "edge/locale_text.h"
#include "models/schedule_model.h"
#include "models/summary_model.h"
#include "numeric_field.h"
#include "schedule/amortization_engine.h"
#include "schedule/schedule_command.h"
#include "screen/grid_setup.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

void AmortizationWindow::createEngine()
{
    engine_ = std::make_unique<schedule::AmortizationEngine>();
}

void AmortizationWindow::createGrids()
{
    scheduleModel_ = new schedule::ScheduleModel(this);
    summaryModel_ = new schedule::SummaryModel(this);
    setUpGrid(*mfgSchedule, *scheduleModel_, schedule::ScheduleColumns);
    setUpGrid(*mfgHeader, *summaryModel_, schedule::SummaryColumns);
}

void AmortizationWindow::clearSchedule()
{
    latest_.reset();
    scheduleModel_->clear();
    showLoanOverview();
    fitColumns(*mfgSchedule, schedule::ScheduleColumns);
}

void AmortizationWindow::btnSchedule_Click()
{
    loan::LoanFields fields = readFields();
    schedule::ScheduleResult result;
    const loan::Outcome outcome = schedule::runSchedule(
        fields, terms_, settings_, *engine_, edge::toYmd(dtpStartDate->date()), result);
    writeFields(fields);
    if (!outcome.ok()) {
        showOutcome(outcome);
        return;
    }

    // Let the fields repaint before the rows arrive, but run no click or key
    // in between: another command now would pull the schedule apart.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    dtpScheduleDate->setDate(edge::toQDate(result.dateAfterLastRow));
    txtInterestSaved->setText(edge::currencyText(result.summary.interestSaved));
    txtPaymentsSaved->setText(QString::number(result.summary.paymentsSaved));
    // The summary shows the count as the field does.
    result.summary.numberOfPayments = txtNumberOfPayments->text().toStdString();
    latest_ = schedule::makeLatestSchedule(std::move(result), terms_, fields);
    summaryModel_->setSchedule(latest_);
    showLoanOverview();
    scheduleModel_->setSchedule(latest_);
    fitColumns(*mfgSchedule, schedule::ScheduleColumns);
    fitColumns(*mfgHeader, schedule::SummaryColumns);
    // A new schedule opens at its first row, wherever the last one was scrolled to.
    mfgSchedule->scrollToTop();
}
