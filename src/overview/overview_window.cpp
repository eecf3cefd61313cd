/*
 * Builds the Loan Overview window. Two LoanChart objects are drawn by QChartViews, and a tab
 * widget holds them beside a page with the yearly grid and the rate-step table; a Save Image
 * button sits below. showLoan stores the overview and marks it stale. rebuild, which runs at once
 * when the window is visible or else on its next show, pushes the overview into both charts, the
 * yearly model, the accessible descriptions and the rate-step table. It then raises the minimum
 * widths to fit the texts and updates the save button. Palette changes recolour both charts.
 */
#include "overview_window.h"

#include "chart_image.h"
#include "chart_text.h"
#include "loan_chart.h"
#include "yearly_model.h"

#include "edge/close_keys.h"
#include "edge/dates.h"
#include "edge/dimmed.h"
#include "edge/locale_text.h"
#include "edge/notice_box.h"
#include "edge/table_clipboard.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

namespace {

// This is the floor for each chart view; fitTexts may raise the width but never takes it below
// this.
constexpr QSize ChartMinimum(480, 320);
// Qt Charts keeps the legend this far inside the chart's margins on each side.
constexpr int LegendInset = 9;

QChartView* chartView(const char* name, LoanChart& chart)
{
    // The view takes the LoanChart's QChart, while the LoanChart object itself stays in the
    // window's unique_ptr.
    auto* view = new QChartView(chart.chart());
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(ChartMinimum);
    return view;
}

// A screen reader meets the overview as a window of its own, as it meets
// the main window; a plain widget would pass for a pane of another window.
QAccessibleInterface* overviewAccessible(const QString& className, QObject* object)
{
    // Every other class name gets nullptr, so Qt's default interfaces still serve all other
    // widgets.
    if (className != QLatin1String(OverviewWindow::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Window);
}

// The width a chart needs for its legend's labels whole on their one row:
// each entry its marker, a gap, its label and a gap to the next. Qt's legend
// shortens labels that do not fit rather than wrap them.
int legendWidth(const QChart& chart)
{
    const QLegend* legend = chart.legend();
    const QFontMetrics metrics(legend->font());
    int width = 0;
    // Each visible entry counts twice the font height (its marker and gaps) plus its label's
    // width. For example, labels of 100 and 140 pixels in a 15-pixel font give 60 + 240 = 300; the
    // chart's side margins and twice the inset are then added.
    for (QLegendMarker* entry : legend->markers())
        if (entry->isVisible())
            width += 2 * metrics.height() + metrics.horizontalAdvance(entry->label());
    return width + chart.margins().left() + chart.margins().right() + 2 * LegendInset;
}

// The width a grid needs to show each column's title and cells whole when
// its stretched columns share the room equally.
int tableWidth(const QTableView& table)
{
    const QHeaderView* titles = table.horizontalHeader();
    int fixed = 0;
    int widestStretched = 0;
    int stretched = 0;
    for (int c = 0; c < titles->count(); ++c) {
        // A column needs the larger of its title and its widest cell. Through the
        // QAbstractItemView base, sizeHintForColumn is public and still dispatches to the table's
        // override.
        const int need = std::max(titles->sectionSizeHint(c),
            static_cast<const QAbstractItemView&>(table).sizeHintForColumn(c));
        if (titles->sectionResizeMode(c) == QHeaderView::Stretch) {
            widestStretched = std::max(widestStretched, need);
            ++stretched;
        } else {
            fixed += need;
        }
    }
    // Stretched columns share the room equally, so each is given the widest stretched need. For
    // example, fixed columns of 60 and 80 plus four stretched ones needing at most 110 give 140 +
    // 440, and then the frame on both sides and room for a vertical scroll bar are added.
    return fixed + stretched * widestStretched + 2 * table.frameWidth()
        + table.verticalScrollBar()->sizeHint().width();
}

} // namespace

OverviewWindow::OverviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , balance_(std::make_unique<LoanChart>(LoanChart::Figure::Balance))
    , interest_(std::make_unique<LoanChart>(LoanChart::Figure::TotalInterest))
{
    setObjectName(QStringLiteral("frmOverview"));
    setWindowTitle(QCoreApplication::translate("overview", "Loan Overview"));
    // A screen reader announces the window by its title and as a window.
    setAccessibleName(windowTitle());
    // The static's initialiser makes installFactory run once per process, however many windows are
    // built.
    static const bool spokenAsWindow = (QAccessible::installFactory(overviewAccessible), true);
    Q_UNUSED(spokenAsWindow);
    addCloseKeys(*this);
    // This is only the starting size; fitTexts and showEvent may widen or move the window.
    resize(760, 520);

    lblNoSchedule = new QLabel(
        QCoreApplication::translate("overview", "Create a schedule to see its overview."), this);
    lblNoSchedule->setObjectName(QStringLiteral("lblNoSchedule"));
    lblNoSchedule->setAlignment(Qt::AlignCenter);

    chtBalance = chartView("chtBalance", *balance_);
    chtInterest = chartView("chtInterest", *interest_);
    chtBalance->setAccessibleName(QCoreApplication::translate("overview", "Balance chart"));
    chtInterest->setAccessibleName(QCoreApplication::translate("overview", "Interest chart"));

    yearlyModel_ = new YearlyModel(this);
    mfgYearly = new QTableView;
    mfgYearly->setObjectName(QStringLiteral("mfgYearly"));
    mfgYearly->setAccessibleName(QCoreApplication::translate("overview", "Yearly Totals"));
    mfgYearly->setModel(yearlyModel_);
    mfgYearly->setAlternatingRowColors(true);
    mfgYearly->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgYearly->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mfgYearly->verticalHeader()->setVisible(false);
    mfgYearly->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mfgYearly->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* titles = mfgYearly->horizontalHeader();
    // All columns stretch except Year and Payments, which fit their contents; tableWidth reads
    // these modes when it sizes the grid.
    titles->setSectionResizeMode(QHeaderView::Stretch);
    titles->setSectionResizeMode(YearlyModel::Year, QHeaderView::ResizeToContents);
    titles->setSectionResizeMode(YearlyModel::Payments, QHeaderView::ResizeToContents);
    mfgYearly->setWordWrap(false);

    auto* copy = new QAction(QCoreApplication::translate("overview", "&Copy"), mfgYearly);
    copy->setObjectName(QStringLiteral("actCopyYearly"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies only while the yearly grid has focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    mfgYearly->addAction(copy);
    connect(copy, &QAction::triggered, this, &OverviewWindow::copyYearly);

    lblRateSteps
        = new QLabel(QCoreApplication::translate("overview", "Balance when the rate changes"));
    lblRateSteps->setObjectName(QStringLiteral("lblRateSteps"));
    // showRateSteps fills the rows at each rebuild.
    mfgRateSteps = new QTableWidget(0, 4);
    mfgRateSteps->setObjectName(QStringLiteral("mfgRateSteps"));
    mfgRateSteps->setHorizontalHeaderLabels({ QCoreApplication::translate("overview", "Payment"),
        QCoreApplication::translate("overview", "Date"),
        QCoreApplication::translate("overview", "New Rate"),
        QCoreApplication::translate("overview", "Balance Before") });
    mfgRateSteps->setAccessibleName(lblRateSteps->text());
    mfgRateSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgRateSteps->verticalHeader()->setVisible(false);
    mfgRateSteps->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mfgRateSteps->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    mfgRateSteps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mfgRateSteps->setWordWrap(false);
    lblRateSteps->setBuddy(mfgRateSteps);

    auto* yearlyPage = new QWidget;
    yearlyPage->setObjectName(QStringLiteral("pgYearly"));
    auto* yearlyLayout = new QVBoxLayout(yearlyPage);
    yearlyLayout->setContentsMargins(0, 0, 0, 0);
    yearlyLayout->addWidget(mfgYearly, 3);
    yearlyLayout->addWidget(lblRateSteps);
    yearlyLayout->addWidget(mfgRateSteps, 1);

    tabOverview = new QTabWidget;
    tabOverview->setObjectName(QStringLiteral("tabOverview"));
    tabOverview->addTab(chtBalance, QCoreApplication::translate("overview", "Balance"));
    tabOverview->addTab(chtInterest, QCoreApplication::translate("overview", "Interest"));
    tabOverview->addTab(yearlyPage, QCoreApplication::translate("overview", "Yearly Totals"));
    // The save button is enabled only on a chart tab, so it has to follow tab changes.
    connect(tabOverview, &QTabWidget::currentChanged, this, &OverviewWindow::updateSaveButton);

    btnSaveImage = new QPushButton(QCoreApplication::translate("overview", "Save Image…"));
    btnSaveImage->setObjectName(QStringLiteral("btnSaveImage"));
    connect(btnSaveImage, &QPushButton::clicked, this, &OverviewWindow::btnSaveImage_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSaveImage);
    auto* layout = new QVBoxLayout(this);
    // The prompt and the tabs take the same slot; rebuild shows exactly one of them.
    layout->addWidget(lblNoSchedule, 1);
    layout->addWidget(tabOverview, 1);
    layout->addLayout(buttons);

    // The charts get their colours before the first rebuild; later changes arrive through
    // changeEvent.
    balance_->applyPalette(palette());
    interest_->applyPalette(palette());
    // With no loan yet, this shows the prompt and clears stale_.
    rebuild();
}

OverviewWindow::~OverviewWindow() = default;

void OverviewWindow::showLoan(const std::optional<schedule::LoanOverview>& loan)
{
    loan_ = loan;
    // A hidden window only stores the loan, and showEvent builds it on the next show, so updates
    // made while hidden skip the chart work.
    stale_ = true;
    if (isVisible())
        rebuild();
}

void OverviewWindow::showEvent(QShowEvent* event)
{
    if (stale_)
        rebuild();
    // Grown to fit its texts, the window may now reach past the edge of the
    // screen it was placed on; it moves back within it.
    layout()->activate();
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = frameGeometry();
        QPoint topLeft = pos();
        // The window shifts left by however far its right edge passes the screen's free area, but
        // never past that area's left edge. For example, a frame ending at x 2100 on a screen
        // ending at 1919 moves 181 pixels left.
        topLeft.rx() -= std::max(0, frame.right() - room.right());
        topLeft.setX(std::max(topLeft.x(), room.left()));
        if (topLeft != pos())
            move(topLeft);
    }
    QWidget::showEvent(event);
}

void OverviewWindow::changeEvent(QEvent* event)
{
    // A theme switch arrives as a change of the application's palette.
    if (event->type() == QEvent::PaletteChange
        || event->type() == QEvent::ApplicationPaletteChange) {
        balance_->applyPalette(palette());
        interest_->applyPalette(palette());
    }
    QWidget::changeEvent(event);
}

void OverviewWindow::rebuild()
{
    // stale_ is cleared first, so a later show does not rebuild again unless showLoan marks it.
    stale_ = false;
    lblNoSchedule->setVisible(!loan_);
    tabOverview->setVisible(bool(loan_));
    if (loan_) {
        balance_->showLoan(*loan_);
        interest_->showLoan(*loan_);
        yearlyModel_->setYears(loan_->years, loan_->total);
        // The charts in words, for those who cannot see them.
        chtBalance->setAccessibleDescription(chartText(LoanChart::Figure::Balance, *loan_));
        chtInterest->setAccessibleDescription(chartText(LoanChart::Figure::TotalInterest, *loan_));
    } else {
        chtBalance->setAccessibleDescription({});
        chtInterest->setAccessibleDescription({});
        balance_->clear();
        interest_->clear();
        yearlyModel_->setYears({}, {});
    }
    // These run in both branches; fitTexts measures the legends and the grid just filled, so it
    // must come after showLoan and setYears.
    showRateSteps();
    fitTexts();
    updateSaveButton();
}

void OverviewWindow::showRateSteps()
{
    const std::vector<schedule::RateStepPoint> none;
    // With no loan, steps refers to a local empty vector, so setRowCount(0) empties the table by
    // the same path.
    const std::vector<schedule::RateStepPoint>& steps = loan_ ? loan_->rateSteps : none;
    mfgRateSteps->setRowCount(static_cast<int>(steps.size()));
    const auto put = [this](int row, int column, const QString& text, Qt::Alignment align) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignVCenter | align);
        // Each cell gets a new item at every rebuild, and setItem hands it to the table.
        mfgRateSteps->setItem(row, column, item);
    };
    for (int row = 0; row < static_cast<int>(steps.size()); ++row) {
        const schedule::RateStepPoint& step = steps[static_cast<std::size_t>(row)];
        put(row, 0, QString::number(step.fromPayment), Qt::AlignHCenter);
        put(row, 1, edge::shortDateText(step.date), Qt::AlignHCenter);
        put(row, 2, edge::percentText(step.ratePercent / 100), Qt::AlignRight);
        put(row, 3, edge::moneyText(step.balanceBefore), Qt::AlignRight);
    }
    // The label and the table hide for a loan with no rate steps.
    lblRateSteps->setVisible(!steps.empty());
    mfgRateSteps->setVisible(!steps.empty());
}

void OverviewWindow::setOutOfDate(bool outOfDate)
{
    setDimmed(*chtBalance, outOfDate);
    setDimmed(*chtInterest, outOfDate);
    // Only the grids' viewports are dimmed, leaving their headers and scroll bars as they are.
    setDimmed(*mfgYearly->viewport(), outOfDate);
    setDimmed(*mfgRateSteps->viewport(), outOfDate);
}

void OverviewWindow::fitTexts()
{
    // A minimum width grows the window to it, so that it opens wide enough
    // (and the desktop keeps it on the screen).
    chtBalance->setMinimumWidth(std::max(ChartMinimum.width(), legendWidth(*balance_->chart())));
    chtInterest->setMinimumWidth(std::max(ChartMinimum.width(), legendWidth(*interest_->chart())));
    // The yearly grid's minimum fits every column whole, measured after setYears has filled it.
    mfgYearly->setMinimumWidth(tableWidth(*mfgYearly));
}

QChartView* OverviewWindow::currentChart() const
{
    // qobject_cast gives null on the Yearly Totals page, which is a plain QWidget.
    return qobject_cast<QChartView*>(tabOverview->currentWidget());
}

void OverviewWindow::updateSaveButton()
{
    btnSaveImage->setEnabled(loan_ && currentChart());
}

void OverviewWindow::btnSaveImage_Click()
{
    QChartView* chart = currentChart();
    // This returns silently without a loan or on the Yearly Totals tab, even if the slot is called
    // directly.
    if (!loan_ || !chart)
        return;
    const QString suggested
        = chart == chtBalance ? QStringLiteral("Balance.png") : QStringLiteral("Interest.png");
    const QString path = withImageSuffix(saveDialog_(this,
        { QCoreApplication::translate("overview", "Save Image"), suggested,
            QCoreApplication::translate("overview", "PNG Image (*.png);;SVG Image (*.svg)"), {} }));
    if (path.isEmpty())
        return;
    // saveWidgetImage returns a reason only on failure, and that reason goes into a notice;
    // success is silent.
    if (const std::optional<QString> reason = saveWidgetImage(*chart, path))
        ShowNotice(this, QCoreApplication::translate("overview", "The image could not be saved."),
            *reason);
}

void OverviewWindow::copyYearly()
{
    // Copies the rows that edge::rowsToCopy picks from the selection, in both plain-text and HTML
    // form.
    const edge::ClipboardText text
        = edge::tableClipboard(*yearlyModel_, edge::rowsToCopy(*mfgYearly->selectionModel()));
    auto* mime = new QMimeData;
    mime->setText(text.plain);
    mime->setHtml(text.html);
    // The clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(mime);
}

} // namespace overview
