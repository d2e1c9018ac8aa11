/*
 * Carries over four kinds of record in turn: map groups, maps, the device groups on maps, and the
 * devices in those groups. What happens to each is decided by its editing marks together with
 * whether the running configuration holds it already. Each stage leaves something for a later one:
 * the list of surviving map groups tells where a map belongs, and the items removed with a map are
 * not deleted again. Picture files take part too, placed along with the row writes and dropped
 * only after the running maps have changed.
 */
#include "SetupMapMerge.h"

#include "MapPictureFiles.h"
#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "SetupMergeSteps.h"

#include <QFile>
#include <QMultiMap>
#include <QSet>

#include <algorithm>

namespace SELVANTAV2 {

namespace {

// The values 0 to 3 also index the sorted arrays below, so a further mark would need larger
// arrays.
enum Mark { None, New, Changed, Deleted };

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

// The flags are tested in a fixed order and the first one set decides: a record both new and
// changed is New, and is inserted rather than updated. A null record gives None.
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

// A new record that the running configuration holds already (a backup export stored it
// while setup was open) is stored again as a changed one.
template <class Record> Mark MarkOf(const Record& record, bool running)
{
    // Callers pass the running record itself as the second argument; a null pointer converts to
    // false there.
    const Mark mark = MarkOf(record);
    return mark == New && running ? Changed : mark;
}

// A copy of a setup record without its editing marks, to be stored in the running
// configuration.
template <class Record> QSharedPointer<Record> Unmarked(const QSharedPointer<Record>& record)
{
    QSharedPointer<Record> copy(new Record(*record));
    // The cast reaches just the flags part of the copy, so the assignment resets the marks and
    // leaves all other fields alone.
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

// The first map group of groups whose maps in config list the map.
QString GroupListing(QGlobalConfig* config, const QList<TySpMapGroup>& groups, const QString& mapGuid)
{
    // The order of the list decides when several groups hold the map. An empty result means that
    // none does, and the callers check for it.
    for (const TySpMapGroup& group : groups) {
        if (config->GetMapGroupToMap(group->map_group_guid).contains(mapGuid))
            return group->map_group_guid;
    }
    return QString();
}

// Every device group of every map of the setup copy, keyed by its map.
QMultiMap<QString, TySpMapDeviceGroup> PlacedGroups(QGlobalConfig* setup)
{
    // A multimap, because one map can carry several device groups.
    QMultiMap<QString, TySpMapDeviceGroup> placed;
    for (const TySpMap& map : setup->GetAllMap(true)) {
        for (const QString& id : setup->GetMapToMapDeviceGroup(map->map_guid)) {
            if (const TySpMapDeviceGroup group = setup->GetMapDeviceGroup(id))
                placed.insert(map->map_guid, group);
        }
    }
    return placed;
}

bool DeleteItemRows(const QString& group, const QString& item)
{
    // The link row is tried only after the item's own row was deleted.
    return Db()->deleteTblMapDevice(item) && Db()->deleteTblMapDeviceGroupToDevice(group, item);
}

} // namespace

SetupMapMerge::SetupMapMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_steps(steps)
{
}

void SetupMapMerge::Run()
{
    // The running links lead from group to item. They are turned round here, before any stage
    // queues a change, so that MergeDevices can find the group an item belonged to.
    const QMultiMap<QString, QString> links = m_pRunning->OutputMapDeviceGroupToDevice();
    for (auto it = links.cbegin(); it != links.cend(); ++it)
        m_itemGroups.insert(it.value(), it.key());
    // The order matters: MergeMaps needs the group list built by MergeMapGroups, and MergeDevices
    // needs to know the items that went with deleted maps.
    MergeMapGroups();
    MergeMaps();
    MergeDeviceGroups();
    MergeDevices();
}

void SetupMapMerge::MergeMapGroups()
{
    QList<TySpMapGroup> sorted[4];
    for (const TySpMapGroup& group : m_pSetup->GetAllMapGroup(true))
        sorted[MarkOf(group, m_pRunning->GetMapGroup(group->map_group_guid))] << group;
    QSet<QString> deleted;
    for (const TySpMapGroup& group : sorted[Deleted])
        deleted.insert(group->map_group_guid);
    // The list starts with the running groups that are not being deleted, and the new ones join it
    // below. MergeMaps looks for the home of a new map in it.
    for (const TySpMapGroup& group : m_pRunning->GetAllMapGroup(false)) {
        if (!deleted.contains(group->map_group_guid))
            m_groups << group;
    }
    for (const TySpMapGroup& group : sorted[New]) {
        const TySpMapGroup stored = Unmarked(group);
        // The list and the queued creation share this one record.
        m_groups << stored;
        m_steps.Write([stored] { return Db()->insertTblMapGroup(stored); },
                      [this, stored] {
                          TySpMapGroup record = stored;
                          m_pRunning->CreateMapGroup(record, false);
                      });
    }
    // GroupListing returns the first match, so the sequence decides here. Groups of equal sequence
    // keep their present order, the running ones before the new ones.
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const TySpMapGroup& a, const TySpMapGroup& b) { return a->sequence < b->sequence; });
    for (const TySpMapGroup& group : sorted[Changed]) {
        // A changed group that the running configuration does not hold is passed over, not
        // created.
        if (!m_pRunning->GetMapGroup(group->map_group_guid))
            continue;
        const TySpMapGroup stored = Unmarked(group);
        m_steps.Write([stored] { return Db()->updateTblMapGroup(stored); },
                      [this, stored] {
                          TySpMapGroup record = stored;
                          m_pRunning->UpdateMapGroup(record, false);
                      });
    }
    for (const TySpMapGroup& group : sorted[Deleted]) {
        // The deletion works on the running record; the setup one serves only to find it.
        const TySpMapGroup stored = m_pRunning->GetMapGroup(group->map_group_guid);
        if (!stored)
            continue;
        m_steps.Write([stored] { return Db()->deleteTblMapGroup(stored->map_group_guid); },
                      [this, stored] {
                          TySpMapGroup record = stored;
                          m_pRunning->DeleteMapGroup(record, false);
                      });
    }
}

TySpMap SetupMapMerge::Stored(const TySpMap& map)
{
    const TySpMap stored = Unmarked(map);
    const QString workDir = m_pRunning->GetWorkDir();
    // A picture that is not staged keeps its path, and no file is touched.
    if (!MapPictureFiles::IsStaged(workDir, stored->file_name))
        return stored;
    // Kept aside because file_name is overwritten next, while both placing the picture and undoing
    // that need the path where it waited.
    const QString staged = stored->file_name;
    stored->file_name = MapPictureFiles::PlacedPath(workDir, staged);
    // In place before the row names it, beside the picture it replaces; back where it waited
    // should nothing be stored. A backup export during setup may have placed it already.
    if (QFile::exists(staged) && m_steps.Write([workDir, staged] { return MapPictureFiles::Place(workDir, staged); }))
        m_steps.OnRollback([workDir, staged] { MapPictureFiles::Unplace(workDir, staged); });
    return stored;
}

void SetupMapMerge::DropPictureLater(const QString& picture)
{
    // A picture that is not owned by the working directory is left on disk.
    if (!MapPictureFiles::IsOwned(m_pRunning->GetWorkDir(), picture))
        return;
    m_steps.Then([this, picture] {
        // Checked in the second pass, against the maps as they are by then. If two maps share a
        // picture and one of them is deleted, the file stays for the other.
        for (const TySpMap& map : m_pRunning->OutputGuidToMap()) {
            if (map->file_name == picture)
                return;
        }
        QFile::remove(picture);
    });
}

void SetupMapMerge::MergeMaps()
{
    QList<TySpMap> sorted[4];
    for (const TySpMap& map : m_pSetup->GetAllMap(true))
        sorted[MarkOf(map, m_pRunning->GetMap(map->map_guid))] << map;
    const QList<TySpMapGroup> setupGroups = m_pSetup->GetAllMapGroup(true);
    // A group deleted by the group merge still holds its links: its maps are found there.
    const QList<TySpMapGroup> linkedGroups = m_groups + setupGroups;
    for (const TySpMap& map : sorted[New]) {
        // A new map is looked for in the surviving groups alone, so one whose only group is being
        // deleted is not stored.
        const QString group = GroupListing(m_pSetup, m_groups, map->map_guid);
        if (group.isEmpty())
            continue;
        const TySpMap stored = Stored(map);
        // The map row and its link to the group form one step; the link is not tried when the map
        // could not be inserted.
        m_steps.Write(
            [group, stored] { return Db()->insertTblMap(stored) && Db()->insertTblMapGroupToMap(group, stored->map_guid); },
            [this, group, stored] {
                TySpMap record = stored;
                m_pRunning->CreateMap(group, record, false);
            });
    }
    for (const TySpMap& map : sorted[Changed]) {
        const TySpMap current = m_pRunning->GetMap(map->map_guid);
        // The former group comes from the running links and the present one from the setup links;
        // they differ when the map was moved.
        const QString oldGroup = GroupListing(m_pRunning, linkedGroups, map->map_guid);
        const QString newGroup = GroupListing(m_pSetup, setupGroups, map->map_guid);
        // A map moved to another group is written even when its own fields are equal.
        if (!current || (QGlobalConfig::IsEqualMapInfoUsingSetup(current, map) && oldGroup == newGroup))
            continue;
        // The link row is rewritten from the old group to the new one, so both have to be known.
        if (oldGroup.isEmpty() || newGroup.isEmpty())
            continue;
        // Called only after the checks above, because it may already move a picture into place.
        const TySpMap stored = Stored(map);
        m_steps.Write(
            [oldGroup, newGroup, stored] {
                return Db()->updateTblMap(stored)
                    && Db()->updateTblMapGroupToMap(newGroup, stored->map_guid, oldGroup, stored->map_guid);
            },
            [this, oldGroup, newGroup, stored] {
                TySpMap record = stored;
                m_pRunning->UpdateMap(oldGroup, newGroup, record, false);
            });
        // The old picture is a candidate for removal only when the map now names another file.
        if (current->file_name != stored->file_name)
            DropPictureLater(current->file_name);
    }
    for (const TySpMap& map : sorted[Deleted]) {
        const TySpMap current = m_pRunning->GetMap(map->map_guid);
        const QString group = GroupListing(m_pRunning, linkedGroups, map->map_guid);
        if (!current || group.isEmpty())
            continue;
        // The items and device groups on the map are queued ahead of the map itself, so they are
        // taken apart while it is still there.
        RemoveContents(map->map_guid);
        m_steps.Write(
            [group, current] {
                return Db()->deleteTblMap(current->map_guid) && Db()->deleteTblMapGroupToMap(group, current->map_guid);
            },
            [this, group, current] {
                TySpMap record = current;
                m_pRunning->DeleteMap(group, record, false);
            });
        DropPictureLater(current->file_name);
    }
}

void SetupMapMerge::RemoveContents(const QString& mapGuid)
{
    for (const QString& groupId : m_pRunning->GetMapToMapDeviceGroup(mapGuid)) {
        const TySpMapDeviceGroup group = m_pRunning->GetMapDeviceGroup(groupId);
        for (const QString& itemId : m_pRunning->GetMapDeviceGroupToDevice(groupId)) {
            const TySpMapDevice item = m_pRunning->GetMapDevice(itemId);
            // Remembered for MergeDevices, which would otherwise delete the same item a second
            // time if it carries the deleted mark too.
            m_removedItems.insert(itemId);
            m_steps.Write([groupId, itemId] { return DeleteItemRows(groupId, itemId); },
                          [this, groupId, item] {
                              TySpMapDevice record = item;
                              m_pRunning->DeleteMapDevice(groupId, record, false);
                          });
        }
        // Without a group record there is nothing to hand to the running configuration, though the
        // items listed under its id have been dealt with.
        if (!group)
            continue;
        m_steps.Write([groupId] { return Db()->deleteTblMapDeviceGroup(groupId); },
                      [this, group] {
                          TySpMapDeviceGroup record = group;
                          m_pRunning->DeleteMapDeviceGroup(record, false);
                      });
    }
}

void SetupMapMerge::MergeDeviceGroups()
{
    // New and changed groups are reached through their map, because creating and updating them
    // needs the map's GUID. Deleted ones are searched for separately below.
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(m_pSetup);
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        const Mark mark = MarkOf(it.value(), m_pRunning->GetMapDeviceGroup(it.value()->group_guid));
        const QString mapGuid = it.key();
        if (mark == New) {
            const TySpMapDeviceGroup stored = Unmarked(it.value());
            m_steps.Write([stored] { return Db()->insertTblMapDeviceGroup(stored); },
                          [this, mapGuid, stored] {
                              TySpMapDeviceGroup record = stored;
                              m_pRunning->CreateMapDeviceGroup(mapGuid, record, false);
                          });
        } else if (mark == Changed && m_pRunning->GetMapDeviceGroup(it.value()->group_guid)) {
            // The row and the running configuration receive the same unmarked copy, so the setup
            // record keeps its marks.
            const TySpMapDeviceGroup stored = Unmarked(it.value());
            m_steps.Write([stored] { return Db()->updateTblMapDeviceGroup(stored); },
                          [this, mapGuid, stored] {
                              TySpMapDeviceGroup record = stored;
                              m_pRunning->UpdateMapDeviceGroup(mapGuid, record, false);
                          });
        }
    }
    for (const TySpMapDeviceGroup& group : DeletedOf(m_pSetup->OutputGuidToMapDeviceGroup())) {
        const TySpMapDeviceGroup stored = m_pRunning->GetMapDeviceGroup(group->group_guid);
        // A group that was deleted in setup but is not in the running configuration has nothing to
        // undo.
        if (!stored)
            continue;
        m_steps.Write([stored] { return Db()->deleteTblMapDeviceGroup(stored->group_guid); },
                      [this, stored] {
                          TySpMapDeviceGroup record = stored;
                          m_pRunning->DeleteMapDeviceGroup(record, false);
                      });
    }
}

void SetupMapMerge::MergeDevices()
{
    const QMultiMap<QString, TySpMapDeviceGroup> placed = PlacedGroups(m_pSetup);
    // The map is not needed at this level: an item is tied to its device group, whose GUID is
    // enough.
    for (const TySpMapDeviceGroup& group : placed) {
        const QString groupId = group->group_guid;
        for (const QString& id : m_pSetup->GetMapDeviceGroupToDevice(groupId)) {
            const TySpMapDevice item = m_pSetup->GetMapDevice(id);
            // A missing item gets None, so neither branch below dereferences it.
            const Mark mark = item ? MarkOf(item, m_pRunning->GetMapDevice(item->map_dev_guid)) : None;
            if (mark == New) {
                const TySpMapDevice stored = Unmarked(item);
                m_steps.Write(
                    [groupId, stored] {
                        // The item's row comes first and its link to the group second, both within
                        // one step.
                        return Db()->insertTblMapDevice(stored)
                            && Db()->insertTblMapDeviceGroupToDevice(groupId, stored->map_dev_guid);
                    },
                    [this, groupId, stored] {
                        TySpMapDevice record = stored;
                        m_pRunning->CreateMapDevice(groupId, record, false);
                    });
            } else if (mark == Changed && m_pRunning->GetMapDevice(item->map_dev_guid)) {
                // The setup links give the group that holds the item now, the list built in Run
                // the one it had before. For an item that stayed where it was, the two are the
                // same.
                const QString oldGroup = m_itemGroups.value(item->map_dev_guid);
                const TySpMapDevice stored = Unmarked(item);
                m_steps.Write(
                    [oldGroup, groupId, stored] {
                        return Db()->updateTblMapDevice(stored)
                            && Db()->updateTblMapDeviceGroupToDevice(groupId, stored->map_dev_guid, oldGroup,
                                                                     stored->map_dev_guid);
                    },
                    [this, oldGroup, groupId, stored] {
                        TySpMapDevice record = stored;
                        m_pRunning->UpdateMapDevice(oldGroup, groupId, record, false);
                    });
            }
        }
    }
    for (const TySpMapDevice& item : DeletedOf(m_pSetup->OutputGuidToMapDevice())) {
        const TySpMapDevice stored = m_pRunning->GetMapDevice(item->map_dev_guid);
        // An item of a deleted map went with it.
        if (!stored || m_removedItems.contains(item->map_dev_guid))
            continue;
        // Taken from the running links, since the setup copy may no longer link the item to a
        // group.
        const QString groupId = m_itemGroups.value(item->map_dev_guid);
        m_steps.Write([groupId, stored] { return DeleteItemRows(groupId, stored->map_dev_guid); },
                      [this, groupId, stored] {
                          TySpMapDevice record = stored;
                          m_pRunning->DeleteMapDevice(groupId, record, false);
                      });
    }
}

} // namespace SELVANTAV2
