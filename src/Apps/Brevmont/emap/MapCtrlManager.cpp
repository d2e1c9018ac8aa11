/*
 * Serves as the hub between the map windows: calls come in as methods and go out as signals, with
 * the current map and a few mode flags kept in between. Data requests take one of two paths.
 * Outside edit mode they go to the global configuration; in edit mode they are emitted as signals
 * for connected slots to answer. Getters pick the answer up from a member, while creates, updates
 * and deletes use the signal's return value. Both need direct connections, as the result is read
 * as soon as the emit returns.
 */
#include "MapCtrlManager.h"

#include "MapMode.h"
#include "QGlobalConfig.h"

#include <QDebug>

// m_pDeviceConfig is initialised from m_pGlobalConfig, so the class has to declare m_pGlobalConfig
// first.
MapCtrlManager::MapCtrlManager()
    : m_pGlobalConfig(QGlobalConfig::GetInstance()), m_pDeviceConfig(m_pGlobalConfig)
{
    // Registers the type under this name so that queued connections can carry it.
    qRegisterMetaType<quintptr>("quintptr");
    initialize();
}

MapCtrlManager::~MapCtrlManager()
{
    qDebug() << "MapCtrlManager delete";
}

void MapCtrlManager::initialize()
{
    // The kept connection stops a second call from connecting again, which would deliver device
    // events twice.
    if (!m_eventConnection)
        m_eventConnection = connect(m_pGlobalConfig, &QGlobalConfig::SignalDeviceEvent, this,
                                    &MapCtrlManager::SlotDeviceEvent);
}

// Asks by signal and returns what a slot has put into the given member while emitRequest() ran. A
// queued slot would answer too late.
template <class Answer, class Emit> Answer MapCtrlManager::Request(Answer& answer, Emit emitRequest)
{
    // Clearing first keeps an earlier answer from being returned when no slot replies; the caller
    // then gets a null pointer or an empty list.
    answer = Answer();
    emitRequest();
    // Returned by value, so the next request of the same kind does not clear what this caller
    // holds.
    return answer;
}

// An empty identifier gives a null result without asking either source; the other single-object
// getters below do the same.
TySpMapDevice MapCtrlManager::GetMapDevice(const QString& sGuid)
{
    if (sGuid.isEmpty())
        return {};
    if (!m_bEditMode)
        return m_pGlobalConfig->GetMapDevice(sGuid);
    return Request(m_spMapDevice, [&] { emit signalGetMapDevice(sGuid); });
}

TySpMapDeviceGroup MapCtrlManager::GetMapDeviceGroup(const QString& sGuid)
{
    if (sGuid.isEmpty())
        return {};
    if (!m_bEditMode)
        return m_pGlobalConfig->GetMapDeviceGroup(sGuid);
    return Request(m_spMapDeviceGroup, [&] { emit signalGetMapDeviceGroup(sGuid); });
}

TySpMap MapCtrlManager::GetMap(const QString& sGuid)
{
    if (sGuid.isEmpty())
        return {};
    if (!m_bEditMode)
        return m_pGlobalConfig->GetMap(sGuid);
    return Request(m_spMap, [&] { emit signalGetMap(sGuid); });
}

TySpMapGroup MapCtrlManager::GetMapGroup(const QString& sGuid)
{
    if (sGuid.isEmpty())
        return {};
    if (!m_bEditMode)
        return m_pGlobalConfig->GetMapGroup(sGuid);
    return Request(m_spMapGroup, [&] { emit signalGetMapGroup(sGuid); });
}

QList<QString> MapCtrlManager::GetMapDeviceGroupToDevice(const QString& sGuid)
{
    // Unlike the getters for single objects, the three list getters pass an empty identifier to
    // the global configuration, even in edit mode.
    if (!m_bEditMode || sGuid.isEmpty())
        return m_pGlobalConfig->GetMapDeviceGroupToDevice(sGuid);
    return Request(m_lstMapDeviceGroupToDevice, [&] { emit signalGetMapDeviceGroupToDevice(sGuid); });
}

QList<QString> MapCtrlManager::GetMapGroupToMap(const QString& sGuid)
{
    if (!m_bEditMode || sGuid.isEmpty())
        return m_pGlobalConfig->GetMapGroupToMap(sGuid);
    return Request(m_lstMapGroupToMap, [&] { emit signalGetMapGroupToMap(sGuid); });
}

QList<QString> MapCtrlManager::GetMapToMapDeviceGroup(const QString& sGuid)
{
    if (!m_bEditMode || sGuid.isEmpty())
        return m_pGlobalConfig->GetMapToMapDeviceGroup(sGuid);
    return Request(m_lstMapToMapDeviceGroup, [&] { emit signalGetMapToMapDeviceGroup(sGuid); });
}

QList<TySpMap> MapCtrlManager::GetAllMap(bool bAll)
{
    if (!m_bEditMode)
        return m_pGlobalConfig->GetAllMap(bAll);
    // The signal has no parameter for bAll, so the flag counts only outside edit mode;
    // GetAllMapGroup() works alike.
    return Request(m_lstAllMap, [&] { emit signalGetAllMap(); });
}

QList<TySpMapGroup> MapCtrlManager::GetAllMapGroup(bool bAll)
{
    if (!m_bEditMode)
        return m_pGlobalConfig->GetAllMapGroup(bAll);
    return Request(m_lstAllMapGroup, [&] { emit signalGetAllMapGroup(); });
}

bool MapCtrlManager::CreateMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB)
{
    // In edit mode the result is that of the connected slot: the last one called if there are
    // several, false if there is none. The same holds for the creates, updates and deletes below.
    return m_bEditMode ? emit signalCreateMapDevice(sParentGuid, spMapDeviceInfo, bAccessDB)
                       : m_pGlobalConfig->CreateMapDevice(sParentGuid, spMapDeviceInfo, bAccessDB);
}

bool MapCtrlManager::CreateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                          bool bAccessDB)
{
    return m_bEditMode ? emit signalCreateMapDeviceGroup(sParentGuid, spMapDeviceGroupInfo, bAccessDB)
                       : m_pGlobalConfig->CreateMapDeviceGroup(sParentGuid, spMapDeviceGroupInfo, bAccessDB);
}

bool MapCtrlManager::CreateMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalCreateMap(sParentGuid, spMapInfo, bAccessDB)
                       : m_pGlobalConfig->CreateMap(sParentGuid, spMapInfo, bAccessDB);
}

bool MapCtrlManager::CreateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalCreateMapGroup(spMapGroupInfo, bAccessDB)
                       : m_pGlobalConfig->CreateMapGroup(spMapGroupInfo, bAccessDB);
}

bool MapCtrlManager::UpdateMapDevice(const QString& sParentGuid, const QString& sSetupParentGuid,
                                     TySpMapDevice& spMapDeviceInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalUpdateMapDevice(sParentGuid, sSetupParentGuid, spMapDeviceInfo, bAccessDB)
                       : m_pGlobalConfig->UpdateMapDevice(sParentGuid, sSetupParentGuid, spMapDeviceInfo, bAccessDB);
}

bool MapCtrlManager::UpdateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                          bool bAccessDB)
{
    return m_bEditMode ? emit signalUpdateMapDeviceGroup(sParentGuid, spMapDeviceGroupInfo, bAccessDB)
                       : m_pGlobalConfig->UpdateMapDeviceGroup(sParentGuid, spMapDeviceGroupInfo, bAccessDB);
}

bool MapCtrlManager::UpdateMap(const QString& sParentGuid, const QString& sSetupParentGuid, TySpMap& spMapInfo,
                               bool bAccessDB)
{
    return m_bEditMode ? emit signalUpdateMap(sParentGuid, sSetupParentGuid, spMapInfo, bAccessDB)
                       : m_pGlobalConfig->UpdateMap(sParentGuid, sSetupParentGuid, spMapInfo, bAccessDB);
}

bool MapCtrlManager::UpdateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalUpdateMapGroup(spMapGroupInfo, bAccessDB)
                       : m_pGlobalConfig->UpdateMapGroup(spMapGroupInfo, bAccessDB);
}

bool MapCtrlManager::DeleteMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalDeleteMapGroup(spMapGroupInfo, bAccessDB)
                       : m_pGlobalConfig->DeleteMapGroup(spMapGroupInfo, bAccessDB);
}

bool MapCtrlManager::DeleteMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalDeleteMap(sParentGuid, spMapInfo, bAccessDB)
                       : m_pGlobalConfig->DeleteMap(sParentGuid, spMapInfo, bAccessDB);
}

bool MapCtrlManager::DeleteMapDeviceGroup(TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalDeleteMapDeviceGroup(spMapDeviceGroupInfo, bAccessDB)
                       : m_pGlobalConfig->DeleteMapDeviceGroup(spMapDeviceGroupInfo, bAccessDB);
}

bool MapCtrlManager::DeleteMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB)
{
    return m_bEditMode ? emit signalDeleteMapDevice(sParentGuid, spMapDeviceInfo, bAccessDB)
                       : m_pGlobalConfig->DeleteMapDevice(sParentGuid, spMapDeviceInfo, bAccessDB);
}

// The four overloads that take only an identifier do not look at the edit mode and go straight to
// the global configuration.
bool MapCtrlManager::UpdateMapDevice(const QString& sGuid)
{
    return m_pGlobalConfig->UpdateMapDevice(sGuid);
}

bool MapCtrlManager::UpdateMapDeviceGroup(const QString& sGuid)
{
    return m_pGlobalConfig->UpdateMapDeviceGroup(sGuid);
}

bool MapCtrlManager::UpdateMap(const QString& sGuid)
{
    return m_pGlobalConfig->UpdateMap(sGuid);
}

bool MapCtrlManager::UpdateMapGroup(const QString& sGuid)
{
    return m_pGlobalConfig->UpdateMapGroup(sGuid);
}

TySpDeviceInfo MapCtrlManager::GetDeviceByUniqueKey(const QString& sKey) const
{
    // An empty key gives a null result without a lookup.
    return m_pDeviceConfig && !sKey.isEmpty() ? m_pDeviceConfig->GetDeviceByUniqueKey(sKey) : TySpDeviceInfo();
}

// Walks the device groups of the device's map in list order and returns the first that lists the
// device, or null if none does. It uses the getters above, so in edit mode it searches the data
// being edited.
TySpMapDeviceGroup MapCtrlManager::FindDeviceGroup(const TySpMapDevice& spDevice)
{
    if (!spDevice)
        return {};
    for (const QString& sGroup : GetMapToMapDeviceGroup(spDevice->map_guid)) {
        if (GetMapDeviceGroupToDevice(sGroup).contains(spDevice->map_dev_guid))
            return GetMapDeviceGroup(sGroup);
    }
    return {};
}

void MapCtrlManager::NoteUngrouped(const TySpMapDevice& spDevice)
{
    // Warns once per device identifier, so repeated changes to the same device do not fill the
    // log.
    if (m_setUngroupedNoted.contains(spDevice->map_dev_guid))
        return;
    m_setUngroupedNoted.insert(spDevice->map_dev_guid);
    qWarning("[MapCtrlManager::slotChangeMapDeviceInfo] no device group of map %s lists %s; not stored",
             qPrintable(spDevice->map_guid), qPrintable(spDevice->map_dev_guid));
}

void MapCtrlManager::SelectItem(TySpMapDevice spDevice)
{
    // The group is null when no group lists the device, so receivers have to allow for a device
    // without one.
    emit ShowDevice(spDevice, FindDeviceGroup(spDevice));
}

void MapCtrlManager::UnSelectItem()
{
    // Two null pointers tell the listeners that nothing is selected.
    emit ShowDevice(TySpMapDevice(), TySpMapDeviceGroup());
}

QList<TySpMapDeviceGroup> MapCtrlManager::GetMapFromDeviceGroupList(const QString& sMapGuid)
{
    QList<TySpMapDeviceGroup> lstGroups;
    // Groups keep the order of the identifiers and are not filtered, so a lookup without a result
    // leaves a null entry in the list.
    for (const QString& sGroup : GetMapToMapDeviceGroup(sMapGuid))
        lstGroups.append(GetMapDeviceGroup(sGroup));
    return lstGroups;
}

// Type 4 shows the map, and types 1 and 2 show a device and move the view to it. Other types, or 1
// and 2 with a null device, do nothing. The result is true in all cases.
bool MapCtrlManager::ShowMapNDevice(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType)
{
    if (nType == 4) {
        // Stored before the signal, so a listener that calls setCropRect() while handling ShowMap
        // writes to the new map and not to the former one.
        m_spCurrentMap = spMap;
        emit ShowMap(spMap);
    } else if ((nType == 1 || nType == 2) && spDevice) {
        emit ShowDevice(spDevice, FindDeviceGroup(spDevice));
        emit ViewPortMoveToDevice(spDevice);
    }
    return true;
}

// Stores a changed device under the group that lists it and announces the change only if storing
// succeeded. A device in no group is logged and not stored.
void MapCtrlManager::slotChangeMapDeviceInfo(const TySpMapDevice& Device)
{
    const TySpMapDeviceGroup spGroup = FindDeviceGroup(Device);
    if (!spGroup) {
        NoteUngrouped(Device);
        return;
    }
    // UpdateMapDevice() takes a reference it may change, so it gets a local pointer and the
    // caller's stays as it is.
    TySpMapDevice spStored = Device;
    if (UpdateMapDevice(spGroup->group_guid, spGroup->group_guid, spStored, true))
        emit SignalChangeDeviceInfo(Device);
}

void MapCtrlManager::SlotDeviceEvent(_JVDEVICE_EVENT_INFO_T event)
{
    // Events that arrive in edit mode are dropped, not kept for later.
    if (!m_bEditMode)
        emit SignalMapDeviceEvent(event);
}

bool MapCtrlManager::AddItem(int nKind)
{
    // Kinds outside the range are ignored but still return true, so the result does not tell
    // whether the mode was set.
    if (nKind < MapModeFirst || nKind > MapModeLast)
        return true;
    // Set before the signal, so listeners already find the flag on.
    m_bAddItem = true;
    emit SignalSetMapMode(nKind);
    return true;
}

void MapCtrlManager::setCropRect(QPointF ptOrigin, QSizeF size, bool bToKeymap, int nZoom)
{
    // Without a current map there is nowhere to keep the crop, and no signal goes out.
    if (!m_spCurrentMap)
        return;
    // The crop is written into the map object given to ShowMapNDevice() before the signal, so
    // listeners that read the map find the new values. Equal values are signalled too; on the
    // mini-map's side KeyMapCropItem::updateRect() ends the loop.
    m_spCurrentMap->crop = size;
    m_spCurrentMap->crop_origin = ptOrigin;
    emit signalCropChange(ptOrigin, size, bToKeymap, nZoom);
}

void MapCtrlManager::slotSetCropRect(QPointF ptOrigin, QSizeF size, bool bToKeymap, int nZoom)
{
    setCropRect(ptOrigin, size, bToKeymap, nZoom);
}

void MapCtrlManager::ZoomRect(int nZoom)
{
    // Carries the mini-map's wheel steps, 1 or -1, to the listeners; the stored crop does not
    // change here.
    emit SignalZoomRect(nZoom);
}

bool MapCtrlManager::GetMapItemMoved()
{
    emit SignalMapItemCheck();
    return false;
}

void MapCtrlManager::getSelectedDevices()
{
    // Only sends the request; the selection has to come back by another way, as nothing is
    // returned.
    emit SignalGetSelectedDevices();
}

void MapCtrlManager::SetChangeTooltipType(int nType)
{
    // An unchanged type is not signalled, so listeners react to real changes only.
    if (nType == m_nTooltipType)
        return;
    m_nTooltipType = nType;
    emit SignalTooltipTypeChange(nType);
}

void MapCtrlManager::ShowContextMenu(QPoint pt)
{
    emit SignalShowPopupMenu(pt);
}

void MapCtrlManager::SetDeviceGroupColorActive(bool bValue)
{
    emit SignalDeviceGroupColorActive(bValue);
}

void MapCtrlManager::slotMultiSelect(bool bPress)
{
    // Only the flag changes and no signal goes out, so the new state takes effect when the flag is
    // next read.
    m_bMultiSelect = bPress;
}

// This and the window switches below keep no state: a listener connected later does not learn the
// last value, and a repeated value is sent again.
void MapCtrlManager::setPropertyWnd(bool bShow)
{
    emit SignalSetPropertyWnd(bShow);
}

void MapCtrlManager::setLiveWnd(bool bShow)
{
    emit SignalSetLiveWndWnd(bShow);
}

void MapCtrlManager::setMinimapWnd(bool bShow)
{
    emit SignalSetMinimapWnd(bShow);
}

void MapCtrlManager::setFullScreen(bool bFull)
{
    emit SignalsetFullScreen(bFull);
}

void MapCtrlManager::sceneMouseMapDragDrop(int x, int y)
{
    // The coordinates are passed on as given, without conversion.
    emit mouseMapDragDrop(x, y);
}
