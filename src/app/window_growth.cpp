/*
 * Two helpers for the windows' size and place. growWithParent attaches a MarginKeeper, owned by
 * the child. It watches the parent's resizes and resizes the child so that the child keeps its
 * right and bottom margins. placeBeside works out a top-left point for a window next to an anchor
 * window, then clamps that point into the screen's available area.
 */
#include "window_growth.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace {

class MarginKeeper : public QObject {
public:
    // The margins are measured once, here, so the child must already sit at its designed place in
    // a parent; parentWidget() must not be null.
    explicit MarginKeeper(QWidget* child)
        : QObject(child)
        , child_(child)
        , designed_(child->size())
        , rightMargin_(child->parentWidget()->width() - child->x() - child->width())
        , bottomMargin_(child->parentWidget()->height() - child->y() - child->height())
    {
        // The filter watches the parent, because only the parent's resize changes the room; as the
        // child's QObject child, the filter goes when the child goes.
        child->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == child_->parentWidget()) {
            const QSize room = child_->parentWidget()->size();
            const QPoint origin = child_->pos();
            // Example: a child 400 wide at x 10 with a right margin of 20, in a parent that grows
            // to 600, becomes max(400, 600 - 20 - 10) = 570 wide.
            child_->resize(qMax(designed_.width(), room.width() - rightMargin_ - origin.x()),
                qMax(designed_.height(), room.height() - bottomMargin_ - origin.y()));
        }
        // Always false, so the parent still gets and handles its own resize.
        return false;
    }

private:
    QWidget* child_;
    QSize designed_;
    int rightMargin_;
    int bottomMargin_;
};

} // namespace

void growWithParent(QWidget* child)
{
    new MarginKeeper(child);
}

void placeBeside(QWidget* window, const QWidget* anchor)
{
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = anchor->frameGeometry();
    // The frame adds the title bar and borders the window manager draws.
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    const int gap = 8;
    const int roomEnd = room.x() + room.width();
    const int besideEnd = beside.x() + beside.width();

    QPoint topLeft;
    // The right side is tried first, then the left, then a place centred on the anchor; each
    // side's test counts the 8-pixel gap.
    if (besideEnd + gap + outer.width() <= roomEnd)
        topLeft = QPoint(besideEnd + gap, beside.y());
    else if (beside.x() - gap - outer.width() >= room.x())
        topLeft = QPoint(beside.x() - gap - outer.width(), beside.y());
    else
        topLeft = QPoint(beside.x() + (beside.width() - outer.width()) / 2,
            beside.y() + (beside.height() - outer.height()) / 2);

    // The inner qMax keeps the upper bound at least the lower one, so a window larger than the
    // screen sits at the screen's left or top edge.
    topLeft.setX(qBound(room.x(), topLeft.x(), qMax(room.x(), roomEnd - outer.width())));
    topLeft.setY(
        qBound(room.y(), topLeft.y(), qMax(room.y(), room.y() + room.height() - outer.height())));
    window->move(topLeft);
}
