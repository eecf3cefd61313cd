#pragma once

// frmAmortization, the program's one working window: its controls and one
// line slots. No business rule lives here; a click travels like this:
//
//   btnPrincipal (click) -> btnPrincipal_Click -> runCommand(solvePrincipal)
//     readFields: the widgets' texts -> commandText (app/field_text: the
//       locale's decimal separator becomes the commands' ".") and the
//       Schedule button -> loan::LoanFields
//     the command (src/loan/*_solver, src/schedule/schedule_command) reads the
//       fields in its own order (loan::FieldReader), tests the figures, computes
//       and writes its result into LoanFields; it returns a loan::Outcome
//     writeFields: LoanFields -> fieldText (back to the locale's separator)
//       -> the widgets, also after a failed test
//     showOutcome: Outcome -> noticeText (app/notice) -> ShowNotice (src/edge)
//
//   btnSchedule_Click -> schedule::runSchedule -> AmortizationEngine::Calculate
//     -> ScheduleResult -> makeLatestSchedule: one immutable LatestSchedule
//        (rows, summary, LoanOverview, the terms and fields), held as latest_
//     -> ScheduleModel / SummaryModel (src/models, formats from src/edge)
//        -> mfgSchedule / mfgHeader; fitColumns measures the rows the model
//        names as widest
//     -> showLoanOverview: payoffLine(latest_) -> lblPayoff; the overview
//        facts -> frmOverview (src/overview), when it is open
//
//   btnPrint_Click, mnuPrintPreview_Click -> print::printSchedule /
//     previewSchedule(latest_, payoffLine(latest_), picLogo)
//     -> PrintedGrids: grids of their own over ScheduleModel / SummaryModel
//        of latest_, its rows up to the payoff (never mfgSchedule/mfgHeader)
//     -> FlexGridPrint: SchedulePages lays the pages out (the payoff line
//        wrapped between its facts by edge::wrappedFacts, the closing line
//        after the payoff row), GridPainter draws the grids in twips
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
//     -> latest_'s rows: the selected ones for Copy, or all of them
//     -> src/export: the clipboard text and HTML, the CSV bytes, or the pages
//        printed as above from latest_ to a temporary file
//        beside the target
//     -> the clipboard, or edge::writeWholeFile (QSaveFile) to the path the
//        save dialog (edge::askForSavePath) gave -> ShowNotice with the
//        system's reason when saving failed
//
// The menus are built in createMenus from one table; the actions the window
// needs again are kept from it.

#include "document/loan_document.h"
#include "edge/file_dialogs.h"
#include "loan/loan_fields.h"
#include "loan/loan_rhythm.h"
#include "loan/loan_settings.h"
#include "loan/loan_terms.h"
#include "loan/notice.h"
#include "recent_loans.h"
#include "schedule/latest_schedule.h"

#include <QDate>
#include <QMainWindow>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

struct CommandLine;
class NumericField;
class QAction;
class SettingsDialog;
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
struct PrintedSchedule;
} // namespace print

namespace schedule {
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
    // The open dialog of Open, likewise.
    void setOpenDialog(OpenDialog dialog);

    // Loan files (amortization_window_document): the loan's terms and
    // settings into the window, scheduled when they can be, as the one way
    // a loan arrives from a file, the command line or the PDF export.
    void openLoan(const document::LoanDocument& loan);
    // Asks to save a modified loan first; false when the user cancelled or
    // the file could not be read (its notice shown).
    bool openLoanFile(const QString& path);
    // The loan the command line names, with its overrides, after the splash.
    void openCommandLineLoan(const CommandLine& line);
    // The latest schedule, as Print, Export and Save as PDF take it; null
    // before the first and after Clear.
    const schedule::SharedSchedule& latestSchedule() const { return latest_; }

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

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuOpenRecent_Click();
    void mnuClearRecent_Click();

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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
    void createStatusBar();
    void showLoanOverview();
    // The latest schedule's rows; none before the first and after Clear.
    const std::vector<schedule::ScheduleRow>& rows() const;
    void clearLoan();
    void createLoanSettings();
    void createDocuments();
    document::LoanDocument currentDocument() const;
    bool isModified() const;
    QString loanName() const; // the file's name, or "Untitled"
    void showDocumentState();
    void showRecentLoans();
    // False when the user cancelled, or saving failed or was cancelled.
    bool mayDiscardLoan();
    bool saveLoan();
    bool saveLoanAs();
    bool writeLoan(const QString& path);
    bool readLoanFile(const QString& path);
    void openRecentLoan(int index);
    void remember(const QString& path);
    void showLoanSettings();
    void resetLoanSettings();
    // Runs a settings dialog and takes what OK applied.
    void applySettings(SettingsDialog& dialog);
    // The date each payment falls on, as the dialogs show it.
    std::function<QDate(int payment)> paymentDateRule() const;

    loan::LoanFields readFields() const;
    void writeFields(const loan::LoanFields& fields);
    // Runs a solver; on success the focus goes to the field it solved for,
    // so that a screen reader reads the new figure out.
    void runCommand(Command command, QLineEdit* result);
    // The notice of a command that stopped; the focus then goes to the
    // field or button at fault, where there is one.
    void showOutcome(loan::Outcome outcome);
    QWidget* placeAtFault(loan::Outcome outcome) const;
    void setScheduleEnabled(bool enabled);

    // Results out of date (amortization_window_freshness): from a change to
    // a field, the start date or a setting after a Schedule until the next
    // schedule is shown or Clear takes it away.
    void watchForChanges();
    void markOutOfDate();
    bool scheduleOutOfDate() const;
    void showFreshness();
    void showPrintOutcome(print::PrintOutcome outcome);
    // What Print and Print Preview print: the latest schedule, its payoff
    // line and the grid's current row.
    print::PrintedSchedule printedSchedule() const;

    loan::LoanTerms terms_;
    std::unique_ptr<schedule::AmortizationEngine> engine_;
    schedule::ScheduleModel* scheduleModel_ = nullptr;
    schedule::SummaryModel* summaryModel_ = nullptr;
    // The latest schedule; null before the first and after Clear.
    schedule::SharedSchedule latest_;
    // The schedule the user has changed the loan under since it was built;
    // the results are out of date while it is still latest_.
    schedule::SharedSchedule outOfDate_;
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
    QAction* mnuSelectAll = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuPrint = nullptr;
    SaveDialog saveDialog_;
    OpenDialog openDialog_;
    QAction* mnuOpenRecent = nullptr;
    QAction* mnuClearRecent = nullptr;
    std::vector<QAction*> mnuRecent_;
    // The loan's file (empty: never saved) and the loan as last opened or
    // saved, which the window compares with what it shows.
    QString loanPath_;
    document::LoanDocument savedLoan_;
    LoanFileSettings fileSettings_;
    QLabel* lblPayoff = nullptr;

    // The loan's rhythm and its changes along the way, as the user set them.
    loan::LoanSettings settings_;
    QComboBox* cboFrequency = nullptr;
    QComboBox* cboCompounding = nullptr;
    QPushButton* btnRateChanges = nullptr;
    QPushButton* btnPrepayments = nullptr;
};
