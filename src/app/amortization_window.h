#pragma once

// frmAmortization, the program's one working window. No business rule lives
// here; a click travels like this:
//
//   btnPrincipal (click) -> btnPrincipal_Click -> runCommand(solvePrincipal)
//     readFields: the widgets' texts and the Schedule button -> loan::LoanFields
//     the command (src/loan/*_solver, src/schedule/schedule_command) reads the
//       fields in its own order (loan::FieldReader), tests the figures, computes
//       and writes its result into LoanFields; it returns a loan::Outcome
//     writeFields: LoanFields -> the widgets, also after a failed test
//     showOutcome: Outcome -> noticeText (app/notice) -> ShowNotice, a modal box
//
//   btnSchedule_Click -> schedule::runSchedule -> AmortizationEngine::Calculate
//     -> ScheduleResult (plain rows and the loan summary)
//     -> ScheduleModel / SummaryModel (src/models: locale currency, dates)
//     -> mfgSchedule / mfgHeader, set up by setUpGrid (src/screen)
//
//   btnPrint_Click -> print::printSchedule(mfgSchedule, mfgHeader, picLogo,
//                     lblPayoff's text)
//   mnuPrintPreview_Click -> print::previewSchedule (the same pages, on screen)
//     -> FlexGridPrint: SchedulePages lays the pages out, GridPainter draws the
//        same grids in twips page by page
//     -> PrintOutcome -> a notice when there is no schedule or printing failed
//
//   btnRateChanges_Click, btnPrepayments_Click (amortization_window_loan)
//     -> RateChangesDialog / PrepaymentsDialog on a copy of settings_, with
//        the payment count typed so far and the date rule of paymentDateRule
//     -> OK: loan::checkRateChanges / checkPrepayments (src/loan/settings_check)
//        -> a notice naming the row and the dialog stays open, or the copy
//        -> settings_ and the buttons' counts; cboFrequency and cboCompounding
//        write settings_ as they change
//
//   mnuCopy_Click, mnuExport_Click, mnuSavePdf_Click (amortization_window_export)
//     -> the selected rows of ScheduleModel, or all of them
//     -> src/export: the clipboard text and HTML, the CSV bytes, or the printed
//        pages through print::printSchedule to a temporary PDF file
//     -> the clipboard, or writeWholeFile (QSaveFile) to the path the save
//        dialog gave -> a notice with the system's reason when saving failed

#include "loan/loan_fields.h"
#include "loan/loan_rhythm.h"
#include "loan/loan_settings.h"
#include "loan/loan_terms.h"
#include "loan/notice.h"
#include "save_dialog.h"

#include <QDate>
#include <QMainWindow>

#include <functional>

#include <memory>
#include <optional>

class NumericField;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSvgWidget;
class QTableView;

namespace overview {
class OverviewWindow;
}

namespace print {
enum class PrintOutcome;
} // namespace print

namespace schedule {
struct LoanOverview;
struct ScheduleResult;
class AmortizationEngine;
class ScheduleModel;
class SummaryModel;
} // namespace schedule

class AmortizationWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AmortizationWindow(QWidget* parent = nullptr);
    ~AmortizationWindow() override;

    // The save dialog of Export and Save as PDF; the desktop's unless a test
    // answers in its place.
    void setSaveDialog(SaveDialog dialog);

public slots:
    void btnNumberOfPayments_Click();
    void btnInterestRate_Click();
    void btnPrincipal_Click();
    void btnPaymentAmount_Click();
    void btnBalloon_Click();
    void btnSchedule_Click();
    void btnClear_Click();
    void btnPrint_Click();
    void btnExit_Click();

    void mnuPrintPreview_Click();

    void mnuCopy_Click();
    void mnuSelectAll_Click();
    void mnuExport_Click();
    void mnuSavePdf_Click();

    void mnuContents_Click();
    void mnuIndex_Click();
    void mnuQuorvane_Click();
    void mnuAbout_Click();
    void mnuOverview_Click();

    // The loan's settings (amortization_window_loan): the Loan menu's items
    // share these with their buttons.
    void btnRateChanges_Click();
    void btnPrepayments_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = loan::Outcome (*)(loan::LoanFields&, loan::LoanTerms&, loan::Rhythm);

    void createControls();
    void createGrids();
    void createEngine();
    void clearSchedule();
    void createMenus();
    void setTabOrder();
    void createAccessibility();
    void setUpEditCommands();
    void updateCopyEnabled();
    void showSaveFailure(const std::optional<QString>& reason);
    void createViewMenu();
    void createStatusBar();
    void showLoanOverview(const schedule::ScheduleResult* result);
    void createLoanSettings();
    void showLoanSettings();
    void resetLoanSettings();
    // The date each payment falls on, as the dialogs show it.
    std::function<QDate(int payment)> paymentDateRule() const;

    loan::LoanFields readFields() const;
    void writeFields(const loan::LoanFields& fields);
    void runCommand(Command command);
    void showOutcome(loan::Outcome outcome);
    void showPrintOutcome(print::PrintOutcome outcome);

    loan::LoanTerms terms_;
    std::unique_ptr<schedule::AmortizationEngine> engine_;
    schedule::ScheduleModel* scheduleModel_ = nullptr;
    schedule::SummaryModel* summaryModel_ = nullptr;
    // The latest schedule at a glance; null before the first and after Clear.
    std::unique_ptr<schedule::LoanOverview> overview_;
    overview::OverviewWindow* frmOverview = nullptr;

    NumericField* txtNumberOfPayments = nullptr;
    NumericField* txtInterestRate = nullptr;
    NumericField* txtPrincipal = nullptr;
    NumericField* txtPaymentAmount = nullptr;
    NumericField* txtExtra = nullptr;
    QLineEdit* txtBalloon = nullptr;
    QLineEdit* txtInterestSaved = nullptr;
    QLineEdit* txtPaymentsSaved = nullptr;

    QPushButton* btnNumberOfPayments = nullptr;
    QPushButton* btnInterestRate = nullptr;
    QPushButton* btnPrincipal = nullptr;
    QPushButton* btnPaymentAmount = nullptr;
    QPushButton* btnBalloon = nullptr;
    QPushButton* btnSchedule = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExit = nullptr;

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpScheduleDate = nullptr;
    QTableView* mfgSchedule = nullptr;
    QTableView* mfgHeader = nullptr;
    QSvgWidget* picLogo = nullptr;
    QAction* mnuCopy = nullptr;
    SaveDialog saveDialog_;
    QLabel* lblPayoff = nullptr;

    // The loan's rhythm and its changes along the way, as the user set them.
    loan::LoanSettings settings_;
    QComboBox* cboFrequency = nullptr;
    QComboBox* cboCompounding = nullptr;
    QPushButton* btnRateChanges = nullptr;
    QPushButton* btnPrepayments = nullptr;
};
