#include "TimeLineGraphicsScene.h"

#include <Basis/Common/CSkinEntry.h>
#include "JOVPlayBackCtrlManager.h"
#include "LineGraphicItem.h"
#include "PixmapGraphicItem.h"
#include "TimeLineBKGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>

namespace {

constexpr int kFlagTop = 27;
constexpr int kZoomMs = 1000;
constexpr int kWheelBlockMs = 500;
constexpr int kRangeControlBlockMs = 501;

QPixmap SkinPixmap(GUI_SKIN::CSkinEntry* skin, quint32 id)
{
    const GUI_SKIN::PIXIMG* image = skin ? skin->get_pixmap_image(id) : nullptr;
    return image && image->pixmap ? *image->pixmap : QPixmap();
}

} // namespace

TimeLineGraphicsScene::TimeLineGraphicsScene(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin)
    : m_nZoomTarget(manager->firstViewRange())
    , m_zoomAnimation(kZoomMs)
    , m_pManager(manager)
    , m_pSkin(skin)
{
    setBackgroundBrush(QColor(6, 15, 22));
    m_pRuler = new TimeLineBKGraphicsItem(manager, skin, manager->viewStartTime(), manager->viewEndTime());
    m_pRuler->setZValue(0);
    addItem(m_pRuler);

    m_pPlayFlag = new PixmapGraphicItem(SkinPixmap(skin, 4));
    m_pPlayFlag->setPos(0, 11);
    m_pPlayFlag->setZValue(3);
    addItem(m_pPlayFlag);
    m_pPlayLine = new LineGraphicItem(QRectF(0, 0, 1, 200));
    const QRectF flag = m_pPlayFlag->boundingRect();
    m_pPlayLine->setPos(int(flag.width()) / 2, int(flag.height()) + 11);
    m_pPlayLine->setZValue(4);
    addItem(m_pPlayLine);

    m_zoomAnimation.setFrameRange(0, 100);
    m_zoomAnimation.setUpdateInterval(20);
    m_zoomAnimation.setDirection(QTimeLine::Forward);
    connect(&m_zoomAnimation, &QTimeLine::frameChanged, this, &TimeLineGraphicsScene::zoomChange);
    connect(&m_zoomAnimation, &QTimeLine::finished, this, &TimeLineGraphicsScene::zoomChangeFinish);
    connect(manager, &JOVPlayBackCtrlManager::changeViewRange, this, &TimeLineGraphicsScene::moveTimeRange);
    connect(manager, &JOVPlayBackCtrlManager::changePlayTime, this, &TimeLineGraphicsScene::playHandleFlagMove);
    connect(manager, &JOVPlayBackCtrlManager::updateRecInfo, this, &TimeLineGraphicsScene::recinfoUpdate);
    connect(manager, QOverload<TySpDeviceInfo>::of(&JOVPlayBackCtrlManager::changeDevice), this, [this]() { update(); });
    installEventFilter(this);
}

bool TimeLineGraphicsScene::CanMap() const
{
    return m_rect.width() > 0 && m_pManager->viewEndTime() > m_pManager->viewStartTime();
}

quint64 TimeLineGraphicsScene::posToTime(const double& x) const
{
    const quint64 start = m_pManager->viewStartTime();
    if (!CanMap())
        return start;
    const double width = m_rect.width();
    const double clamped = std::max(std::min(x, width), 0.0);
    return quint64(double(start) + clamped / (width / double(m_pManager->viewEndTime() - start)));
}

double TimeLineGraphicsScene::timeToPos(const quint64& time) const
{
    const quint64 start = m_pManager->viewStartTime();
    const quint64 end = m_pManager->viewEndTime();
    if (!CanMap())
        return 0;
    const quint64 clamped = std::max(std::min(time, end), start);
    return double(clamped - start) * (m_rect.width() / double(end - start));
}

// ---- Following the manager ---------------------------------------------------------

void TimeLineGraphicsScene::moveTimeRange(const quint64&, const quint64&)
{
    playHandleFlagMove(m_pManager->playTime());
    m_pRuler->updateTimeRange(m_pManager->viewStartTime(), m_pManager->viewEndTime());
}

void TimeLineGraphicsScene::playHandleFlagMove(const quint64& time)
{
    if (!m_pManager->viewContain(time)) {
        m_pManager->m_bPlayInView = false;
        m_pPlayFlag->hide();
        m_pPlayLine->hide();
        return;
    }
    m_pManager->m_bPlayInView = true;
    m_pPlayFlag->show();
    m_pPlayLine->show();
    if (!CanMap())
        return;
    const double x = timeToPos(time);
    m_pPlayLine->setPos(int(x), int(m_pPlayFlag->boundingRect().height()) + kFlagTop);
    m_pPlayFlag->setPos(int(x - 7), kFlagTop);
}

void TimeLineGraphicsScene::recinfoUpdate(quint64, quint64)
{
    update();
}

void TimeLineGraphicsScene::rectChange(const QRectF& rect)
{
    m_rect = rect;
    playHandleFlagMove(m_pManager->playTime());
    m_pRuler->updateRect(rect);
    emit scenechangeRect(rect);
}

// ---- Pointer input -------------------------------------------------------------------

bool TimeLineGraphicsScene::OnPlayFlag(double x) const
{
    return m_pPlayFlag->sceneBoundingRect().contains(QPointF(x, m_pPlayFlag->y()));
}

double TimeLineGraphicsScene::PlayPressTop() const
{
    return m_pManager->isShowThumbnail() ? 139 : 61;
}

void TimeLineGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF at = event->scenePos();
    if (event->button() == Qt::LeftButton) {
        if (at.y() < kRulerBottom) {
            if (OnPlayFlag(at.x())) {
                m_pManager->m_bPlayHandleDragged = true;
            } else if (m_dragAnchor.x() == 0) {
                m_pManager->m_bViewDragged = true;
                m_dragAnchor = at;
            }
        } else if (at.y() > PlayPressTop()) {
            m_pManager->m_bPlayHandleDragged = true;
            m_pManager->setCurrPlayTime(posToTime(at.x()));
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void TimeLineGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF at = event->scenePos();
    if (m_pManager->m_bPlayHandleDragged) {
        m_pManager->setCurrPlayTime(posToTime(at.x()));
    } else if (m_pManager->m_bViewDragged) {
        const qint64 shift = qint64(posToTime(m_dragAnchor.x())) - qint64(posToTime(at.x()));
        m_dragAnchor = at;
        if (shift)
            m_pManager->shiftView(quint64(shift));
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void TimeLineGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_pManager->m_bPlayHandleDragged) {
            m_pManager->m_bPlayHandleDragged = false;
            m_pManager->setCurrPlayTime(posToTime(event->scenePos().x()));
        } else if (m_pManager->m_bViewDragged) {
            m_pManager->m_bViewDragged = false;
            m_pManager->requestDeviceRecInfo(m_pManager->viewStartTime(),
                                             m_pManager->viewEndTime() - m_pManager->viewStartTime());
        }
    }
    m_dragAnchor = QPointF();
    QGraphicsScene::mouseReleaseEvent(event);
}

void TimeLineGraphicsScene::SetCursorShape(Qt::CursorShape shape)
{
    m_cursorShape = shape;
    if (!views().isEmpty())
        views().first()->setCursor(shape);
}

void TimeLineGraphicsScene::UpdateCursor(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        SetCursorShape(Qt::OpenHandCursor);
        break;
    case QEvent::Leave:
        m_cursorShape = Qt::ArrowCursor;
        break;
    case QEvent::GraphicsSceneMouseMove: {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        if (at.y() < kRulerBottom && !OnPlayFlag(at.x())) {
            if (m_cursorShape != Qt::OpenHandCursor && m_cursorShape != Qt::ClosedHandCursor)
                SetCursorShape(Qt::OpenHandCursor);
        } else if (m_cursorShape != Qt::PointingHandCursor) {
            SetCursorShape(Qt::PointingHandCursor);
        }
        break;
    }
    case QEvent::GraphicsSceneMousePress: {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        const bool ruler = at.y() < kRulerBottom && !OnPlayFlag(at.x());
        SetCursorShape(ruler ? Qt::ClosedHandCursor : Qt::PointingHandCursor);
        break;
    }
    case QEvent::GraphicsSceneMouseRelease:
        SetCursorShape(m_cursorShape == Qt::PointingHandCursor ? Qt::PointingHandCursor : Qt::OpenHandCursor);
        break;
    default:
        break;
    }
}

bool TimeLineGraphicsScene::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this)
        UpdateCursor(event);
    return QGraphicsScene::eventFilter(watched, event);
}

// ---- Zoom ----------------------------------------------------------------------------

void TimeLineGraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    zoomStart(event->delta(), event);
    event->accept();
}

void TimeLineGraphicsScene::zoomStart(int delta, QGraphicsSceneWheelEvent* mev)
{
    if (delta < 0)
        viewZoomIn(mev);
    else
        viewZoomOut(mev);
}

bool TimeLineGraphicsScene::ZoomTooYoung(int limitMs) const
{
    return m_zoomAnimation.state() == QTimeLine::Running && m_zoomAnimation.currentTime() < limitMs;
}

void TimeLineGraphicsScene::StartZoom(double anchor, int rangeIndex, quint64 target)
{
    m_nZoomFromStart = m_pManager->viewStartTime();
    m_nZoomFromEnd = m_pManager->viewEndTime();
    m_dZoomAnchor = anchor;
    m_nRangeIndex = rangeIndex;
    m_nZoomTarget = target;
}

void TimeLineGraphicsScene::RestartZoomAnimation(int keepRunningBelowMs)
{
    m_zoomAnimation.setDirection(QTimeLine::Forward);
    if (m_zoomAnimation.state() != QTimeLine::Running)
        m_zoomAnimation.start();
    else if (m_zoomAnimation.currentTime() >= keepRunningBelowMs)
        m_zoomAnimation.setCurrentTime(0);
}

void TimeLineGraphicsScene::viewZoomIn(QGraphicsSceneWheelEvent* mev)
{
    const quint64 start = m_pManager->viewStartTime();
    const quint64 end = m_pManager->viewEndTime();
    if (m_nZoomTarget == m_pManager->lastViewRange()
        || end - start == m_pManager->recEndSeconds() - m_pManager->recStartSeconds() || ZoomTooYoung(kWheelBlockMs))
        return;
    const double anchor = end > start ? double(posToTime(mev->scenePos().x()) - start) / double(end - start) : 0.5;
    m_nRangeIndex += 1;
    StartZoom(anchor, m_nRangeIndex, 0);
    m_nZoomTarget = m_pManager->nextViewRange();
    RestartZoomAnimation(kWheelBlockMs);
}

void TimeLineGraphicsScene::viewZoomOut(QGraphicsSceneWheelEvent* mev)
{
    const quint64 start = m_pManager->viewStartTime();
    const quint64 end = m_pManager->viewEndTime();
    if (m_nZoomTarget == m_pManager->firstViewRange() || ZoomTooYoung(kWheelBlockMs))
        return;
    const double anchor = end > start ? double(posToTime(mev->scenePos().x()) - start) / double(end - start) : 0.5;
    m_nRangeIndex -= 1;
    StartZoom(anchor, m_nRangeIndex, 0);
    m_nZoomTarget = m_pManager->preViewRange();
    RestartZoomAnimation(kWheelBlockMs);
}

void TimeLineGraphicsScene::updateViewRange(int rangeindex)
{
    if (rangeindex == m_nRangeIndex)
        return;
    StartZoom(0.5, rangeindex, m_pManager->viewRange(rangeindex));
    RestartZoomAnimation(kRangeControlBlockMs);
}

void TimeLineGraphicsScene::zoomChange(const int& frame)
{
    const double d = frame * (double(m_nZoomFromEnd - m_nZoomFromStart) - double(m_nZoomTarget)) / 100;
    quint64 start = quint64(double(m_nZoomFromStart) + m_dZoomAnchor * d);
    quint64 end = quint64(double(m_nZoomFromEnd) - (1 - m_dZoomAnchor) * d);
    const quint64 recStart = m_pManager->recStartSeconds();
    const quint64 recEnd = m_pManager->recEndSeconds();
    if (start < recStart) {
        end += recStart - start;
        start = recStart;
    }
    if (end > recEnd) {
        const quint64 over = end - recEnd;
        start = start >= recStart + over ? start - over : recStart;
        end = recEnd;
    }
    m_pManager->setViewTime(start, end, false);
}

void TimeLineGraphicsScene::zoomChangeFinish()
{
    const quint64 start = m_pRuler->viewStartTime();
    const quint64 end = m_pRuler->viewEndTime();
    m_pManager->requestDeviceRecInfo(start, end - start);
    m_pManager->setViewTime(start, end, false);
    if (m_pManager->isShowThumbnail())
        m_pManager->requestThumbnail(start, end, -1);
}
