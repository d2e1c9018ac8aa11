/*
 * Builds the timeline scene and connects pointer, wheel and menu input with the playback manager.
 * The manager holds the play time, the view window and the drag flags; the scene asks it for a
 * change, and its signals come back to move the ruler, play flag, bookmarks and thumbnails.
 * Zooming is an animation that sets a new view window on each frame and requests data when it
 * ends. Thumbnails are a fixed pool of items reused by time slot as the view moves. Positions mean
 * nothing until rectChange has supplied a rectangle with some width.
 */
#include "TimeLineGraphicsScene.h"

#include <Basis/Common/CSkinEntry.h>
#include "BookMarkRegisterWidget.h"
#include "BookmarkGraphicsItem.h"
#include "JOVPlayBackCtrlManager.h"
#include "LineGraphicItem.h"
#include "PixmapGraphicItem.h"
#include "ThumbnailItem.h"
#include "TimeLineBKGraphicsItem.h"
#include "TimeLineExportRangeItem.h"
#include "stBookMarkItem.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMenu>

namespace {

constexpr int kFlagTop = 27;
constexpr int kBookmarkTop = 44;
constexpr int kThumbnailTop = 61;
constexpr int kExportTopWithThumbnails = 141;
constexpr int kThumbnailDelayMs = 300;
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
    , m_newBookmarkPixmap(SkinPixmap(skin, 6))
    , m_bookmarkPixmap(SkinPixmap(skin, 5))
    , m_pRegisterDialog(new BookMarkRegisterWidget(skin, manager->getOwnerPanel()))
    , m_pBookmarkMenu(new QMenu)
    , m_thumbnailDelay(kThumbnailDelayMs)
{
    setBackgroundBrush(QColor(6, 15, 22));
    m_pRuler = new TimeLineBKGraphicsItem(manager, skin, manager->viewStartTime(), manager->viewEndTime());
    // Stacking runs from the ruler at 0 through bookmarks at 1, the export range at 2 and the play
    // flag at 3 to the play line at 4. A hovered thumbnail rises to 1 and so stays below the play
    // flag.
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

    m_pExportItem = new TimeLineExportRangeItem(manager, skin);
    m_pExportItem->setPos(0, kRulerBottom);
    m_pExportItem->setZValue(2);
    m_pExportItem->hide();
    addItem(m_pExportItem);
    for (ThumbnailItem*& item : m_thumbnails) {
        item = new ThumbnailItem(manager);
        item->setPos(0, kThumbnailTop);
        item->hide();
        addItem(item);
    }
    auto* deleteAction = new QAction(tr("&Delete"), this);
    m_pBookmarkMenu->addAction(deleteAction);

    m_thumbnailDelay.setFrameRange(0, 100);
    // An update interval as long as the duration makes this time line act as a single-shot timer.
    m_thumbnailDelay.setUpdateInterval(kThumbnailDelayMs);
    connect(&m_thumbnailDelay, &QTimeLine::finished, this, &TimeLineGraphicsScene::slotRequestThumbnailData);
    connect(deleteAction, &QAction::triggered, this, &TimeLineGraphicsScene::deleteBookmark);
    // Queued, so the bookmark is deleted from the event loop after deleteBookmark has returned,
    // not inside the menu action that asked for it.
    connect(this, &TimeLineGraphicsScene::removeBookmarkItem, this, &TimeLineGraphicsScene::slotDeleteBookmarkItem,
            Qt::QueuedConnection);
    connect(manager, &JOVPlayBackCtrlManager::receviceThumbnailData, this,
            &TimeLineGraphicsScene::receviceThumbnailData);
    connect(manager, &JOVPlayBackCtrlManager::clearThumbnail, this, &TimeLineGraphicsScene::clearThumbnailItem);
    // This signal returns a value, and a queued call could not hand the slot's result back to the
    // emitter.
    connect(manager, &JOVPlayBackCtrlManager::getThumbnailTimeoffset, this,
            &TimeLineGraphicsScene::getThumbnailTimeoffset, Qt::DirectConnection);
    // The range travels both ways: handle drags go to the manager and the manager's changes go to
    // the item, whose test for an unchanged range ends the exchange.
    connect(m_pExportItem, &TimeLineExportRangeItem::changeExportTimeRange, manager,
            &JOVPlayBackCtrlManager::setExportRange);
    connect(manager, &JOVPlayBackCtrlManager::changeExportRange, m_pExportItem,
            &TimeLineExportRangeItem::setExportRangeChange);

    m_zoomAnimation.setFrameRange(0, 100);
    m_zoomAnimation.setUpdateInterval(20);
    m_zoomAnimation.setDirection(QTimeLine::Forward);
    connect(&m_zoomAnimation, &QTimeLine::frameChanged, this, &TimeLineGraphicsScene::zoomChange);
    connect(&m_zoomAnimation, &QTimeLine::finished, this, &TimeLineGraphicsScene::zoomChangeFinish);
    connect(manager, &JOVPlayBackCtrlManager::changeViewRange, this, &TimeLineGraphicsScene::moveTimeRange);
    connect(manager, &JOVPlayBackCtrlManager::changePlayTime, this, &TimeLineGraphicsScene::playHandleFlagMove);
    connect(manager, &JOVPlayBackCtrlManager::updateRecInfo, this, &TimeLineGraphicsScene::recinfoUpdate);
    connect(manager, QOverload<TySpDeviceInfo>::of(&JOVPlayBackCtrlManager::changeDevice), this, [this]() { update(); });
    // The scene filters its own events, so UpdateCursor sees them before the scene's handlers do.
    installEventFilter(this);
}

// The manager owns the bookmark entries: they leave the scene before it deletes its items.
TimeLineGraphicsScene::~TimeLineGraphicsScene()
{
    for (ThumbnailItem* item : m_thumbnails)
        delete item;
    for (const auto& entry : m_pManager->bookMarks())
        if (entry.second->scene() == this)
            removeItem(entry.second);
    delete m_pBookmarkMenu;
    // With a parent, the dialog is deleted by the owner panel instead.
    if (!m_pRegisterDialog->parent())
        delete m_pRegisterDialog;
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
    // Clamps at both ends, unlike the ruler's own mapping, so a time outside the view lands on the
    // nearer edge.
    const quint64 clamped = std::max(std::min(time, end), start);
    return double(clamped - start) * (m_rect.width() / double(end - start));
}

// ---- Following the manager ---------------------------------------------------------

void TimeLineGraphicsScene::moveTimeRange(const quint64&, const quint64&)
{
    bookMarkFlagMove();
    playHandleFlagMove(m_pManager->playTime());
    adjustThumbnailPos();
    // The ruler keeps its own copy of the window, which zoomChangeFinish later reads back.
    m_pRuler->updateTimeRange(m_pManager->viewStartTime(), m_pManager->viewEndTime());
    m_pExportItem->update();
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
    // The flag and line are already shown at this point; without a usable rectangle they keep
    // their position until rectChange calls again.
    if (!CanMap())
        return;
    const double x = timeToPos(time);
    m_pPlayLine->setPos(int(x), int(m_pPlayFlag->boundingRect().height()) + kFlagTop);
    // The flag's left edge goes 7 pixels left of the play position: x 200.6 puts the line at 200
    // and the flag at 193.
    m_pPlayFlag->setPos(int(x - 7), kFlagTop);
}

void TimeLineGraphicsScene::recinfoUpdate(quint64, quint64)
{
    update();
}

void TimeLineGraphicsScene::rectChange(const QRectF& rect)
{
    // Stored first, because the calls below map times through it.
    m_rect = rect;
    bookMarkFlagMove();
    playHandleFlagMove(m_pManager->playTime());
    adjustThumbnailPos();
    m_pRuler->updateRect(rect);
    m_pExportItem->updateRect(rect);
    ShowThumbnails(m_pManager->isShowThumbnail());
    emit scenechangeRect(rect);
}

// ---- Pointer input -------------------------------------------------------------------

bool TimeLineGraphicsScene::OnPlayFlag(double x) const
{
    // Testing at the flag's own y makes the horizontal position decide, so a press at any height
    // of the ruler can take hold of the flag.
    return m_pPlayFlag->sceneBoundingRect().contains(QPointF(x, m_pPlayFlag->y()));
}

double TimeLineGraphicsScene::PlayPressTop() const
{
    // Presses below this line seek. With thumbnails shown it moves down past their row, which
    // leaves clicks there to the items.
    return m_pManager->isShowThumbnail() ? 139 : 61;
}

void TimeLineGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF at = event->scenePos();
    if (event->button() == Qt::LeftButton) {
        // A left press on the ruler drags either the flag or the view. One below PlayPressTop
        // seeks at once and continues as a flag drag, and one in between just goes on to the
        // items.
        if (at.y() < kRulerBottom) {
            if (OnPlayFlag(at.x())) {
                m_pManager->m_bPlayHandleDragged = true;
            } else if (m_dragAnchor.x() == 0) {
                // An anchor x of 0 stands for no drag in progress; the release handler resets it.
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
        // The view moves against the pointer: an anchor at 5000 and a pointer at 5060 give -60, an
        // earlier view. The cast below wraps a negative shift, which then acts as a subtraction in
        // unsigned 64-bit addition.
        const qint64 shift = qint64(posToTime(m_dragAnchor.x())) - qint64(posToTime(at.x()));
        // The anchor follows the pointer, so each move contributes its own small step. Both
        // positions are mapped again in the view as it then stands.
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
            // Lowered before the last seek, so that call runs with the drag already over.
            m_pManager->m_bPlayHandleDragged = false;
            m_pManager->setCurrPlayTime(posToTime(event->scenePos().x()));
        } else if (m_pManager->m_bViewDragged) {
            m_pManager->m_bViewDragged = false;
            // Recording data is requested once when the drag ends, not on each move.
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
        // Only the remembered shape is reset; the view's cursor is left alone.
        m_cursorShape = Qt::ArrowCursor;
        break;
    case QEvent::GraphicsSceneMouseMove: {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        if (at.y() < kRulerBottom && !OnPlayFlag(at.x())) {
            // A closed hand is kept, so moving during a view drag does not turn it back into an
            // open one.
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
        // A pointing hand stays as it is, while the closed hand of a view drag opens again.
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
    // Accepting the event keeps the view from scrolling as well.
    event->accept();
}

void TimeLineGraphicsScene::zoomStart(int delta, QGraphicsSceneWheelEvent* mev)
{
    // A negative delta steps to the next view range and any other, zero included, to the previous
    // one.
    if (delta < 0)
        viewZoomIn(mev);
    else
        viewZoomOut(mev);
}

bool TimeLineGraphicsScene::ZoomTooYoung(int limitMs) const
{
    // Wheel steps that arrive while a zoom is this young are dropped, so a fast spin does not run
    // through several ranges at once.
    return m_zoomAnimation.state() == QTimeLine::Running && m_zoomAnimation.currentTime() < limitMs;
}

void TimeLineGraphicsScene::StartZoom(double anchor, int rangeIndex, quint64 target)
{
    // Takes the window as it is now, so a zoom begun during another one continues from what is on
    // screen.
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
    // Stops at the last range, and also once the view covers the whole recording, since there is
    // nothing more to show.
    if (m_nZoomTarget == m_pManager->lastViewRange()
        || end - start == m_pManager->recEndSeconds() - m_pManager->recStartSeconds() || ZoomTooYoung(kWheelBlockMs))
        return;
    // The anchor is the pointer's place in the view as a fraction, 0.75 at three quarters. Zooming
    // keeps the time under it in place; an empty view uses the middle.
    const double anchor = end > start ? double(posToTime(mev->scenePos().x()) - start) / double(end - start) : 0.5;
    m_nRangeIndex += 1;
    // The 0 is a temporary target. The real one has to be set before the animation restarts,
    // because zoomChange reads it on each frame.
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
    // Mirrors viewZoomIn with the index going down; the first range is its sole stop besides a
    // zoom that is still young.
    m_nRangeIndex -= 1;
    StartZoom(anchor, m_nRangeIndex, 0);
    m_nZoomTarget = m_pManager->preViewRange();
    RestartZoomAnimation(kWheelBlockMs);
}

void TimeLineGraphicsScene::updateViewRange(int rangeindex)
{
    if (rangeindex == m_nRangeIndex)
        return;
    // No pointer is involved here, so the view's middle stays fixed.
    StartZoom(0.5, rangeindex, m_pManager->viewRange(rangeindex));
    RestartZoomAnimation(kRangeControlBlockMs);
}

void TimeLineGraphicsScene::zoomChange(const int& frame)
{
    // The number of seconds taken off the window by this frame, negative when it widens. Going
    // from 3600 to 7200 at frame 50 gives -1800; with anchor 0.5 the start moves back by 900 and
    // the end forward by 900.
    const double d = frame * (double(m_nZoomFromEnd - m_nZoomFromStart) - double(m_nZoomTarget)) / 100;
    quint64 start = quint64(double(m_nZoomFromStart) + m_dZoomAnchor * d);
    quint64 end = quint64(double(m_nZoomFromEnd) - (1 - m_dZoomAnchor) * d);
    const quint64 recStart = m_pManager->recStartSeconds();
    const quint64 recEnd = m_pManager->recEndSeconds();
    // A window that starts before the recording is moved without changing its length: with a
    // recording from 1000 to 5000, 800 to 2800 becomes 1000 to 3000.
    if (start < recStart) {
        end += recStart - start;
        start = recStart;
    }
    if (end > recEnd) {
        const quint64 over = end - recEnd;
        // Moves the window back by the excess: 4000 to 6000 becomes 3000 to 5000. A window longer
        // than the recording ends up as the whole recording.
        start = start >= recStart + over ? start - over : recStart;
        end = recEnd;
    }
    m_pManager->setViewTime(start, end, false);
}

void TimeLineGraphicsScene::zoomChangeFinish()
{
    // The ruler holds the window of the last frame, passed on by moveTimeRange. Requests wait
    // until now, so the frames themselves do not make them from here.
    const quint64 start = m_pRuler->viewStartTime();
    const quint64 end = m_pRuler->viewEndTime();
    m_pManager->requestDeviceRecInfo(start, end - start);
    m_pManager->setViewTime(start, end, false);
    if (m_pManager->isShowThumbnail())
        m_pManager->requestThumbnail(start, end, -1);
}

// ---- Bookmarks -------------------------------------------------------------------------

void TimeLineGraphicsScene::bookMarkFlagMove()
{
    // Works on a copy, so a change to the manager's bookmarks during the loop cannot invalidate
    // the iteration.
    const std::map<quint64, stBookMarkItem*> entries = m_pManager->bookMarks();
    for (const auto& [time, entry] : entries) {
        const bool inView = CanMap() && m_pManager->viewContain(time);
        // An empty picture marks an entry that has not been shown yet. It joins the scene the
        // first time it comes into view, and the picture set here prevents a second addItem.
        if (inView && entry->pixmap().isNull()) {
            entry->setPixmap(m_bookmarkPixmap);
            entry->m_pMenu = m_pBookmarkMenu;
            entry->setZValue(1);
            addItem(entry);
        }
        entry->setVisible(inView);
        if (inView)
            entry->setPos(timeToPos(time) - entry->boundingRect().width() / 2, kBookmarkTop);
    }
}

void TimeLineGraphicsScene::PlaceRegisterDialog()
{
    QWidget* panel = m_pManager->getOwnerPanel();
    if (!panel)
        return;
    // Centred across the panel with its top a third of the way down; mapToGlobal turns that into
    // screen coordinates.
    const QPoint at((panel->width() - 1) / 2 - m_pRegisterDialog->width() / 2, panel->height() / 3);
    m_pRegisterDialog->move(panel->mapToGlobal(at));
}

void TimeLineGraphicsScene::addBookMark()
{
    if (m_pManager->IsStop())
        return;
    // Read before the dialog opens, so the bookmark keeps this time even if playback moves on
    // while the name is typed.
    const quint64 time = m_pManager->playTime();
    // Bookmarks are keyed by time, so a second one at the same second is refused before any dialog
    // appears.
    if (m_pManager->bookMarks().count(time))
        return;
    // The pin is on the timeline while the dialog is open, with its own picture to mark it as new.
    auto* entry = new BookmarkGraphicsItem;
    entry->setPixmap(m_newBookmarkPixmap);
    entry->setZValue(1);
    addItem(entry);
    entry->setPos(timeToPos(time) - entry->boundingRect().width() / 2, kBookmarkTop);
    m_pRegisterDialog->setDefaultName(tr("Bookmark #%1").arg(m_pManager->bookMarks().size() + 1));
    PlaceRegisterDialog();
    m_pRegisterDialog->setModal(true);
    if (m_pRegisterDialog->exec() == QDialog::Accepted) {
        entry->m_strName = m_pRegisterDialog->name();
        entry->m_nTime = time;
        // Once the insert succeeds the manager owns the entry. A cancelled dialog or a failed
        // insert falls through to the delete below, which also takes the pin off the scene.
        if (m_pManager->insertBookMark(time, entry)) {
            entry->m_pMenu = m_pBookmarkMenu;
            entry->setPixmap(m_bookmarkPixmap);
            return;
        }
    }
    delete entry;
}

void TimeLineGraphicsScene::deleteBookmark()
{
    const std::map<quint64, stBookMarkItem*> entries = m_pManager->bookMarks();
    for (const auto& entry : entries) {
        // Bookmarks share one menu, so the open-menu mark is how the action finds the entry it was
        // meant for.
        if (!entry.second->m_bMenuOpen)
            continue;
        // The pin disappears at once, while the deletion itself waits for the queued slot. Until
        // then m_pBookmarkToDelete carries the entry.
        removeItem(entry.second);
        m_pBookmarkToDelete = entry.second;
        emit removeBookmarkItem();
        return;
    }
}

// A row the database keeps gets its pin back; the manager has told the operator.
void TimeLineGraphicsScene::slotDeleteBookmarkItem()
{
    stBookMarkItem* entry = m_pBookmarkToDelete;
    m_pBookmarkToDelete = nullptr;
    // On success the manager has dealt with the entry, so it must not be touched after this test.
    if (!entry || m_pManager->deleteBookMark(entry->m_nTime, entry->m_nBookmarkIndex))
        return;
    addItem(entry);
    // Sets position and visibility again, as the view may have moved. The entry already has a
    // picture, so it is not added twice.
    bookMarkFlagMove();
}

// ---- Export range ------------------------------------------------------------------------

void TimeLineGraphicsScene::prepareExport(quint64 start, quint64 end)
{
    if (m_pManager->IsStop())
        return;
    // The limits have to be set before the range, because setExportRangeChange clamps to them.
    m_pExportItem->setMaxRange(m_pManager->recStartSeconds(), m_pManager->recEndSeconds());
    m_pExportItem->setExportRangeChange(start, end);
    m_pExportItem->setPos(0, m_pManager->isShowThumbnail() ? kExportTopWithThumbnails : kRulerBottom);
    m_pExportItem->show();
}

void TimeLineGraphicsScene::prepareEndExport()
{
    m_pExportItem->hide();
}

// ---- Thumbnails ----------------------------------------------------------------------------

quint64 TimeLineGraphicsScene::getThumbnailTimeoffset()
{
    if (!CanMap())
        return 0;
    // The seconds that one thumbnail pitch covers at the current zoom, despite being measured at a
    // position. A result of 0 tells callers to stop, which also protects their divisions by it.
    return posToTime(std::min(m_rect.width(), double(kThumbnailPitch))) - m_pManager->viewStartTime();
}

void TimeLineGraphicsScene::ShowThumbnails(bool show)
{
    for (ThumbnailItem* item : m_thumbnails) {
        if (show) {
            item->show();
        } else if (item->isVisible()) {
            // Items that are already hidden are skipped, so their range and picture are not reset
            // again.
            item->hide();
            item->clear();
        }
    }
}

// Slot numbers modulo 32 pick the item, so a pan by whole slots keeps the pictures in view.
void TimeLineGraphicsScene::adjustThumbnailPos()
{
    const quint64 interval = getThumbnailTimeoffset();
    if (m_pManager->recStartSeconds() == 0 || m_rect.height() < 100 || !m_pManager->isShowThumbnail() || !interval)
        return;
    // Slots are counted from time zero and not from the view's start, so a given time keeps its
    // slot while the interval is unchanged. With interval 600, time 24000 is slot 40 and uses item
    // 8.
    const quint64 first = m_pManager->viewStartTime() / interval;
    const quint64 base = first * interval;
    // The slot's own time may lie before the view, where timeToPos would clamp it. The next slot
    // is mapped instead and one pitch taken off, then half a pitch more to centre the picture on
    // its time.
    const double x0 = timeToPos(base + interval) - kThumbnailPitch - kThumbnailPitch / 2;
    const bool session = !m_pManager->getYVOManagePtr().isNull();
    for (int i = 0; i < kThumbnailCount; ++i) {
        ThumbnailItem* item = m_thumbnails.at((first + quint64(i)) % kThumbnailCount);
        // Tests the range the item had so far: if neither end is in view, the picture belongs to a
        // time that has gone. This has to precede setRange, as clear also zeroes the range.
        if (!session || !(m_pManager->viewContain(item->rangeStart()) || m_pManager->viewContain(item->rangeEnd())))
            item->clear();
        item->setPos(x0 + kThumbnailPitch * i, kThumbnailTop);
        // The range is centred on the slot's time: with base 6000 and interval 600, slot 1 covers
        // 6300 to 6900 around 6600.
        const quint64 from = base - interval / 2 + quint64(i) * interval;
        item->setRange(from, from + interval);
    }
    // Each further move rewinds a running delay, so the request goes out once the view has been
    // still for 300 ms. Without a session the delay is not started.
    if (m_thumbnailDelay.state() != QTimeLine::Running && session)
        m_thumbnailDelay.start();
    else
        m_thumbnailDelay.setCurrentTime(0);
}

void TimeLineGraphicsScene::slotRequestThumbnailData()
{
    // Checked again, since thumbnails may have been switched off during the delay.
    if (m_pManager->isShowThumbnail())
        m_pManager->requestThumbnail(m_pManager->viewStartTime(), m_pManager->viewEndTime(), -1);
}

void TimeLineGraphicsScene::receviceThumbnailData(quint64 time, uchar* raw, int size)
{
    const quint64 interval = getThumbnailTimeoffset();
    // Drops pictures more than one interval outside the view. The interval is added on either side
    // because subtracting it from an unsigned time could wrap.
    if (!interval || time + interval < m_pManager->viewStartTime() || time > m_pManager->viewEndTime() + interval)
        return;
    // Ranges are centred on slot times, so the match may be one item further on. Time 6350 with
    // interval 600 gives slot 10, which ends at 6300, and slot 11 takes it.
    const quint64 first = time / interval;
    for (int i = 0; i < kThumbnailCount; ++i) {
        ThumbnailItem* item = m_thumbnails.at((first + quint64(i)) % kThumbnailCount);
        if (item->isContainTime(time)) {
            item->setPixmapData(raw, size);
            item->setPictureTime(time);
            return;
        }
        if (item->pictureTime() == 0)
            item->clear();
    }
}

void TimeLineGraphicsScene::clearThumbnailItem()
{
    // The ranges stay, so pictures that arrive afterwards still find their items.
    for (ThumbnailItem* item : m_thumbnails)
        item->set_defaultPixmap();
}
