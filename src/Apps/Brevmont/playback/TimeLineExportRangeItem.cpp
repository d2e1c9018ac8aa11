/*
 * Keeps the start and end of an export range, shows them as a box with two handles, and lets the
 * handles change them. A handle's move is converted to a time through the manager, held to the
 * minimum length and announced by changeExportTimeRange. A range set from outside is clamped to
 * the limits and announces nothing here. Changes of range, rectangle or view go through
 * PlaceHandles, which puts the handles back where the times say.
 */
#include "TimeLineExportRangeItem.h"

#include <Basis/Common/CSkinEntry.h>
#include "ExportHandle.h"
#include "JOVPlayBackCtrlManager.h"

#include <QPainter>

namespace {

QPixmap HandlePixmap(GUI_SKIN::CSkinEntry* skin)
{
    const GUI_SKIN::PIXIMG* image = skin ? skin->get_pixmap_image(9) : nullptr;
    return image && image->pixmap ? *image->pixmap : QPixmap();
}

} // namespace

// The manager is read at once for the initial range, so it must not be null. The handles are
// children of this item and are destroyed with it.
TimeLineExportRangeItem::TimeLineExportRangeItem(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin)
    : m_pManager(manager)
    , m_pSkin(skin)
    , m_pRightHandle(new ExportHandle(HandlePixmap(skin), this))
    , m_pLeftHandle(new ExportHandle(HandlePixmap(skin), this))
    , m_nStart(manager->viewStartTime())
    , m_nEnd(manager->viewEndTime())
    , m_nHandleWidth(int(m_pLeftHandle->boundingRect().width()))
    , m_nHandleHeight(int(m_pLeftHandle->boundingRect().height()))
{
    connect(manager, &JOVPlayBackCtrlManager::changeViewRange, this, &TimeLineExportRangeItem::adjustRangeHandle);
    connect(m_pRightHandle, &ExportHandle::xChanged, this, &TimeLineExportRangeItem::rightHandleItemMove);
    connect(m_pLeftHandle, &ExportHandle::xChanged, this, &TimeLineExportRangeItem::leftHandleItemMove);
    setObjectName("TimeLineExportRangeItem");
}

void TimeLineExportRangeItem::setMaxRange(quint64 lower, quint64 upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_bLimitsSet = true;
}

void TimeLineExportRangeItem::setExportRangeChange(quint64 start, quint64 end)
{
    // Until setMaxRange has been called, the manager's current recording bounds serve as limits.
    const quint64 lower = m_bLimitsSet ? m_nLower : m_pManager->recStartSeconds();
    const quint64 upper = m_bLimitsSet ? m_nUpper : m_pManager->recEndSeconds();
    start = std::max(start, lower);
    end = std::min(end, upper);
    // A drag that the manager reports back with the same values ends here, so the two do not keep
    // updating each other.
    if (start == m_nStart && end == m_nEnd)
        return;
    m_nStart = start;
    m_nEnd = end;
    PlaceHandles();
}

void TimeLineExportRangeItem::updateRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    PlaceHandles();
}

void TimeLineExportRangeItem::adjustRangeHandle(const quint64&, const quint64&)
{
    PlaceHandles();
}

void TimeLineExportRangeItem::PlaceHandles()
{
    const bool startShown = m_pManager->viewContain(m_nStart);
    const bool endShown = m_pManager->viewContain(m_nEnd);
    m_pLeftHandle->setVisible(startShown);
    // The left handle has its left edge on the start and the right handle has its right edge on
    // the end, hence the width subtracted below. A handle outside the view is hidden and keeps its
    // old position.
    if (startShown)
        m_pLeftHandle->setPos(m_pManager->timeToPos(m_rect, m_nStart), 0);
    m_pRightHandle->setVisible(endShown);
    if (endShown)
        m_pRightHandle->setPos(m_pManager->timeToPos(m_rect, m_nEnd) - m_nHandleWidth, 0);
    update();
}

// A handle held at the minimum still reports the held range, so every view of it agrees.
void TimeLineExportRangeItem::rightHandleItemMove(const qreal& x)
{
    // Adds the width back, because the end lies at the handle's right edge.
    const quint64 time = m_pManager->posToTime(m_rect, x + m_nHandleWidth);
    // With start 1000, a drag to 1003 gives end 1005 and moves the handle back to that time.
    if (time < m_nStart + kMinimumSeconds) {
        m_nEnd = m_nStart + kMinimumSeconds;
        m_pRightHandle->setPos(m_pManager->timeToPos(m_rect, m_nEnd) - m_nHandleWidth, 0);
    } else {
        m_nEnd = time;
    }
    emit changeExportTimeRange(m_nStart, m_nEnd);
    update();
}

void TimeLineExportRangeItem::leftHandleItemMove(const qreal& x)
{
    const quint64 time = m_pManager->posToTime(m_rect, x);
    // Adding to the time avoids an unsigned subtraction that could wrap. With end 1000, a drag to
    // 998 gives start 995.
    if (time + kMinimumSeconds > m_nEnd) {
        m_nStart = m_nEnd - kMinimumSeconds;
        m_pLeftHandle->setPos(m_pManager->timeToPos(m_rect, m_nStart), 0);
    } else {
        m_nStart = time;
    }
    emit changeExportTimeRange(m_nStart, m_nEnd);
    update();
}

void TimeLineExportRangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_nStart == 0 || m_nEnd == 0 || m_nStart > m_pManager->viewEndTime()
        || m_nEnd < m_pManager->viewStartTime())
        return;
    // An end outside the view is put just beyond the edge. With both outside a width of 500, x1 is
    // -1 and x2 is 501, so the box starts at 0 and is 500 wide.
    const double x1 = m_pManager->viewContain(m_nStart) ? m_pManager->timeToPos(m_rect, m_nStart) : -1;
    const double x2 = m_pManager->viewContain(m_nEnd) ? m_pManager->timeToPos(m_rect, m_nEnd) : m_rect.width() + 1;
    painter->setPen(QColor(221, 142, 29));
    painter->setBrush(Qt::NoBrush);
    const QRect box(int(x1 + 1), 0, int(x2 - x1 - 2), m_nHandleHeight - 1);
    painter->drawRects(&box, 1);
}
