#pragma once

// One chart of the loan's course over time: a solid line with the extra
// principal, a dashed one without it, and a marked point where each pays
// off; the balance chart marks where the rate steps as well. The x axis counts years of the payment
// dates, the y axis shows the locale's currency. Colours come from the palette, so the chart reads
// in light and dark themes alike.
//
// The chart is built once; a new schedule replaces the points of its series
// and the axes' ranges, which is far cheaper than building a new chart.

#include "schedule/loan_overview.h"

#include <QObject>

#include <cstdint>

class QCategoryAxis;
class QChart;
class QLineSeries;
class QPalette;
class QScatterSeries;
class QValueAxis;

namespace overview {

class LoanChart {
public:
    enum class Figure { Balance, TotalInterest };

    // The chart is handed to a QChartView, which takes ownership of it.
    explicit LoanChart(Figure figure);

    QChart* chart() const { return chart_; }

    void showLoan(const schedule::LoanOverview& loan);
    void clear();
    void applyPalette(const QPalette& palette);

    // For tests: the points shown, with and without the extra.
    const QLineSeries* withExtra() const { return withExtra_; }
    const QLineSeries* withoutExtra() const { return withoutExtra_; }
    const QScatterSeries* rateSteps() const { return rateSteps_; }

private:
    std::int64_t valueOf(const schedule::LoanPoint& point) const;
    void setMoneyAxis(std::int64_t lowCents, std::int64_t highCents);

    Figure figure_;
    QChart* chart_;
    QLineSeries* withExtra_;
    QLineSeries* withoutExtra_;
    QScatterSeries* payoff_;
    QScatterSeries* payoffWithoutExtra_;
    QScatterSeries* rateSteps_;
    QValueAxis* years_;
    QCategoryAxis* money_;
};

} // namespace overview
