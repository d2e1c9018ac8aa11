/*
 * Runs the map picture's scene: it owns the lists of camera and figure items, turns mouse input
 * into selections or new figures, and passes the manager's signals on to the items. m_eMapMode
 * decides what a press, move and release mean. While a figure is drawn, m_lstPoint holds its press
 * point and a temporary shape follows the mouse; on release the manager stores a record and a
 * MapItemFigure takes the shape's place. Cameras and figures are matched to incoming records by
 * map_dev_guid. The context menu works on the selected cameras.
 */
#include "MapGraphicsScene.h"

#include "MapCtrlManager.h"
#include "MapGeometry.h"
#include "MapItemDevice.h"
#include "MapItemFigure.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"

#include <QAction>
#include <QBrush>
#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QTimerEvent>

namespace {

constexpr int kBlinkPeriodMs = 500;

} // namespace

MapGraphicsScene::MapGraphicsScene(MapCtrlManager* pManager, GUI_SKIN::CSkinEntry* pSkin, QWidget* pParent)
    : QGraphicsScene(pParent), m_pMapCtrlManager(pManager), m_pSkin(pSkin), m_pContextMenu(new QJvMenu(pParent))
{
    InitContextMenu();
    MapCtrlManager* manager = m_pMapCtrlManager;
    connect(manager, &MapCtrlManager::SignalShowPopupMenu, this, &MapGraphicsScene::ShowContextMenu);
    connect(manager, &MapCtrlManager::SignalCheckDevicePosition, this, &MapGraphicsScene::slotCheckDevicePosition);
    connect(manager, &MapCtrlManager::SignalMapItemCheck, this, &MapGraphicsScene::slotCheckMapItem);
    connect(manager, &MapCtrlManager::SignalChangeDeviceInfo, this, &MapGraphicsScene::slotDeviceChanged);
    connect(manager, &MapCtrlManager::SignalTooltipTypeChange, this, &MapGraphicsScene::SlotTooltipTypeChange);
    connect(manager, &MapCtrlManager::SignalDeviceGroupColorActive, this,
            &MapGraphicsScene::slotDeviceGroupColorActive);
    connect(manager, &MapCtrlManager::SignalMapDeviceEvent, this, &MapGraphicsScene::SlotMapDeviceEvent);
    connect(manager, &MapCtrlManager::ShowDevice, this, &MapGraphicsScene::slotSelectDeviceChanged);
    connect(manager, &MapCtrlManager::SignalGetSelectedDevices, this, &MapGraphicsScene::SlotGetSelectedDevices);
    // The id is kept because timerEvent has to tell this timer from those of the base class.
    m_nBlinkTimer = startTimer(kBlinkPeriodMs, Qt::CoarseTimer);
}

MapGraphicsScene::~MapGraphicsScene()
{
    // A menu with a parent widget is deleted by that widget; without one the scene has to do it.
    if (m_pContextMenu && !m_pContextMenu->parent())
        delete m_pContextMenu;
}

// The actions are children of the scene, not of the menu, so they survive the menu's clear() in
// ShowContextMenu and can be added again.
void MapGraphicsScene::InitContextMenu()
{
    const auto make = [this](QAction*& action, const char* text, void (MapGraphicsScene::*slot)()) {
        if (action)
            return;
        action = new QAction(QCoreApplication::translate("MapGraphicsScene", text), this);
        connect(action, &QAction::triggered, this, slot);
    };
    make(m_pActMoveActive, "Move Active", &MapGraphicsScene::slotActMoveActive);
    make(m_pActMoveDeactive, "Move Deactive", &MapGraphicsScene::slotActMoveDeactive);
    make(m_pActMultiView, "MultiView", &MapGraphicsScene::slotActMultiView);
}

void MapGraphicsScene::setMapMode(MapMode mode)
{
    // Forgetting the press point ends a drawing in progress: FollowFigure and the release handler
    // do nothing while the list is empty.
    m_lstPoint.clear();
    m_eMapMode = mode;
}

void MapGraphicsScene::SendDevice(MapItemDevice* item)
{
    m_lstMapItemDevice.append(item);
    // An item placed on the map picture is in the scene already.
    if (item->scene() != this)
        addItem(item);
}

void MapGraphicsScene::SendFigure(MapItemFigure* item)
{
    m_lstMapItemFigure.append(item);
    addItem(item);
}

bool MapGraphicsScene::HasCurrentMap() const
{
    return !m_pMapCtrlManager->GetCurrentMap().isNull();
}

// Whole pixels of the scene rectangle, fractions cut off; new items get this as the map size.
QSize MapGraphicsScene::MapSize() const
{
    return QSize(int(sceneRect().width()), int(sceneRect().height()));
}

void MapGraphicsScene::timerEvent(QTimerEvent* event)
{
    // Other timers belong to QGraphicsScene and must reach it.
    if (event->timerId() != m_nBlinkTimer) {
        QGraphicsScene::timerEvent(event);
        return;
    }
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (item->isAlarmed())
            item->setAlarm();
    }
}

void MapGraphicsScene::ClearSelection()
{
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (!item->isItemSelected())
            continue;
        item->selectedItem(false, false);
        // The null record tells the manager that nothing is selected; it is sent once for every
        // item deselected, and not at all if none was selected.
        m_pMapCtrlManager->SelectItem(TySpMapDevice());
    }
    for (MapItemFigure* item : m_lstMapItemFigure) {
        if (!item->isItemSelected())
            continue;
        item->selectedItem(false, false);
        m_pMapCtrlManager->SelectItem(TySpMapDevice());
    }
}

void MapGraphicsScene::DropTemporaryItem()
{
    // Deleting an item also takes it out of the scene, and deleting null does nothing. The
    // pointers are reset so that a later call cannot delete twice.
    delete m_pLineItem;
    delete m_pRectItem;
    delete m_pEllipseItem;
    m_pLineItem = nullptr;
    m_pRectItem = nullptr;
    m_pEllipseItem = nullptr;
}

// Called for the three drawing modes only, so the last branch below means a rectangle and item is
// always set. Any shape left from an earlier drawing goes first.
void MapGraphicsScene::StartFigure(const QPointF& point)
{
    DropTemporaryItem();
    m_lstPoint.clear();
    QAbstractGraphicsShapeItem* shape = nullptr;
    QGraphicsItem* item = nullptr;
    const QPen pen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (m_eMapMode == MapModeLine) {
        m_pLineItem = new QGraphicsLineItem();
        m_pLineItem->setPen(pen);
        item = m_pLineItem;
    } else if (m_eMapMode == MapModeEllipse) {
        shape = m_pEllipseItem = new QGraphicsEllipseItem();
    } else {
        shape = m_pRectItem = new QGraphicsRectItem();
    }
    if (shape) {
        shape->setPen(pen);
        // The blue and the 102 that NewFigure stores for ellipses and rectangles, so the preview
        // resembles the finished figure.
        shape->setBrush(QColor(0, 72, 184, 102));
        item = shape;
    }
    item->setCursor(Qt::CrossCursor);
    addItem(item);
    // A point in this list marks a drawing in progress for the move and release handlers.
    m_lstPoint.append(point);
}

void MapGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Compares the whole button state, so a press while another button is held matches neither
    // case.
    const bool left = event->buttons() == Qt::LeftButton;
    if ((left || event->buttons() == Qt::RightButton) && HasCurrentMap()) {
        switch (m_eMapMode) {
        // Either button clears the selection here, unless multi-selection is on, where the press
        // only sets the band's start.
        case MapModeSelect:
            if (left)
                m_bLeftPress = true;
            if (m_bMultiSelect)
                m_ptBandStart = event->scenePos();
            else
                ClearSelection();
            break;
        case MapModeLine:
        case MapModeEllipse:
        case MapModeRectangle:
            StartFigure(event->scenePos());
            break;
        default:
            m_lstPoint.clear();
            break;
        }
    }
    // The base class hands the press to the item under the mouse, so this stays after
    // ClearSelection; otherwise a selection made by that item would be cleared again.
    QGraphicsScene::mousePressEvent(event);
}

// The band changes only items it owns: those unselected or selected by a band. With camera A
// selected beforehand and B not, a band over both adds B; shrinking it off B drops B again, while
// A stays selected throughout.
void MapGraphicsScene::BandSelect(const QPointF& point)
{
    const QRectF band = QRectF(m_ptBandStart, point).normalized();
    for (MapItemDevice* item : m_lstMapItemDevice) {
        const bool bandOwned = !item->isItemSelected() || item->isBandSelected();
        if (item->GetSelected(band)) {
            if (bandOwned)
                item->selectedItem(true, true);
        } else if (bandOwned) {
            item->selectedItem(false, true);
        } else {
            // Selected before the band and outside it: kept selected, without the band mark.
            item->selectedItem(true, false);
        }
    }
}

void MapGraphicsScene::FollowFigure(const QPointF& point)
{
    // Without a press point there is nothing to stretch, for example after setMapMode was called
    // during the drag.
    if (m_lstPoint.isEmpty())
        return;
    const QPointF first = m_lstPoint.first();
    if (m_eMapMode == MapModeLine && m_pLineItem)
        m_pLineItem->setLine(QLineF(first, point));
    else if (m_eMapMode == MapModeEllipse && m_pEllipseItem)
        m_pEllipseItem->setRect(QRectF(first, QSizeF(point.x() - first.x(), point.y() - first.y())));
    else if (m_eMapMode == MapModeRectangle && m_pRectItem)
        m_pRectItem->setRect(QRectF(first, QSizeF(point.x() - first.x(), point.y() - first.y())));
}

void MapGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && HasCurrentMap()) {
        if (m_eMapMode == MapModeSelect && m_bMultiSelect)
            BandSelect(event->scenePos());
        else if (m_eMapMode != MapModeSelect)
            FollowFigure(event->scenePos());
    }
    QGraphicsScene::mouseMoveEvent(event);
}

int MapGraphicsScene::CountFigures(const QString& groupGuid, int subType)
{
    int count = 0;
    for (const QString& sGuid : m_pMapCtrlManager->GetMapDeviceGroupToDevice(groupGuid)) {
        const TySpMapDevice record = m_pMapCtrlManager->GetMapDevice(sGuid);
        if (record && record->dev_sub_type == subType)
            ++count;
    }
    return count;
}

// The caller makes sure that m_lstPoint is not empty and a map is current; both are used here
// untested.
void MapGraphicsScene::FinishFigure(const QPointF& point)
{
    const QPointF press = m_lstPoint.first();
    m_lstPoint.clear();
    // A click without movement makes no figure, and the drawing mode stays on for another try.
    if (press == point) {
        DropTemporaryItem();
        return;
    }
    const TySpMap map = m_pMapCtrlManager->GetCurrentMap();
    const QString group = MapGeometry::FigureGroupGuid(map->map_guid);
    // The figure group is made with the map's first figure and found by its derived guid from then
    // on.
    if (!m_pMapCtrlManager->GetMapDeviceGroup(group)) {
        TySpMapDeviceGroup figureGroup = MapGeometry::NewFigureGroup(map->map_guid);
        m_pMapCtrlManager->CreateMapDeviceGroup(map->map_guid, figureGroup, true);
    }
    const int number = CountFigures(group, MapGeometry::FigureSubType(m_eMapMode));
    TySpMapDevice record = MapGeometry::NewFigure(m_eMapMode, press, point, map->map_guid,
                                                  m_pMapCtrlManager->m_pGlobalConfig->CreateGUID(), number);
    const bool stored = m_pMapCtrlManager->CreateMapDevice(group, record, true);
    emit m_pMapCtrlManager->SignalSetAddActUnselected();
    // Selection mode returns whether or not the record was stored. It is set before the item is
    // made and announced at the end, after the temporary shape is gone.
    m_eMapMode = MapModeSelect;
    DropTemporaryItem();
    // An item is shown only for a stored record, so the scene holds no new figure that the manager
    // refused.
    if (stored)
        SendFigure(new MapItemFigure(m_pMapCtrlManager, m_pSkin, record, MapSize()));
    else
        qWarning("[MapGraphicsScene::FinishFigure] the figure %s could not be stored", qPrintable(record->dev_name));
    emit m_pMapCtrlManager->SignalSetMapMode(m_eMapMode);
}

void MapGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && HasCurrentMap()) {
        if (m_eMapMode == MapModeSelect) {
            // Positions are checked only when the left press was also seen in selection mode with
            // a map current.
            if (m_bLeftPress) {
                for (MapItemDevice* item : m_lstMapItemDevice) {
                    if (item->isItemSelected())
                        item->CheckPosition();
                }
            }
            m_bLeftPress = false;
            emit SignalGetViewPort();
        } else if (m_eMapMode <= MapModeRectangle && !m_lstPoint.isEmpty()) {
            FinishFigure(event->scenePos());
        }
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void MapGraphicsScene::slotMultiSelect(bool bPress)
{
    m_bMultiSelect = bPress;
}

void MapGraphicsScene::slotCheckMapItem()
{
    for (MapItemFigure* item : m_lstMapItemFigure) {
        if (!item->isChanged())
            continue;
        // The flag is set on a copy, so the item's own record is not marked as changed by this.
        TySpMapDevice copy(new stMapdevice(*item->record()));
        copy->is_changed = true;
        m_pMapCtrlManager->UpdateMapDevice(m_sMapGuid, m_sMapGuid, copy, true);
    }
}

void MapGraphicsScene::slotDeviceChanged(const TySpMapDevice& spDevice)
{
    if (!spDevice)
        return;
    // The record may be a camera's or a figure's, so both lists are searched, each up to its first
    // match.
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (item->record()->map_dev_guid == spDevice->map_dev_guid) {
            item->ChangeDeviceInfo(spDevice);
            break;
        }
    }
    for (MapItemFigure* item : m_lstMapItemFigure) {
        if (item->record()->map_dev_guid == spDevice->map_dev_guid) {
            item->ChangeDeviceInfo(spDevice);
            break;
        }
    }
}

void MapGraphicsScene::SlotTooltipTypeChange(int Type)
{
    for (MapItemDevice* item : m_lstMapItemDevice)
        item->SetTooltipType(Type);
}

void MapGraphicsScene::slotDeviceGroupColorActive(bool bValue)
{
    for (MapItemDevice* item : m_lstMapItemDevice)
        item->SetGroupColor(bValue);
}

void MapGraphicsScene::SlotMapDeviceEvent(_JVDEVICE_EVENT_INFO_T event)
{
    for (MapItemDevice* item : m_lstMapItemDevice) {
        // Matched by the device's guid, not the placement's, and without stopping at the first
        // hit: a camera placed several times is flagged at each place.
        if (item->record()->dev_guid == event.device_unique_key)
            item->SetAlarmFlag(true);
    }
}

// Replaces the camera's item with a new one built from the given record, rather than moving the
// old one. A record whose placement has no item here is ignored.
void MapGraphicsScene::slotCheckDevicePosition(const TySpMapDevice& Device)
{
    if (!Device)
        return;
    for (int i = 0; i < m_lstMapItemDevice.size(); ++i) {
        MapItemDevice* old = m_lstMapItemDevice[i];
        if (old->record()->map_dev_guid != Device->map_dev_guid)
            continue;
        m_lstMapItemDevice.removeAt(i);
        // The item leaves both the list and the scene before it is deleted, so neither keeps a
        // dangling pointer.
        removeItem(old);
        delete old;
        auto* item = new MapItemDevice(m_pMapCtrlManager, m_pSkin, Device, MapSize());
        item->selectedItem(true, false);
        SendDevice(item);
        // Returning at once matters, since the list has changed under the loop: the new item now
        // stands at its end.
        return;
    }
}

// Leaves the given camera as the only selected one. A record matching no camera deselects them
// all, while a null record changes nothing; figures are not touched.
void MapGraphicsScene::slotSelectDeviceChanged(const TySpMapDevice& spDevice, TySpMapDeviceGroup)
{
    if (!spDevice)
        return;
    for (MapItemDevice* item : m_lstMapItemDevice)
        item->selectedItem(item->record()->map_dev_guid == spDevice->map_dev_guid, false);
}

void MapGraphicsScene::SlotGetSelectedDevices()
{
    // The answer goes back through the manager's own list, emptied first so that no earlier
    // selection remains in it.
    m_pMapCtrlManager->m_lstSelectedDevices.clear();
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (item->isItemSelected())
            m_pMapCtrlManager->m_lstSelectedDevices.append(item->record());
    }
}

void MapGraphicsScene::ShowContextMenu(QPoint pt)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    if (!hub->IsLogined())
        return;
    // Emptied before the lock test, so a locked program keeps no entries from the last time.
    m_pContextMenu->clear();
    if (hub->IsProgramLocked())
        return;
    // The selection is kept as it is when the menu opens, because popup() returns at once and
    // slotActMultiView reads the list later.
    m_lstMenuDevice.clear();
    bool moveActive = false;
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (!item->isItemSelected())
            continue;
        m_lstMenuDevice.append(item->record());
        moveActive = moveActive || item->isMoveActive();
    }
    // Two or more cameras offer the multi-view; a single one offers the opposite of its present
    // move state.
    if (m_lstMenuDevice.size() > 1)
        m_pContextMenu->addAction(m_pActMultiView);
    else if (m_lstMenuDevice.size() == 1)
        m_pContextMenu->addAction(moveActive ? m_pActMoveDeactive : m_pActMoveActive);
    m_pContextMenu->setMinimumWidth(185);
    m_pContextMenu->popup(pt);
}

// Unlike slotActMultiView, this and slotActMoveDeactive use the selection at the time of the
// click, not the list saved when the menu opened.
void MapGraphicsScene::slotActMoveActive()
{
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (item->isItemSelected())
            item->SetMovaActive(true);
    }
}

void MapGraphicsScene::slotActMoveDeactive()
{
    for (MapItemDevice* item : m_lstMapItemDevice) {
        if (item->isItemSelected())
            item->SetMovaActive(false);
    }
}

void MapGraphicsScene::slotActMultiView()
{
    emit m_pMapCtrlManager->SignalMultiView(m_lstMenuDevice);
}
