/*
 * Owns one QChart whose five series share a year axis and a money axis, all built once in the
 * constructor. showLoan replaces the series' points and resets both axes, and clear hides every
 * series and sets placeholder ranges. Points are plotted as fractional years against currency
 * units (cents divided by 100). valueOf picks the balance or the cumulative interest by the
 * chart's figure, so the same code serves both charts. applyPalette only recolours and can run at
 * any time after construction.
 */
#include "loan_chart.h"

#include "edge/dates.h"
#include "edge/locale_text.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPalette>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

namespace overview {

namespace {

// A date as a year with its fraction: 1 July 2030 is about 2030.5.
double yearsOf(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    // Dividing by the real length of the year (365 or 366 days) keeps 1 January at the whole year.
    // For example, 1 July 2030 is 181 days in, so it gives 2030 + 181/365 ≈ 2030.496.
    const sys_days day { date };
    const sys_days yearStart { date.year() / January / 1d };
    const sys_days nextYear { (date.year() + years(1)) / January / 1d };
    return static_cast<int>(date.year())
        + double((day - yearStart).count()) / double((nextYear - yearStart).count());
}

// 1, 2 or 5 times a power of ten, so that about five steps span the range.
double niceStep(double span)
{
    // A zero or negative span, as from clear()'s empty range, gives a step of 1 rather than taking
    // the log of zero.
    if (span <= 0)
        return 1;
    // Example: a span of 123456 gives raw 24691.2 and power 10000; factors 1 and 2 fall short, so
    // the step is 50000.
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 5.0 })
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

// Maps each schedule point to (fractional year, value), keeping the schedule's order.
QList<QPointF> pointsOf(const std::vector<schedule::LoanPoint>& points,
    const std::function<double(const schedule::LoanPoint&)>& value)
{
    QList<QPointF> list;
    list.reserve(qsizetype(points.size()));
    for (const schedule::LoanPoint& point : points)
        list.append(QPointF(yearsOf(point.date), value(point)));
    return list;
}

} // namespace

LoanChart::LoanChart(Figure figure)
    : figure_(figure)
    , chart_(new QChart)
    , withExtra_(new QLineSeries)
    , withoutExtra_(new QLineSeries)
    , payoff_(new QScatterSeries)
    , payoffWithoutExtra_(new QScatterSeries)
    , rateSteps_(new QScatterSeries)
    , years_(new QValueAxis)
    , money_(new QCategoryAxis)
{
    // With no animation, each showLoan draws its final lines at once.
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    // In this order in the legend.
    for (QXYSeries* series : std::initializer_list<QXYSeries*> {
             withExtra_, withoutExtra_, payoff_, payoffWithoutExtra_, rateSteps_ })
        chart_->addSeries(series);
    for (QScatterSeries* marker : { payoff_, payoffWithoutExtra_ }) {
        marker->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        marker->setMarkerSize(9);
    }
    rateSteps_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    rateSteps_->setMarkerSize(11);

    years_->setTitleText(QCoreApplication::translate("overview", "Year"));
    years_->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks follow the anchor and interval that showLoan sets, rather than a fixed count.
    years_->setTickType(QValueAxis::TicksDynamic);
    money_->setTitleText(figure == Figure::Balance
            ? QCoreApplication::translate("overview", "Balance")
            : QCoreApplication::translate("overview", "Interest Paid"));
    // Labels sit on their tick values, not between category bounds, so this category axis reads
    // like a value axis whose labels setMoneyAxis formats.
    money_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(years_, Qt::AlignBottom);
    chart_->addAxis(money_, Qt::AlignLeft);
    // Series can attach to axes only once both are in the chart, so this runs after addSeries and
    // addAxis.
    for (QXYSeries* series : std::initializer_list<QXYSeries*> {
             withoutExtra_, withExtra_, payoffWithoutExtra_, payoff_, rateSteps_ }) {
        series->attachAxis(years_);
        series->attachAxis(money_);
    }
    // The chart stays empty and hidden until the first showLoan.
    clear();
}

std::int64_t LoanChart::valueOf(const schedule::LoanPoint& point) const
{
    return figure_ == Figure::Balance ? point.balance : point.totalInterest;
}

void LoanChart::clear()
{
    for (QXYSeries* series : std::initializer_list<QXYSeries*> {
             withoutExtra_, withExtra_, payoffWithoutExtra_, payoff_, rateSteps_ }) {
        series->clear();
        series->setVisible(false);
    }
    years_->setRange(0, 1);
    // With a zero range the step is 1 and top is pushed above bottom, so the empty axis runs from
    // 0 to 1.
    setMoneyAxis(0, 0);
}

void LoanChart::showLoan(const schedule::LoanOverview& loan)
{
    const auto value = [this](const schedule::LoanPoint& point) {
        // Cents become currency units for plotting.
        return static_cast<double>(valueOf(point)) / 100.0;
    };
    const bool hasWithout = !loan.withoutExtra.empty();
    const bool isBalance = figure_ == Figure::Balance;

    // The balance starts at the principal just before the first payment;
    // the interest paid starts at nothing.
    QList<QPointF> with = pointsOf(loan.withExtra, value);
    // The added point sits one month (1/12 year) before the first payment, at the principal; the
    // interest chart gets no such point.
    if (!loan.withExtra.empty() && isBalance) {
        const std::int64_t principal = loan.facts.totalPaid - loan.facts.totalInterest;
        with.prepend(QPointF(with.front().x() - 1.0 / 12, static_cast<double>(principal) / 100.0));
    }
    QList<QPointF> without = hasWithout ? pointsOf(loan.withoutExtra, value) : QList<QPointF>();
    // The without-extra balance line starts from that same point, so both lines leave from one
    // spot; isEmpty guards front().
    if (hasWithout && isBalance && !with.isEmpty())
        without.prepend(with.front());

    withExtra_->replace(with);
    // With no without-extra line, the legend names the single line by its figure instead.
    withExtra_->setName(hasWithout
            ? QCoreApplication::translate("overview", "With the extra")
            : (isBalance ? QCoreApplication::translate("overview", "Balance")
                         : QCoreApplication::translate("overview", "Interest paid")));
    withExtra_->setVisible(!with.isEmpty());
    withoutExtra_->replace(without);
    withoutExtra_->setName(QCoreApplication::translate("overview", "Without the extra"));
    withoutExtra_->setVisible(hasWithout);

    // Each marker is the last point of its schedule, labelled with its payoff date; an empty
    // schedule hides the series.
    const auto marker = [&](QScatterSeries* series, const std::vector<schedule::LoanPoint>& points,
                            const QString& label) {
        series->clear();
        series->setVisible(!points.empty());
        if (points.empty())
            return;
        series->append(QPointF(yearsOf(points.back().date), value(points.back())));
        series->setName(label.arg(edge::shortDateText(points.back().date)));
    };
    marker(payoff_, loan.withExtra, QCoreApplication::translate("overview", "Paid off %1"));
    marker(payoffWithoutExtra_,
        hasWithout ? loan.withoutExtra : std::vector<schedule::LoanPoint> {},
        QCoreApplication::translate("overview", "Without the extra, paid off %1"));

    // Each step stands on the balance line where the new rate takes over.
    rateSteps_->clear();
    // Rate steps appear only on the balance chart, plotted at the balance just before the step.
    const bool hasSteps = isBalance && !loan.rateSteps.empty();
    if (hasSteps)
        for (const schedule::RateStepPoint& step : loan.rateSteps)
            rateSteps_->append(
                QPointF(yearsOf(step.date), static_cast<double>(step.balanceBefore) / 100.0));
    rateSteps_->setName(QCoreApplication::translate("overview", "Rate changes"));
    rateSteps_->setVisible(hasSteps);

    // The x axis spans whole years, ticked at round years.
    double first = 0, last = 1;
    // low and high start at 0, so the money axis always includes zero.
    std::int64_t low = 0, high = 0;
    bool any = false;
    for (const QList<QPointF>* line : { &with, &without })
        for (const QPointF& p : *line) {
            first = any ? std::min(first, p.x()) : p.x();
            last = any ? std::max(last, p.x()) : p.x();
            any = true;
        }
    // The range comes from the schedule's own cents; the added principal point is not in these
    // lists, so it is folded in below.
    for (const auto* points : { &loan.withExtra, &loan.withoutExtra })
        for (const schedule::LoanPoint& p : *points) {
            low = std::min(low, valueOf(p));
            high = std::max(high, valueOf(p));
        }
    if (isBalance) {
        const std::int64_t principal = loan.facts.totalPaid - loan.facts.totalInterest;
        low = std::min(low, principal);
        high = std::max(high, principal);
    }
    const double firstYear = std::floor(first);
    // The axis is at least one year wide: points that all fall on 1 January 2030 give 2030 to
    // 2031.
    const double lastYear = std::max(std::ceil(last), firstYear + 1);
    const double span = lastYear - firstYear;
    // For example, a loan from mid-2024 to mid-2054 spans 2024 to 2055, which is 31 years, so
    // ticks fall every 5 years from 2024.
    const double yearStep = span <= 12 ? 1 : (span <= 40 ? 5 : 10);
    years_->setRange(firstYear, lastYear);
    years_->setTickAnchor(firstYear);
    years_->setTickInterval(yearStep);
    setMoneyAxis(low, high);
}

// Bottom and top round outward to whole steps. For example, 0 to 123456.78 gives a step of 50000
// and an axis from 0 to 150000, labelled at 0, 50000, 100000 and 150000.
void LoanChart::setMoneyAxis(std::int64_t lowCents, std::int64_t highCents)
{
    const double low = static_cast<double>(lowCents) / 100.0;
    const double high = static_cast<double>(highCents) / 100.0;
    const double step = niceStep(high - low);
    const double bottom = std::floor(low / step) * step;
    double top = std::ceil(high / step) * step;
    if (top <= bottom)
        top = bottom + step;

    // The old labels go first; append would otherwise add to the previous loan's categories.
    for (const QString& label : money_->categoriesLabels())
        money_->remove(label);
    // Whole currency units unless the steps are smaller than one.
    const int decimals = step < 1 ? 2 : 0;
    money_->setStartValue(bottom);
    // Half a step of slack keeps floating-point drift from dropping the top tick.
    for (double tick = bottom; tick <= top + step / 2; tick += step)
        money_->append(edge::currencyText(tick, decimals), tick);
    money_->setRange(bottom, top);
}

void LoanChart::applyPalette(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor accent = palette.color(QPalette::Highlight);
    QColor grid = palette.color(QPalette::Mid);
    QColor muted = text;
    // The without-extra line and its marker use the text colour at 65% opacity, so they sit behind
    // the solid accent line.
    muted.setAlphaF(0.65f);

    chart_->setBackgroundBrush(base);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->legend()->setLabelColor(text);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*> { years_, money_ }) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
    }

    QPen solid(accent, 2.5);
    withExtra_->setPen(solid);
    QPen dashed(muted, 2, Qt::DashLine);
    withoutExtra_->setPen(dashed);
    payoff_->setColor(accent);
    payoff_->setBorderColor(text);
    payoffWithoutExtra_->setColor(muted);
    payoffWithoutExtra_->setBorderColor(text);
    // Rate-step triangles are hollow: filled with the background colour and outlined in the text
    // colour.
    rateSteps_->setColor(base);
    rateSteps_->setBorderColor(text);
}

} // namespace overview
