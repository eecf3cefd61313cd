#include "overview_window.h"

#include "chart_image.h"
#include "loan_chart.h"
#include "table_text.h"
#include "yearly_model.h"

#include "edge/notice_box.h"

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
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

namespace {

constexpr QSize ChartMinimum(480, 320);
// Qt Charts keeps the legend this far inside the chart's margins on each side.
constexpr int LegendInset = 9;

QChartView* chartView(const char* name, LoanChart& chart)
{
    auto* view = new QChartView(chart.chart());
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(ChartMinimum);
    return view;
}

// The width a chart needs for its legend's labels whole on their one row:
// each entry its marker, a gap, its label and a gap to the next. Qt's legend
// shortens labels that do not fit rather than wrap them.
int legendWidth(const QChart& chart)
{
    const QLegend* legend = chart.legend();
    const QFontMetrics metrics(legend->font());
    int width = 0;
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
        const int need = std::max(titles->sectionSizeHint(c),
            static_cast<const QAbstractItemView&>(table).sizeHintForColumn(c));
        if (titles->sectionResizeMode(c) == QHeaderView::Stretch) {
            widestStretched = std::max(widestStretched, need);
            ++stretched;
        } else {
            fixed += need;
        }
    }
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
    resize(760, 520);

    lblNoSchedule = new QLabel(
        QCoreApplication::translate("overview", "Create a schedule to see its overview."), this);
    lblNoSchedule->setObjectName(QStringLiteral("lblNoSchedule"));
    lblNoSchedule->setAlignment(Qt::AlignCenter);

    chtBalance = chartView("chtBalance", *balance_);
    chtInterest = chartView("chtInterest", *interest_);

    yearlyModel_ = new YearlyModel(this);
    mfgYearly = new QTableView;
    mfgYearly->setObjectName(QStringLiteral("mfgYearly"));
    mfgYearly->setModel(yearlyModel_);
    mfgYearly->setAlternatingRowColors(true);
    mfgYearly->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mfgYearly->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mfgYearly->verticalHeader()->setVisible(false);
    mfgYearly->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mfgYearly->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* titles = mfgYearly->horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Stretch);
    titles->setSectionResizeMode(YearlyModel::Year, QHeaderView::ResizeToContents);
    titles->setSectionResizeMode(YearlyModel::Payments, QHeaderView::ResizeToContents);
    mfgYearly->setWordWrap(false);

    auto* copy = new QAction(QCoreApplication::translate("overview", "&Copy"), mfgYearly);
    copy->setObjectName(QStringLiteral("actCopyYearly"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    mfgYearly->addAction(copy);
    connect(copy, &QAction::triggered, this, &OverviewWindow::copyYearly);

    tabOverview = new QTabWidget;
    tabOverview->setObjectName(QStringLiteral("tabOverview"));
    tabOverview->addTab(chtBalance, QCoreApplication::translate("overview", "Balance"));
    tabOverview->addTab(chtInterest, QCoreApplication::translate("overview", "Interest"));
    tabOverview->addTab(mfgYearly, QCoreApplication::translate("overview", "Yearly Totals"));
    connect(tabOverview, &QTabWidget::currentChanged, this, &OverviewWindow::updateSaveButton);

    btnSaveImage = new QPushButton(QCoreApplication::translate("overview", "Save Image…"));
    btnSaveImage->setObjectName(QStringLiteral("btnSaveImage"));
    connect(btnSaveImage, &QPushButton::clicked, this, &OverviewWindow::btnSaveImage_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSaveImage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNoSchedule, 1);
    layout->addWidget(tabOverview, 1);
    layout->addLayout(buttons);

    balance_->applyPalette(palette());
    interest_->applyPalette(palette());
    rebuild();
}

OverviewWindow::~OverviewWindow() = default;

void OverviewWindow::showLoan(const std::optional<schedule::LoanOverview>& loan)
{
    loan_ = loan;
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
    stale_ = false;
    lblNoSchedule->setVisible(!loan_);
    tabOverview->setVisible(bool(loan_));
    if (loan_) {
        balance_->showLoan(*loan_);
        interest_->showLoan(*loan_);
        yearlyModel_->setYears(loan_->years, loan_->total);
    } else {
        balance_->clear();
        interest_->clear();
        yearlyModel_->setYears({}, {});
    }
    fitTexts();
    updateSaveButton();
}

void OverviewWindow::fitTexts()
{
    // A minimum width grows the window to it, so that it opens wide enough
    // (and the desktop keeps it on the screen).
    chtBalance->setMinimumWidth(std::max(ChartMinimum.width(), legendWidth(*balance_->chart())));
    chtInterest->setMinimumWidth(std::max(ChartMinimum.width(), legendWidth(*interest_->chart())));
    mfgYearly->setMinimumWidth(tableWidth(*mfgYearly));
}

QChartView* OverviewWindow::currentChart() const
{
    return qobject_cast<QChartView*>(tabOverview->currentWidget());
}

void OverviewWindow::updateSaveButton()
{
    btnSaveImage->setEnabled(loan_ && currentChart());
}

void OverviewWindow::btnSaveImage_Click()
{
    QChartView* chart = currentChart();
    if (!loan_ || !chart)
        return;
    const QString suggested
        = chart == chtBalance ? QStringLiteral("Balance.png") : QStringLiteral("Interest.png");
    const QString path = withImageSuffix(saveDialog_(this,
        { QCoreApplication::translate("overview", "Save Image"), suggested,
            QCoreApplication::translate("overview", "PNG Image (*.png);;SVG Image (*.svg)"), {} }));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> reason = saveWidgetImage(*chart, path))
        ShowNotice(this, QCoreApplication::translate("overview", "The image could not be saved."),
            *reason);
}

void OverviewWindow::copyYearly()
{
    QApplication::clipboard()->setText(tableText(
        *yearlyModel_, mfgYearly->selectionModel()->selectedIndexes(), YearlyModel::CopyRole));
}

} // namespace overview
