#include "schedule_pages.h"

#include "page_selection.h"

#include "edge/dates.h"
#include "edge/text_measure.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTableView>

#include <cmath>

namespace print {

SchedulePages::SchedulePages(const QTableView& schedule, const QTableView& summary, int titleRows,
    QSizeF sheet, const QMarginsF& margins, QDate printed, const QString& payoffLine,
    const QString& closingLine)
    : schedule_(schedule)
    , summary_(summary)
    , printed_(edge::shortDateText(printed))
    , closingLine_(closingLine)
    , footerFont_(schedule.font(), schedule)
{
    titleRows_ = qBound(0, titleRows, schedule_.rowCount());
    for (int row = 0; row < titleRows_; ++row)
        titleHeight_ += schedule_.rowHeight(row);

    shift_ = QPointF(qMax<qreal>(0, margins.left() - PageLayout::LeftBorder),
        qMax<qreal>(0, margins.top() - PageLayout::LogoTop));
    const qreal rightBorder = qMax<qreal>(PageLayout::RightBorder, margins.right());
    const int printableWidth
        = static_cast<int>(sheet.width() - PageLayout::LeftBorder - shift_.x() - rightBorder);
    scheduleScale_ = fitScale(schedule_.width(), printableWidth);
    // The logo too keeps clear of the right margin, shrunk as a whole.
    const QPointF logoTopLeft = QPointF(PageLayout::LogoLeft, PageLayout::LogoTop) + shift_;
    const double logoScale = fitScale(
        PageLayout::LogoWidth, static_cast<int>(sheet.width() - rightBorder - logoTopLeft.x()));
    logoRect_ = QRectF(
        logoTopLeft, QSizeF(PageLayout::LogoWidth * logoScale, PageLayout::LogoHeight * logoScale));
    summaryScale_ = fitScale(summary_.width(), printableWidth);

    // The summary sits the schedule's title height below its usual top; a
    // summary grown by wrapped titles, and the payoff line under it, push the
    // schedule down rather than overlap it.
    summaryTop_ = PageLayout::SummaryTop + shift_.y() + titleHeight_ * scheduleScale_;
    qreal summaryHeight = 0;
    for (int row = 0; row < summary_.rowCount(); ++row)
        summaryHeight += summary_.rowHeight(row);
    const qreal summaryBottom = summaryTop_ + summaryHeight * summaryScale_;
    payoffTop_ = summaryBottom + PageLayout::PayoffGap;
    const qreal tablesWidth
        = qMax(schedule_.width() * scheduleScale_, summary_.width() * summaryScale_);
    payoffLines_ = edge::wrappedFacts(payoffLine, footerFont_.widths(), tablesWidth);
    const qreal payoffRoom = payoffLines_.isEmpty()
        ? 0
        : payoffLines_.size() * footerFont_.metrics().lineSpacing() + 2 * PageLayout::PayoffGap;
    tableTop_ = qMax<qreal>(PageLayout::TopBorder + shift_.y(), summaryBottom + payoffRoom);

    // Rows are fitted at their printed height, rounded up so that a page
    // never takes more than it has room for.
    std::vector<int> heights = schedule_.rowHeights(titleRows_);
    for (int& height : heights)
        height = static_cast<int>(std::ceil(height * scheduleScale_));
    // The closing line goes with the last row, so the page that holds the
    // payoff row also has room for it.
    if (!heights.empty())
        heights.back() += qCeil(closingRoom());
    // The footer stands in the room below the last row; a wide bottom margin
    // takes more of that room.
    PageLimits limits;
    limits.topBorder = qCeil(tableTop_);
    limits.bottomReserve = qMax(PageLayout::BottomReserve,
        qCeil(margins.bottom() + PageLayout::FooterGap + footerFont_.metrics().height()));
    std::optional<std::vector<PageBand>> bands = fitPages(
        heights, qCeil(titleHeight_ * scheduleScale_), static_cast<int>(sheet.height()), limits);
    if (!bands)
        return;
    bands_ = std::move(*bands);
    if (bands_.empty())
        bands_.push_back({ 0, 0, 0 }); // a grid of titles only still gets its page
    valid_ = true;
}

int SchedulePages::pageOfModelRow(int modelRow) const
{
    if (modelRow < 0)
        return -1;
    return pageOfRow(bands_, schedule_.titleRowCount() + modelRow - titleRows_);
}

qreal SchedulePages::bandHeight(const PageBand& band) const
{
    qreal height = 0;
    for (int row = 0; row < band.rowCount; ++row)
        height += schedule_.rowHeight(titleRows_ + band.firstRow + row);
    return height * scheduleScale_;
}

qreal SchedulePages::closingRoom() const
{
    return closingLine_.isEmpty() ? 0 : PageLayout::FooterGap + footerFont_.metrics().height();
}

QRectF SchedulePages::scheduleRect(int page) const
{
    const PageBand& band = bands_.at(static_cast<std::size_t>(page));
    return QRectF(PageLayout::LeftBorder + shift_.x(), tableTop_,
        schedule_.width() * scheduleScale_, titleHeight_ * scheduleScale_ + bandHeight(band));
}

QString SchedulePages::pageNumberText(int page, int pageCount)
{
    const QLocale locale;
    return QObject::tr("Page %1 of %2").arg(locale.toString(page + 1), locale.toString(pageCount));
}

void SchedulePages::paint(QPainter& painter, int page, const QPixmap& logo) const
{
    const PageBand& band = bands_.at(static_cast<std::size_t>(page));

    painter.drawPixmap(logoRect_, logo, QRectF(logo.rect()));

    painter.save();
    painter.translate(PageLayout::LeftBorder + shift_.x(), summaryTop_);
    painter.scale(summaryScale_, summaryScale_);
    summary_.paintRows(painter, QPointF(0, 0), 0, summary_.rowCount());
    painter.restore();

    if (!payoffLines_.isEmpty()) {
        painter.save();
        painter.setFont(footerFont_.font());
        painter.setPen(Qt::black);
        const QFontMetricsF& metrics = footerFont_.metrics();
        for (int line = 0; line < payoffLines_.size(); ++line)
            painter.drawText(QPointF(PageLayout::LeftBorder + shift_.x(),
                                 payoffTop_ + metrics.ascent() + line * metrics.lineSpacing()),
                payoffLines_.at(line));
        painter.restore();
    }

    painter.save();
    painter.translate(PageLayout::LeftBorder + shift_.x(), tableTop_);
    painter.scale(scheduleScale_, scheduleScale_);
    if (titleRows_ > 0)
        schedule_.paintRows(painter, QPointF(0, 0), 0, titleRows_);
    if (band.rowCount > 0)
        schedule_.paintRows(
            painter, QPointF(0, titleHeight_), titleRows_ + band.firstRow, band.rowCount);
    painter.restore();

    // The footer: the page's number on the left, the date on the right,
    // under the last row, and on the last page under the closing line.
    const QRectF table = scheduleRect(page);
    qreal baseline = table.bottom() + PageLayout::FooterGap + footerFont_.metrics().ascent();
    painter.save();
    painter.setFont(footerFont_.font());
    painter.setPen(Qt::black);
    if (page == pageCount() - 1 && !closingLine_.isEmpty()) {
        painter.drawText(QPointF(table.left(), baseline), closingLine_);
        baseline += closingRoom();
    }
    painter.drawText(QPointF(table.left(), baseline), pageNumberText(page, pageCount()));
    painter.drawText(QPointF(table.right() - footerFont_.width(printed_), baseline), printed_);
    painter.restore();
}

} // namespace print
