/*
 * Lays out the timeline scene of name cells on the left, recording bars beside them and a vertical
 * play line on top, and turns mouse input into play times. The manager holds the view range, the
 * play time and the drag flag; its signals move the line or trigger a repaint. A press or drag
 * sends a time to the manager, and the line moves when the manager reports the change.
 * recinfoRectUpdate has to supply the bar width before positions and times can be converted.
 */
#include "DeviceRecInfoScene.h"

#include "CamRecInfoGraphicsItem.h"
#include "ChannelNameRectItem.h"
#include "DeviceType.h"
#include "JOVPlayBackCtrlManager.h"
#include "LineGraphicItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace {

constexpr int kRow = CamRecInfoGraphicsItem::kRowHeight;
constexpr int kNames = CamRecInfoGraphicsItem::kNameWidth;

} // namespace

DeviceRecInfoScene::DeviceRecInfoScene(JOVPlayBackCtrlManager* manager, QPixmap* pixmap, unsigned int rows)
    : m_pManager(manager)
{
    setBackgroundBrush(QColor(6, 15, 22));
    AddNameCells(int(rows));
    m_pBars = new CamRecInfoGraphicsItem(manager, pixmap);
    addItem(m_pBars);
    m_pBars->setPos(0, 0);
    m_pPlayLine = new LineGraphicItem(QRectF(0, 0, 1, 20));
    addItem(m_pPlayLine);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &DeviceRecInfoScene::rectChange);
    connect(manager, &JOVPlayBackCtrlManager::changePlayTime, this, &DeviceRecInfoScene::playHandleFlagMove);
    connect(manager, &JOVPlayBackCtrlManager::changeViewRange, this, &DeviceRecInfoScene::moveTimeRange);
    connect(manager, &JOVPlayBackCtrlManager::updateRecInfo, this, &DeviceRecInfoScene::recinfoUpdate);
    // The scene filters its own events, so mouse handling sits in eventFilter and runs ahead of
    // the normal dispatch.
    installEventFilter(this);
}

void DeviceRecInfoScene::AddNameCells(int rows)
{
    for (int row = 0; row < rows; ++row) {
        auto* cell = new ChannelNameRectItem(QRectF(0, 0, kNames, kRow));
        addItem(cell);
        cell->setPos(-1, row * kRow);
        m_listNameCells.append(cell);
    }
}

void DeviceRecInfoScene::PlaceNameCells()
{
    for (int row = 0; row < m_listNameCells.size(); ++row)
        m_listNameCells.at(row)->setPos(-1, row * kRow);
}

double DeviceRecInfoScene::timeToPos(const quint64& t) const
{
    return m_pBars->timeToPos(t);
}

quint64 DeviceRecInfoScene::posToTime(const double& x) const
{
    return m_pBars->posToTime(x);
}

void DeviceRecInfoScene::rectChange(QRectF rect)
{
    // The line spans the full scene height, so it follows each resize; its x is then recomputed
    // from the current play time.
    m_pPlayLine->setRect(QRectF(0, 0, 1, rect.height()));
    playHandleFlagMove(m_pManager->playTime());
    PlaceNameCells();
}

void DeviceRecInfoScene::recinfoRectUpdate(QRectF rect)
{
    // The bars begin right of the name column, and their height depends on the channel count: 4
    // channels give 4 * 22 = 88.
    m_barRect = QRectF(rect.x() + kNames, rect.y(), rect.width(), m_pManager->channelCount() * kRow);
    m_pBars->updateRect(m_barRect);
}

void DeviceRecInfoScene::playHandleFlagMove(quint64 time)
{
    // timeToPos would clamp a time outside the view to an edge, so the line is hidden instead of
    // standing at a wrong place.
    if (!m_pManager->viewContain(time)) {
        m_pPlayLine->hide();
        return;
    }
    m_pPlayLine->setPos(int(timeToPos(time)), 0);
    m_pPlayLine->show();
}

void DeviceRecInfoScene::moveTimeRange(quint64, quint64)
{
    playHandleFlagMove(m_pManager->playTime());
    update();
}

void DeviceRecInfoScene::recinfoUpdate(quint64, quint64)
{
    update();
}

void DeviceRecInfoScene::setDeviceInfo(QSharedPointer<DEVICE_INFO> device)
{
    m_spDevice = device;
    // Deleting an item also takes it out of the scene; the list is cleared at once so that no
    // dangling pointers remain.
    qDeleteAll(m_listNameCells);
    m_listNameCells.clear();
    const int rows = m_pManager->channelCount();
    AddNameCells(rows);
    const TySpDeviceInfo shown = m_pManager->getDeviceInfo();
    if (!shown)
        return;
    // Only the height follows the new channel count; position and width stay as recinfoRectUpdate
    // last set them.
    m_barRect.setHeight(rows * kRow);
    m_pBars->updateRect(m_barRect);
    if (IsNVRDevice(shown->GetDeviceType())) {
        const QList<TySpDeviceInfo>& channels = shown->GetChildDevices();
        // Bounded by both counts, as the manager's channel count and the device's child list may
        // differ; cells left over keep the default name.
        for (int row = 0; row < rows && row < channels.size(); ++row) {
            ChannelNameRectItem* cell = m_listNameCells.at(row);
            cell->m_strName = channels.at(row)->GetDeviceName(true);
            cell->update();
            cell->show();
        }
    }
    update();
}

void DeviceRecInfoScene::SetPlayTimeAt(double x)
{
    // posToTime clamps, so a drag past either end, or over the name cells, gives the view's start
    // or end.
    m_pManager->setCurrPlayTime(posToTime(x));
}

bool DeviceRecInfoScene::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is made before the type is known, so the pointer may be used only in the mouse
    // cases below.
    auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::GraphicsSceneHoverEnter:
        if (!views().isEmpty())
            views().first()->setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::GraphicsSceneMousePress:
        // Requires the left button alone; a press while another button is held starts no drag.
        if (mouse->buttons() == Qt::LeftButton) {
            m_pManager->m_bPlayHandleDragged = true;
            SetPlayTimeAt(mouse->scenePos().x());
        }
        break;
    case QEvent::GraphicsSceneMouseMove:
        if (m_pManager->m_bPlayHandleDragged)
            SetPlayTimeAt(mouse->scenePos().x());
        break;
    case QEvent::GraphicsSceneMouseRelease:
        // The drag ends before the final position is sent, so the manager receives that time with
        // the flag already cleared.
        m_pManager->m_bPlayHandleDragged = false;
        SetPlayTimeAt(mouse->scenePos().x());
        break;
    default: break;
    }
    // Passing the event on lets the scene's items and default handling still see it.
    return QGraphicsScene::eventFilter(watched, event);
}
