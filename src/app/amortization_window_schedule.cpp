// The schedule half of the main window: the engine, the two grids and the
// Schedule command.

#include "amortization_window.h"

#include "models/locale_format.h"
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

namespace {

std::chrono::year_month_day toYmd(QDate date)
{
    return std::chrono::year_month_day { std::chrono::year { date.year() },
        std::chrono::month { static_cast<unsigned>(date.month()) },
        std::chrono::day { static_cast<unsigned>(date.day()) } };
}

} // namespace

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
    scheduleModel_->clear();
    showLoanOverview(nullptr);
    fitColumns(*mfgSchedule, schedule::ScheduleColumns);
}

void AmortizationWindow::btnSchedule_Click()
{
    loan::LoanFields fields = readFields();
    schedule::ScheduleResult result;
    const loan::Outcome outcome = schedule::runSchedule(
        fields, terms_, settings_, *engine_, toYmd(dtpStartDate->date()), result);
    writeFields(fields);
    if (!outcome.ok()) {
        showOutcome(outcome);
        return;
    }

    // Let the fields repaint before the rows arrive, but run no click or key
    // in between: another command now would pull the schedule apart.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const auto& after = result.dateAfterLastRow;
    dtpScheduleDate->setDate(
        QDate(int(after.year()), unsigned(after.month()), unsigned(after.day())));
    txtInterestSaved->setText(schedule::currencyText(result.summary.interestSaved));
    txtPaymentsSaved->setText(QString::number(result.summary.paymentsSaved));
    // The summary shows the count as the field does.
    result.summary.numberOfPayments = txtNumberOfPayments->text().toStdString();
    summaryModel_->setSummary(result.summary);
    showLoanOverview(&result);
    scheduleModel_->setRows(std::move(result.rows));
    fitColumns(*mfgSchedule, schedule::ScheduleColumns);
    fitColumns(*mfgHeader, schedule::SummaryColumns);
    // A new schedule opens at its first row, wherever the last one was scrolled to.
    mfgSchedule->scrollToTop();
}
