#include "SetupMapMerge.h"

#include "QGlobalConfig.h"

#include <QMultiMap>

namespace SELVANTAV2 {

namespace {

enum Mark { None, New, Changed, Deleted };

template <class Record> Mark MarkOf(const Record& record)
{
    if (!record)
        return None;
    if (record->is_new)
        return New;
    if (record->is_changed)
        return Changed;
    return record->is_deleted ? Deleted : None;
}

// A copy of a setup record without its editing marks, to be stored in the running
// configuration.
template <class Record> QSharedPointer<Record> Unmarked(const QSharedPointer<Record>& record)
{
    QSharedPointer<Record> copy(new Record(*record));
    static_cast<stMapEditFlags&>(*copy) = stMapEditFlags();
    return copy;
}

// The records of a kind that carry the deleted mark, found over all of the copy's
// records: the editor may have unlinked them already.
template <class Record> QList<QSharedPointer<Record>> DeletedOf(const QMap<QString, QSharedPointer<Record>>& records)
{
    QList<QSharedPointer<Record>> deleted;
    for (const QSharedPointer<Record>& record : records) {
        if (MarkOf(record) == Deleted)
            deleted << record;
    }
    return deleted;
}

// The running device group that lists the item, or an empty id.
QString RunningGroupOf(QGlobalConfig* running, const TySpMapDevice& item)
{
    for (const QString& groupId : running->GetMapToMapDeviceGroup(item->map_guid)) {
        if (running->GetMapDeviceGroupToDevice(groupId).contains(item->map_dev_guid))
            return groupId;
    }
    return QString();
}

// The first map group of groups whose maps in config list the map.
QString GroupListing(QGlobalConfig* config, const QList<TySpMapGroup>& groups, const QString& mapGuid)
{
    for (const TySpMapGroup& group : groups) {
        if (config->GetMapGroupToMap(group->map_group_guid).contains(mapGuid))
            return group->map_group_guid;
    }
    return QString();
}

// Every device group of every map of the setup copy, keyed by its map.
QMultiMap<QString, TySpMapDeviceGroup> PlacedGroups(QGlobalConfig* setup)
{
    QMultiMap<QString, TySpMapDeviceGroup> placed;
    for (const TySpMap& map : setup->GetAllMap(true)) {
        for (const QString& id : setup->GetMapToMapDeviceGroup(map->map_guid)) {
            if (const TySpMapDeviceGroup group = setup->GetMapDeviceGroup(id))
                placed.insert(map->map_guid, group);
        }
    }
    return placed;
}

} // namespace

void SetupMapMerge::Run(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    ReloadMapGroupConfigData(setupConfig, running);
    ReloadMapConfigData(setupConfig, running);
    ReloadMapDeviceGroupConfigData(setupConfig, running);
    ReloadMapDeviceConfigData(setupConfig, running);
}

void SetupMapMerge::ReloadMapGroupConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    QList<TySpMapGroup> sorted[4];
    for (const TySpMapGroup& group : setupConfig->GetAllMapGroup(true))
        sorted[MarkOf(group)] << group;
    for (const TySpMapGroup& group : sorted[New]) {
        TySpMapGroup stored = Unmarked(group);
        running->CreateMapGroup(stored, true);
    }
    for (const TySpMapGroup& group : sorted[Changed]) {
        TySpMapGroup stored = Unmarked(group);
        running->UpdateMapGroup(stored, true);
    }
    for (TySpMapGroup group : sorted[Deleted])
        running->DeleteMapGroup(group, true);
}

void SetupMapMerge::ReloadMapConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    QList<TySpMap> sorted[4];
    for (const TySpMap& map : setupConfig->GetAllMap(true))
        sorted[MarkOf(map)] << map;
    const QList<TySpMapGroup> runningGroups = running->GetAllMapGroup(false);
    const QList<TySpMapGroup> setupGroups = setupConfig->GetAllMapGroup(true);
    // A group deleted by the group merge still holds its links: its maps are found there.
    const QList<TySpMapGroup> linkedGroups = runningGroups + setupGroups;
    for (const TySpMap& map : sorted[New]) {
        const QString group = GroupListing(setupConfig, runningGroups, map->map_guid);
        TySpMap stored = Unmarked(map);
        if (!group.isEmpty())
            running->CreateMap(group, stored, true);
    }
    for (const TySpMap& map : sorted[Changed]) {
        const TySpMap current = running->GetMap(map->map_guid);
        const QString oldGroup = GroupListing(running, linkedGroups, map->map_guid);
        const QString newGroup = GroupListing(setupConfig, setupGroups, map->map_guid);
        // A map moved to another group is written even when its own fields are equal.
        if (current && QGlobalConfig::IsEqualMapInfoUsingSetup(current, map) && oldGroup == newGroup)
            continue;
        TySpMap stored = Unmarked(map);
        if (!oldGroup.isEmpty() && !newGroup.isEmpty())
            running->UpdateMap(oldGroup, newGroup, stored, true);
    }
    for (TySpMap map : sorted[Deleted]) {
        const QString group = GroupListing(running, linkedGroups, map->map_guid);
        if (!group.isEmpty())
            running->DeleteMap(group, map, true);
    }
}

void SetupMapMerge::ReloadMapDeviceGroupConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(setupConfig);
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        const Mark mark = MarkOf(it.value());
        TySpMapDeviceGroup stored = mark == New || mark == Changed ? Unmarked(it.value()) : TySpMapDeviceGroup();
        if (mark == New)
            running->CreateMapDeviceGroup(it.key(), stored, true);
        else if (mark == Changed)
            running->UpdateMapDeviceGroup(it.key(), stored, true);
    }
    for (const TySpMapDeviceGroup& group : DeletedOf(setupConfig->OutputGuidToMapDeviceGroup())) {
        if (TySpMapDeviceGroup stored = running->GetMapDeviceGroup(group->group_guid))
            running->DeleteMapDeviceGroup(stored, true);
    }
}

void SetupMapMerge::ReloadMapDeviceConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(setupConfig);
    for (const TySpMapDeviceGroup& group : placed) {
        for (const QString& id : setupConfig->GetMapDeviceGroupToDevice(group->group_guid)) {
            const TySpMapDevice item = setupConfig->GetMapDevice(id);
            const Mark mark = MarkOf(item);
            if (mark == New) {
                TySpMapDevice stored = Unmarked(item);
                running->CreateMapDevice(group->group_guid, stored, true);
            } else if (mark == Changed) {
                if (const TySpMapDevice current = running->GetMapDevice(item->map_dev_guid)) {
                    TySpMapDevice stored = Unmarked(item);
                    running->UpdateMapDevice(RunningGroupOf(running, current), group->group_guid, stored, true);
                }
            }
        }
    }
    for (const TySpMapDevice& item : DeletedOf(setupConfig->OutputGuidToMapDevice())) {
        if (TySpMapDevice stored = running->GetMapDevice(item->map_dev_guid))
            running->DeleteMapDevice(RunningGroupOf(running, stored), stored, true);
    }
}

} // namespace SELVANTAV2
