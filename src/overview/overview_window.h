#pragma once

// frmOverview, the Loan Overview: a window beside the main window that shows
// the latest schedule at a glance. Tab "Balance" charts the balance, tab
// "Interest" the interest paid so far, both with and without the extra
// principal; tab "Yearly Totals" sums each calendar year and, for a loan
// whose rate steps, lists the balance left when each new rate begins. The main window
// hands it each new schedule, and nothing after Clear.

#include "edge/file_dialogs.h"
#include "schedule/loan_overview.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace overview {

class LoanChart;
class YearlyModel;

class OverviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit OverviewWindow(QWidget* parent = nullptr);
    ~OverviewWindow() override;

    // The loan to show; nullopt shows the request to create a schedule. A
    // hidden window builds its charts only when it is next shown.
    void showLoan(const std::optional<schedule::LoanOverview>& loan);

    // Dims the charts and the yearly totals while the main window's results
    // are out of date; they still show the schedule as it was built.
    void setOutOfDate(bool outOfDate);

    // The save dialog of Save Image; the desktop's unless a test answers in
    // its place. It adds the suffix of the image type the user picked.
    void setSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    // The chart shown in the current tab, or none on the Yearly Totals tab.
    QChartView* currentChart() const;

public slots:
    void btnSaveImage_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void fitTexts();
    void updateSaveButton();
    void copyYearly();
    void showRateSteps();

    std::optional<schedule::LoanOverview> loan_;
    bool stale_ = true;
    SaveDialog saveDialog_ = [](QWidget* parent, const FileRequest& request) {
        return askForSavePath(parent, request);
    };

    std::unique_ptr<LoanChart> balance_;
    std::unique_ptr<LoanChart> interest_;
    YearlyModel* yearlyModel_ = nullptr;

    QLabel* lblNoSchedule = nullptr;
    QTabWidget* tabOverview = nullptr;
    QChartView* chtBalance = nullptr;
    QChartView* chtInterest = nullptr;
    QTableView* mfgYearly = nullptr;
    QLabel* lblRateSteps = nullptr;
    QTableWidget* mfgRateSteps = nullptr;
    QPushButton* btnSaveImage = nullptr;
};

} // namespace overview
