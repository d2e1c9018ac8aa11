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
    for (TySpMapGroup group : sorted[New])
        running->CreateMapGroup(group, true);
    for (TySpMapGroup group : sorted[Changed])
        running->UpdateMapGroup(group, true);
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
    for (TySpMap map : sorted[New]) {
        const QString group = GroupListing(setupConfig, runningGroups, map->map_guid);
        if (!group.isEmpty())
            running->CreateMap(group, map, true);
    }
    for (TySpMap map : sorted[Changed]) {
        const TySpMap stored = running->GetMap(map->map_guid);
        const QString oldGroup = GroupListing(running, linkedGroups, map->map_guid);
        const QString newGroup = GroupListing(setupConfig, setupGroups, map->map_guid);
        // A map moved to another group is written even when its own fields are equal.
        if (stored && QGlobalConfig::IsEqualMapInfoUsingSetup(stored, map) && oldGroup == newGroup)
            continue;
        if (!oldGroup.isEmpty() && !newGroup.isEmpty())
            running->UpdateMap(oldGroup, newGroup, map, true);
    }
    for (TySpMap map : sorted[Deleted]) {
        const QString group = GroupListing(running, linkedGroups, map->map_guid);
        if (!group.isEmpty())
            running->DeleteMap(group, map, true);
    }
}

void SetupMapMerge::ReloadMapDeviceGroupConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    QMultiMap<QString, TySpMapDeviceGroup> added, changed;
    QList<TySpMapDeviceGroup> deleted;
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(setupConfig);
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        switch (MarkOf(it.value())) {
        case New:
            added.insert(it.key(), it.value());
            break;
        case Changed:
            changed.insert(it.key(), it.value());
            break;
        case Deleted:
            deleted << it.value();
            break;
        case None:
            break;
        }
    }
    for (auto it = added.begin(); it != added.end(); ++it)
        running->CreateMapDeviceGroup(it.key(), it.value(), true);
    for (auto it = changed.begin(); it != changed.end(); ++it)
        running->UpdateMapDeviceGroup(it.key(), it.value(), true);
    for (TySpMapDeviceGroup group : deleted)
        running->DeleteMapDeviceGroup(group, true);
}

void SetupMapMerge::ReloadMapDeviceConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running)
{
    QMultiMap<QString, TySpMapDevice> sorted[4];
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(setupConfig);
    for (const TySpMapDeviceGroup& group : placed) {
        for (const QString& id : setupConfig->GetMapDeviceGroupToDevice(group->group_guid)) {
            const TySpMapDevice item = setupConfig->GetMapDevice(id);
            sorted[MarkOf(item)].insert(group->group_guid, item);
        }
    }
    for (auto it = sorted[New].begin(); it != sorted[New].end(); ++it)
        running->CreateMapDevice(it.key(), it.value(), true);
    for (auto it = sorted[Changed].begin(); it != sorted[Changed].end(); ++it) {
        const TySpMapDevice stored = running->GetMapDevice(it.value()->map_dev_guid);
        if (!stored)
            continue;
        QString oldGroup;
        for (const QString& groupId : running->GetMapToMapDeviceGroup(stored->map_guid)) {
            if (running->GetMapDeviceGroupToDevice(groupId).contains(stored->map_dev_guid)) {
                oldGroup = groupId;
                break;
            }
        }
        running->UpdateMapDevice(oldGroup, it.key(), it.value(), true);
    }
    for (auto it = sorted[Deleted].begin(); it != sorted[Deleted].end(); ++it)
        running->DeleteMapDevice(it.key(), it.value(), true);
}

} // namespace SELVANTAV2
