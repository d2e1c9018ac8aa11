/*
 * Holds the e-map records and their relations in maps of its own while the setup is edited. Load()
 * fills them from the configuration, Attach() ties them to a hub, and WriteBack() hands them back.
 * The hub asks by signal: a Get slot leaves its answer in the hub's members, where the hub reads
 * it afterwards, while the Create, Update and Delete slots answer with a bool. Records are keyed
 * by guid, and relations are multimaps from a parent's guid to its children's guids.
 */
#include "MapWorkingCopy.h"

#include "MapCtrlManager.h"
#include "QGlobalConfig.h"

namespace {

// Makes a new object through T's copy constructor, so later changes to the caller's record do not
// reach the stored one. The record must not be null.
template <class T> QSharedPointer<T> Copy(const QSharedPointer<T>& record)
{
    return QSharedPointer<T>(new T(*record));
}

// Hands out the stored object itself, not a copy: what the hub changes in it is changed here at
// once. An unknown id sets the answer to null.
template <class T> void Find(const QMap<QString, QSharedPointer<T>>& records, const QString& id,
                             QSharedPointer<T>& answer)
{
    answer = records.value(id);
}

// True whatever happens, so that callers can put it last in their chain of checks. A record
// already stored under the guid is replaced.
template <class T> bool Create(QMap<QString, QSharedPointer<T>>& records, const QString& guid,
                               const QSharedPointer<T>& record)
{
    records.insert(guid, Copy(record));
    return true;
}

// Never adds a record: an unknown or empty guid is refused and the map stays as it was.
template <class T> bool Replace(QMap<QString, QSharedPointer<T>>& records, const QString& guid,
                                const QSharedPointer<T>& record)
{
    if (!record || guid.isEmpty() || !records.contains(guid))
        return false;
    records.insert(guid, Copy(record));
    return true;
}

// Moves the first link (oldKey, value) to (newKey, value); false when there is none.
bool MoveLink(QMultiMap<QString, QString>& relation, const QString& oldKey, const QString& newKey,
              const QString& value)
{
    // Looks for the exact pair, so the parent's other children stay. With (A, m1) and (A, m2),
    // moving m1 from A to B leaves (A, m2) and (B, m1). When both keys are equal the link is taken
    // out and put back, which makes it the first in values().
    const auto it = relation.find(oldKey, value);
    if (it == relation.end())
        return false;
    relation.erase(it);
    relation.insert(newKey, value);
    return true;
}

template <class T> int CountMarked(const QMap<QString, QSharedPointer<T>>& records)
{
    int count = 0;
    // Adds 0 or 1 per record: one that is both new and changed counts once, and null entries do
    // not count.
    for (const auto& record : records)
        count += record && (record->is_new || record->is_changed || record->is_deleted);
    return count;
}

} // namespace

MapWorkingCopy::MapWorkingCopy(QGlobalConfig* config, QObject* parent) : QObject(parent), m_pConfig(config) {}

// Has to run before any Get slot, as those write through m_pManager without a null check.
void MapWorkingCopy::Attach(MapCtrlManager* manager)
{
    m_pManager = manager;
    connect(manager, &MapCtrlManager::signalGetMapDevice, this, &MapWorkingCopy::slotGetMapDevice);
    connect(manager, &MapCtrlManager::signalGetMapDeviceGroup, this, &MapWorkingCopy::slotGetMapDeviceGroup);
    connect(manager, &MapCtrlManager::signalGetMap, this, &MapWorkingCopy::slotGetMap);
    connect(manager, &MapCtrlManager::signalGetMapGroup, this, &MapWorkingCopy::slotGetMapGroup);
    connect(manager, &MapCtrlManager::signalGetMapDeviceGroupToDevice, this,
            &MapWorkingCopy::slotGetMapDeviceGroupToDevice);
    connect(manager, &MapCtrlManager::signalGetMapGroupToMap, this, &MapWorkingCopy::slotGetMapGroupToMap);
    connect(manager, &MapCtrlManager::signalGetMapToMapDeviceGroup, this,
            &MapWorkingCopy::slotGetMapToMapDeviceGroup);
    connect(manager, &MapCtrlManager::signalGetMapToMapFigure, this, &MapWorkingCopy::slotGetMapToMapFigure);
    connect(manager, &MapCtrlManager::signalGetAllMapGroup, this, &MapWorkingCopy::slotGetAllMapGroup);
    connect(manager, &MapCtrlManager::signalGetAllMap, this, &MapWorkingCopy::slotGetAllMap);
    connect(manager, &MapCtrlManager::signalCreateMapDevice, this, &MapWorkingCopy::slotCreateMapDevice);
    connect(manager, &MapCtrlManager::signalCreateMapDeviceGroup, this, &MapWorkingCopy::slotCreateMapDeviceGroup);
    connect(manager, &MapCtrlManager::signalCreateMap, this, &MapWorkingCopy::slotCreateMap);
    connect(manager, &MapCtrlManager::signalCreateMapGroup, this, &MapWorkingCopy::slotCreateMapGroup);
    connect(manager, &MapCtrlManager::signalUpdateMapDevice, this, &MapWorkingCopy::slotUpdateMapDevice);
    connect(manager, &MapCtrlManager::signalUpdateMapDeviceGroup, this, &MapWorkingCopy::slotUpdateMapDeviceGroup);
    connect(manager, &MapCtrlManager::signalUpdateMap, this, &MapWorkingCopy::slotUpdateMap);
    connect(manager, &MapCtrlManager::signalUpdateMapGroup, this, &MapWorkingCopy::slotUpdateMapGroup);
    connect(manager, &MapCtrlManager::signalDeleteMapGroup, this, &MapWorkingCopy::slotDeleteMapGroup);
    connect(manager, &MapCtrlManager::signalDeleteMap, this, &MapWorkingCopy::slotDeleteMap);
    connect(manager, &MapCtrlManager::signalDeleteMapDeviceGroup, this, &MapWorkingCopy::slotDeleteMapDeviceGroup);
    connect(manager, &MapCtrlManager::signalDeleteMapDevice, this, &MapWorkingCopy::slotDeleteMapDevice);
}

// Replaces all seven containers, so edits not yet written back are lost from them. Relations and
// records have to be loaded together, since the links name records by guid.
void MapWorkingCopy::Load()
{
    MapDeviceGroupToDevice = m_pConfig->OutputMapDeviceGroupToDevice();
    MapGroupToMap = m_pConfig->OutputMapGroupToMap();
    MapGuidToMapDeviceGroup = m_pConfig->OutputMapGuidToMapDeviceGroup();
    GuidToMapDevice = m_pConfig->OutputGuidToMapDevice();
    GuidToMapDeviceGroup = m_pConfig->OutputGuidToMapDeviceGroup();
    GuidToMap = m_pConfig->OutputGuidToMap();
    GuidToMapGroup = m_pConfig->OutputGuidToMapGroup();
}

// Hands over all the containers, marked or not. Relations carry no marks and do not count: one
// changed map and two deleted placements give 3, while a link moved on its own would add nothing.
int MapWorkingCopy::WriteBack()
{
    m_pConfig->InputMapDeviceGroupToDevice(MapDeviceGroupToDevice);
    m_pConfig->InputMapGroupToMap(MapGroupToMap);
    m_pConfig->InputMapGuidToMapDeviceGroup(MapGuidToMapDeviceGroup);
    m_pConfig->InputGuidToMapDevice(GuidToMapDevice);
    m_pConfig->InputGuidToMapDeviceGroup(GuidToMapDeviceGroup);
    m_pConfig->InputGuidToMap(GuidToMap);
    m_pConfig->InputGuidToMapGroup(GuidToMapGroup);
    return CountMarked(GuidToMapDevice) + CountMarked(GuidToMapDeviceGroup) + CountMarked(GuidToMap)
        + CountMarked(GuidToMapGroup);
}

// The result tells whether this call marked anything; placements already deleted are passed over.
bool MapWorkingCopy::MarkPlacementsOfMissingDevices()
{
    bool marked = false;
    // Placements with a dev_main_type above 5 or an empty dev_guid are kept without asking the
    // configuration.
    for (TySpMapDevice& placement : GuidToMapDevice) {
        if (!placement || placement->is_deleted || placement->dev_main_type > 5 || placement->dev_guid.isEmpty()
            || m_pConfig->GetDeviceByUniqueKey(placement->dev_guid))
            continue;
        // The placement stays in the map, and its link in the relation; only its mark changes.
        placement->MarkDeleted();
        marked = true;
    }
    return marked;
}

// An empty id leaves the hub's previous answer standing, whereas an unknown one sets it to null.
// The device group request below does the same.
void MapWorkingCopy::slotGetMapDevice(const QString& id)
{
    if (!id.isEmpty())
        Find(GuidToMapDevice, id, m_pManager->m_spMapDevice);
}

void MapWorkingCopy::slotGetMapDeviceGroup(const QString& id)
{
    if (!id.isEmpty())
        Find(GuidToMapDeviceGroup, id, m_pManager->m_spMapDeviceGroup);
}

// Unlike the two requests above, an empty id is looked up as well; with no record under it, the
// answer becomes null.
void MapWorkingCopy::slotGetMap(const QString& id)
{
    Find(GuidToMap, id, m_pManager->m_spMap);
}

void MapWorkingCopy::slotGetMapGroup(const QString& id)
{
    Find(GuidToMapGroup, id, m_pManager->m_spMapGroup);
}

// Answers with guids, not records, the latest link first; an unknown id gives an empty list.
// Children marked deleted are still listed, because deleting leaves the links alone.
void MapWorkingCopy::slotGetMapDeviceGroupToDevice(const QString& id)
{
    m_pManager->m_lstMapDeviceGroupToDevice = MapDeviceGroupToDevice.values(id);
}

void MapWorkingCopy::slotGetMapGroupToMap(const QString& id)
{
    m_pManager->m_lstMapGroupToMap = MapGroupToMap.values(id);
}

void MapWorkingCopy::slotGetMapToMapDeviceGroup(const QString& id)
{
    m_pManager->m_lstMapToMapDeviceGroup = MapGuidToMapDeviceGroup.values(id);
}

// Figures have no relation of their own here: the answer is the same list as for the map's device
// groups.
void MapWorkingCopy::slotGetMapToMapFigure(const QString& id)
{
    m_pManager->m_lstMapToMapFigure = MapGuidToMapDeviceGroup.values(id);
}

// Includes groups marked deleted, so the receiver has to look at is_deleted itself.
void MapWorkingCopy::slotGetAllMapGroup()
{
    m_pManager->m_lstAllMapGroup = GuidToMapGroup.values();
}

void MapWorkingCopy::slotGetAllMap()
{
    m_pManager->m_lstAllMap = GuidToMap.values();
}

// The parent group is checked before anything is stored, so a refused call leaves neither a record
// nor a link. The hub's record is copied; its later changes need an update to get in here.
bool MapWorkingCopy::slotCreateMapDevice(const QString& deviceGroupId, TySpMapDevice& record, bool)
{
    if (!record || !GuidToMapDeviceGroup.contains(deviceGroupId) || !Create(GuidToMapDevice, record->map_dev_guid, record))
        return false;
    MapDeviceGroupToDevice.insert(deviceGroupId, record->map_dev_guid);
    return true;
}

bool MapWorkingCopy::slotCreateMapDeviceGroup(const QString& mapId, TySpMapDeviceGroup& record, bool)
{
    if (!record || !GuidToMap.contains(mapId) || !Create(GuidToMapDeviceGroup, record->group_guid, record))
        return false;
    MapGuidToMapDeviceGroup.insert(mapId, record->group_guid);
    return true;
}

// The same order as for placements: the map group has to be known first, then the record is stored
// and linked.
bool MapWorkingCopy::slotCreateMap(const QString& mapGroupId, TySpMap& record, bool)
{
    if (!record || !GuidToMapGroup.contains(mapGroupId) || !Create(GuidToMap, record->map_guid, record))
        return false;
    MapGroupToMap.insert(mapGroupId, record->map_guid);
    return true;
}

// Map groups are the top level, so there is no parent to check and no link to add.
bool MapWorkingCopy::slotCreateMapGroup(TySpMapGroup& record, bool)
{
    return record && Create(GuidToMapGroup, record->map_group_guid, record);
}

// The record is stored before the link is moved. False can therefore also mean that no link from
// oldGroupId was found, with the new record already in the map. For an edit within one group both
// ids are the same.
bool MapWorkingCopy::slotUpdateMapDevice(const QString& oldGroupId, const QString& newGroupId,
                                         TySpMapDevice& record, bool)
{
    return record && Replace(GuidToMapDevice, record->map_dev_guid, record)
        && MoveLink(MapDeviceGroupToDevice, oldGroupId, newGroupId, record->map_dev_guid);
}

// Leaves the link to the map as it is; the map's id is not used.
bool MapWorkingCopy::slotUpdateMapDeviceGroup(const QString&, TySpMapDeviceGroup& record, bool)
{
    return record && Replace(GuidToMapDeviceGroup, record->group_guid, record);
}

bool MapWorkingCopy::slotUpdateMap(const QString& oldGroupId, const QString& newGroupId, TySpMap& record, bool)
{
    if (!record || !Replace(GuidToMap, record->map_guid, record))
        return false;
    // The result of the move is not passed on: the update counts as done once the record is
    // stored, even when oldGroupId had no link to this map.
    MoveLink(MapGroupToMap, oldGroupId, newGroupId, record->map_guid);
    return true;
}

bool MapWorkingCopy::slotUpdateMapGroup(TySpMapGroup& record, bool)
{
    return record && Replace(GuidToMapGroup, record->map_group_guid, record);
}

// Stores the record as it is handed in and sets no mark itself, so the caller has to have marked
// it deleted. The maps of the group and their links are not touched.
bool MapWorkingCopy::slotDeleteMapGroup(TySpMapGroup& record, bool)
{
    return record && Replace(GuidToMapGroup, record->map_group_guid, record);
}

// The map keeps its place in the relation and its device groups stay unmarked; each of those needs
// a request of its own.
bool MapWorkingCopy::slotDeleteMap(const QString&, TySpMap& record, bool)
{
    return record && Replace(GuidToMap, record->map_guid, record);
}

bool MapWorkingCopy::slotDeleteMapDeviceGroup(TySpMapDeviceGroup& record, bool)
{
    return record && Replace(GuidToMapDeviceGroup, record->group_guid, record);
}

// Keeps the link to the device group, so the guid still turns up in
// slotGetMapDeviceGroupToDevice(). A placement not stored here gives false.
bool MapWorkingCopy::slotDeleteMapDevice(const QString&, TySpMapDevice& record, bool)
{
    return record && Replace(GuidToMapDevice, record->map_dev_guid, record);
}
