/*
 * Converts between recording times and strip pixels, and turns presses, drags and steps into new
 * view ranges. The marker's scale spreads the whole recording over the strip, while the thumb's
 * position uses only the travel its own width leaves. Mouse handlers don't move the thumb
 * themselves: they call setViewTime on the manager, and its changeViewRange signal leads to
 * PlaceThumb. Until rectChange has brought a width, PixelsPerSecond is 0 and thumb and marker stay
 * where they are.
 */
#include "ScrollGraphicsScene.h"

#include "Flag.h"
#include "JOVPlayBackCtrlManager.h"
#include "JvFramelessHelper.h"
#include "QGlobalConfig.h"
#include "Scroll.h"
#include "SvContainer.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>

namespace {

constexpr double kMinThumbWidth = 10;
constexpr double kItemHeight = 18;

// t - from as a signed difference of seconds.
double Since(quint64 t, quint64 from)
{
    // The unsigned difference wraps and the cast turns it negative: t 90 and from 100 give -10,
    // not a huge number.
    return double(qint64(t - from));
}

} // namespace

const QColor ScrollGraphicsScene::bgColor(6, 15, 22);

ScrollGraphicsScene::ScrollGraphicsScene(JOVPlayBackCtrlManager* manager)
    : m_pScroll(new Scroll)
    , m_pFlag(new Flag)
    , m_pManager(manager)
{
    setBackgroundBrush(bgColor);
    // addItem hands the item to the scene, which deletes it.
    addItem(m_pScroll);
    addItem(m_pFlag);
    connect(manager, &JOVPlayBackCtrlManager::changeViewRange, this, &ScrollGraphicsScene::updateTimeRange);
    connect(manager, &JOVPlayBackCtrlManager::changePlayTime, this, &ScrollGraphicsScene::setPlayFlag);
}

// ---- Mapping ---------------------------------------------------------------------------

quint64 ScrollGraphicsScene::ViewWidth() const
{
    return m_pManager->viewEndTime() - m_pManager->viewStartTime();
}

double ScrollGraphicsScene::PixelsPerSecond() const
{
    const quint64 r0 = m_pManager->recStartSeconds();
    const quint64 r1 = m_pManager->recEndSeconds();
    // Testing the order of the ends first keeps the unsigned subtraction below from wrapping.
    if (m_rect.width() <= 0 || r1 <= r0)
        return 0;
    return m_rect.width() / double(r1 - r0);
}

bool ScrollGraphicsScene::CanScroll() const
{
    const quint64 span = m_pManager->recEndSeconds() - m_pManager->recStartSeconds();
    // PixelsPerSecond is positive only if the recording ends after it starts, so a wrapped span
    // never gets through.
    return PixelsPerSecond() > 0 && span > ViewWidth() && scrollMaxPos() > 0;
}

double ScrollGraphicsScene::scrollMaxPos() const
{
    return m_rect.width() - m_pScroll->boundingRect().width();
}

// Gives the view start for a thumb's left edge. With a strip of 1000, a thumb of 100, a recording
// of 10000 seconds and a view of 1000, 900 pixels of travel cover 9000 seconds, so x 450 gives
// start + 4500. Positions outside the travel are clamped to its ends.
quint64 ScrollGraphicsScene::posToScrollTime(const double& x) const
{
    const quint64 start = m_pManager->recStartSeconds();
    if (!CanScroll() || x <= 0)
        return start;
    const quint64 view = ViewWidth();
    if (x >= scrollMaxPos())
        return m_pManager->recEndSeconds() - view;
    const double span = double(m_pManager->recEndSeconds() - start);
    return start + quint64(x / (scrollMaxPos() / (span - double(view))));
}

// The inverse of posToScrollTime: in its example, start + 4500 gives 450. It does not clamp, so
// the time should be a valid view start.
double ScrollGraphicsScene::timeToScrollPos(const quint64& t) const
{
    if (!CanScroll())
        return 0;
    const double span = double(m_pManager->recEndSeconds() - m_pManager->recStartSeconds());
    return Since(t, m_pManager->recStartSeconds()) * (scrollMaxPos() / (span - double(ViewWidth())));
}

quint64 ScrollGraphicsScene::posToTime(const double& x) const
{
    const double k = PixelsPerSecond();
    // Uses the marker's scale. A negative x counts as 0, as a negative double can't be converted
    // to an unsigned time.
    return k > 0 ? m_pManager->recStartSeconds() + quint64(std::max(x, 0.0) / k) : m_pManager->recStartSeconds();
}

double ScrollGraphicsScene::timeToPos(const quint64& t) const
{
    return Since(t, m_pManager->recStartSeconds()) * PixelsPerSecond();
}

quint64 ScrollGraphicsScene::fromStartTime(const quint64& t) const
{
    return t - m_pManager->recStartSeconds();
}

QRectF ScrollGraphicsScene::calculateScrollRect() const
{
    const quint64 r0 = m_pManager->recStartSeconds();
    const double k = PixelsPerSecond();
    const double width = Since(m_pManager->viewEndTime(), r0) * k - Since(m_pManager->viewStartTime(), r0) * k;
    // On a strip of 864 pixels for 86400 seconds, a view of 600 seconds would be 6 pixels wide and
    // is widened to 10.
    return QRectF(0, 0, std::max(width, kMinThumbWidth), kItemHeight);
}

// ---- Following the manager ---------------------------------------------------------------

void ScrollGraphicsScene::PlaceThumb()
{
    if (PixelsPerSecond() <= 0)
        return;
    // The rectangle has to be set before the position, because timeToScrollPos works out the
    // travel from the thumb's current width.
    m_pScroll->setRect(calculateScrollRect());
    m_pScroll->setPos(timeToScrollPos(m_pManager->viewStartTime()), 0);
}

void ScrollGraphicsScene::rectChange(const QRectF& rect)
{
    m_rect = rect;
    PlaceThumb();
    // A resize changes no play time, so the marker has to be placed again here.
    setPlayFlag(m_pManager->playTime());
}

void ScrollGraphicsScene::updateTimeRange(const quint64&, const quint64&)
{
    PlaceThumb();
}

void ScrollGraphicsScene::setPlayFlag(const quint64& val)
{
    if (PixelsPerSecond() <= 0)
        return;
    m_pFlag->setPos(int(timeToPos(val)), 0);
    update();
}

// ---- Pointer input -------------------------------------------------------------------------

bool ScrollGraphicsScene::RubberBandShown() const
{
    QGlobalConfig* config = m_pManager->globalConfig();
    SvContainer* container = config ? config->GetSvContainer() : nullptr;
    JvFramelessHelper* helper = container ? container->GetFramelessHelper() : nullptr;
    // A null at any link of this chain counts as no rubber band.
    return helper && helper->isCurrentRubberBandStatus();
}

void ScrollGraphicsScene::MoveViewTo(quint64 start)
{
    // Both ends move by the same amount, so the view keeps its width.
    m_pManager->setViewTime(start, start + ViewWidth(), false);
}

void ScrollGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (RubberBandShown())
        return;
    const QPointF at = event->scenePos();
    // Only a press beside the thumb moves the view: with a thumb of 100, a press at 300 asks for x
    // 250. A press on the thumb leaves the anchor for the first move to set.
    if (!m_pScroll->sceneBoundingRect().contains(at) && CanScroll()) {
        m_dragAnchor = at;
        const double half = m_pScroll->boundingRect().width() / 2;
        double x = at.x() - half;
        if (at.x() < half)
            x = 0;
        else if (at.x() > scrollMaxPos())
            x = scrollMaxPos();
        MoveViewTo(posToScrollTime(x));
    }
    QGraphicsScene::mousePressEvent(event);
}

void ScrollGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (RubberBandShown())
        return;
    const QPointF at = event->scenePos();
    // An anchor x of 0 means that no drag has begun; the release puts it back to that.
    if (m_dragAnchor.x() == 0) {
        m_dragAnchor = at;
    } else if (CanScroll()) {
        // Each move adds the pointer's step since the last one to the thumb's present place: thumb
        // at 200, anchor 250 and pointer 260 give 210, and the anchor becomes 260.
        double x = m_pScroll->x() + (at.x() - m_dragAnchor.x());
        if (at.x() <= 0 || posToScrollTime(x) <= m_pManager->recStartSeconds())
            x = 0;
        if (at.x() > m_rect.width() || x > scrollMaxPos())
            x = scrollMaxPos();
        m_dragAnchor.setX(at.x());
        MoveViewTo(posToScrollTime(x));
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void ScrollGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const quint64 start = m_pManager->viewStartTime();
    // Moves only shift the view; the recording data for the range finally reached is requested
    // once, on release.
    m_pManager->requestDeviceRecInfo(start, ViewWidth());
    if (m_pManager->isShowThumbnail())
        m_pManager->requestThumbnail(start, m_pManager->viewEndTime(), -1);
    m_dragAnchor = QPointF();
    QGraphicsScene::mouseReleaseEvent(event);
}

// ---- Steps ---------------------------------------------------------------------------------

void ScrollGraphicsScene::moveLeftOneStep()
{
    qDebug() << "moveLeftOneStep";
    const quint64 view = ViewWidth();
    const quint64 r0 = m_pManager->recStartSeconds();
    const quint64 v0 = m_pManager->viewStartTime();
    // Compared by addition, since v0 - view could wrap below zero. With r0 1000 and a view of 600,
    // v0 1300 stops at 1000, while v0 2000 goes to 1400.
    const quint64 start = v0 < r0 + view ? r0 : v0 - view;
    m_pManager->setViewTime(start, start + view, false);
    m_pManager->requestDeviceRecInfo(start, view);
}

void ScrollGraphicsScene::moveRightOneStep()
{
    qDebug() << "moveRightOneStep";
    const quint64 view = ViewWidth();
    const quint64 r1 = m_pManager->recEndSeconds();
    const quint64 v1 = m_pManager->viewEndTime();
    // The end stops at the recording's end and the start follows from it, so the last step is
    // shorter but the view as wide as before.
    const quint64 end = v1 + view <= r1 ? v1 + view : r1;
    m_pManager->setViewTime(end - view, end, false);
    m_pManager->requestDeviceRecInfo(end - view, view);
}
