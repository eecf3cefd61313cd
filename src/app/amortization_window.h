#pragma once

// frmAmortization, the program's one working window. It reads the loan
// figures from its fields, hands them to a command of the loan or schedule
// layer, writes back what the command left in the fields and shows the
// command's notice. No business rule lives here.

#include "loan/loan_fields.h"
#include "loan/loan_terms.h"
#include "loan/notice.h"
#include "save_dialog.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class NumericField;
class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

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

    // The modal notice every command uses: information icon, OK, the program's title.
    static void ShowNotice(QWidget* parent, const QString& text);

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

    void mnuCopy_Click();
    void mnuSelectAll_Click();
    void mnuExport_Click();
    void mnuSavePdf_Click();

    void mnuContents_Click();
    void mnuIndex_Click();
    void mnuQuorvane_Click();
    void mnuAbout_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Command = loan::Outcome (*)(loan::LoanFields&, loan::LoanTerms&);

    void createControls();
    void createGrids();
    void createEngine();
    void clearSchedule();
    void createMenus();
    void setTabOrder();
    void setUpEditCommands();
    void updateCopyEnabled();
    void showSaveFailure(const std::optional<QString>& reason);

    loan::LoanFields readFields() const;
    void writeFields(const loan::LoanFields& fields);
    void runCommand(Command command);
    void showOutcome(loan::Outcome outcome);

    loan::LoanTerms terms_;
    std::unique_ptr<schedule::AmortizationEngine> engine_;
    schedule::ScheduleModel* scheduleModel_ = nullptr;
    schedule::SummaryModel* summaryModel_ = nullptr;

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
    QLabel* picLogo = nullptr;
    QAction* mnuCopy = nullptr;
    SaveDialog saveDialog_;
};
