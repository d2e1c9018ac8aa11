/*
 * Merges user groups and then users from the setup copy into the database, and queues the matching
 * changes to the running configuration. A record is first prepared: its references to devices,
 * favorites, device groups and user groups are exchanged for the records that will exist after the
 * merge, and the stored texts are rebuilt from them. Its row is then written at once, while the
 * running record changes in a kept step. The device and device group merges must have reported
 * their records before this runs, or references to new ones are lost.
 */
#include "SetupUserMerge.h"

#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "SetupMergeRecords.h"
#include "SetupMergeSteps.h"

#include <QSet>

#include <algorithm>

namespace SELVANTAV2 {

namespace {

// The values of a map in ascending index order.
template <class Record, class Index>
QList<QSharedPointer<Record>> ByIndex(const QMap<QString, QSharedPointer<Record>>& records, Index index)
{
    // values() comes in key order, not index order. Null pointers go before the sort because the
    // comparison dereferences both sides.
    QList<QSharedPointer<Record>> list = records.values();
    list.removeAll(QSharedPointer<Record>());
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return index(*a) < index(*b); });
    return list;
}

// Called from kept steps, when the rows are already committed. A refusal can no longer be rolled
// back, so it is logged and the remaining steps go on.
void Refused(const char* operation, const char* kind, const QString& name)
{
    qWarning("[SetupUserMerge::Run] ERROR - the running configuration refused to %s the %s \"%s\"", operation,
             kind, qPrintable(name));
}

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

// What a kept running group takes of its prepared setup group: every field but its index,
// unique key and GUID.
void TakeEdited(tagUserGroupStruct& kept, const tagUserGroupStruct& edited)
{
    // Used twice for a kept group: on the copy that becomes the row, and after the commit on the
    // running record, so both take the same fields. A field added to the struct has to be added
    // here to reach either.
    kept.user_group_name = edited.user_group_name;
    kept.permission_level = edited.permission_level;
    kept.authority = edited.authority;
    kept.allow_device = edited.allow_device;
    kept.allow_favorite = edited.allow_favorite;
    kept.allow_device_group = edited.allow_device_group;
    kept.parent_user_group_index = edited.parent_user_group_index;
    kept.parent_user_group_guid = edited.parent_user_group_guid;
    kept.allowed_devices = edited.allowed_devices;
    kept.allowed_favorites = edited.allowed_favorites;
}

// What a kept running user takes of its prepared setup user; builtIn: the built-in account,
// which keeps every item of every kind.
void TakeEdited(_JV_USER_INFO& kept, const _JV_USER_INFO& edited, bool builtIn)
{
    kept.permission_level = edited.permission_level;
    kept.authority = edited.authority;
    kept.password = edited.password;
    kept.user_name = edited.user_name;
    kept.user_group_index = edited.user_group_index;
    kept.user_group_guid = edited.user_group_guid;
    kept.allow_device = edited.allow_device;
    kept.allow_favorite = edited.allow_favorite;
    kept.allow_device_group = edited.allow_device_group;
    kept.allowed_devices = edited.allowed_devices;
    kept.allowed_favorites = edited.allowed_favorites;
    kept.allowed_device_groups = edited.allowed_device_groups;
    // The built-in account gets all three flags whatever setup left in them; for other users the
    // edited value stands.
    kept.all_devices = builtIn || edited.all_devices;
    kept.all_favorites = builtIn || edited.all_favorites;
    kept.all_device_groups = builtIn || edited.all_device_groups;
}

} // namespace

SetupUserMerge::SetupUserMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps,
                               SetupMergeRecords& records)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_steps(steps)
    , m_records(records)
{
}

void SetupUserMerge::Run()
{
    // Groups go first because a user's row holds its group's index. A user in a new group finds it
    // through the unique key that MergeGroups() writes into the setup copy; without that key
    // RunningGroup() would return null and the user would be stored with group index 0.
    MergeGroups();
    MergeUsers();
}

QMap<QString, TySpDeviceInfo> SetupUserMerge::RunningDevices(const QMap<QString, TySpDeviceInfo>& devices) const
{
    // The result is keyed by the GUID of the record found, not by the key used in the setup copy.
    // A device that the merge deletes finds nothing and drops out of the permissions.
    QMap<QString, TySpDeviceInfo> running;
    for (const TySpDeviceInfo& device : devices) {
        if (const TySpDeviceInfo found = m_records.Device(device))
            running.insert(found->GetGuid(), found);
    }
    return running;
}

QMap<QString, TySpFavoriteInfo> SetupUserMerge::RunningFavorites(const QMap<QString, TySpFavoriteInfo>& favorites) const
{
    QMap<QString, TySpFavoriteInfo> running;
    for (const TySpFavoriteInfo& favorite : favorites) {
        // Favorites are looked up by index directly in the running configuration, as m_records
        // does not track them; one that is not found there is left out.
        if (const TySpFavoriteInfo found =
                favorite ? m_pRunning->GetFavorite(static_cast<int>(favorite->favorite_index)) : nullptr)
            running.insert(found->favorite_guid, found);
    }
    return running;
}

QMap<QString, TySpDeviceGroupInfo>
SetupUserMerge::RunningDeviceGroups(const QMap<QString, TySpDeviceGroupInfo>& groups) const
{
    QMap<QString, TySpDeviceGroupInfo> running;
    for (const TySpDeviceGroupInfo& group : groups) {
        if (const TySpDeviceGroupInfo found = group ? m_records.DeviceGroup(group->unique_key) : nullptr)
            running.insert(found->device_group_guid, found);
    }
    return running;
}

// Goes from the setup GUID to the setup group, and from its unique key to the record that remains
// or is added. Null for an empty GUID, an unknown group, a deleted group or a new one not inserted
// yet.
TySpUserGroupInfo SetupUserMerge::RunningGroup(const QString& setupGuid) const
{
    const TySpUserGroupInfo group = setupGuid.isEmpty() ? TySpUserGroupInfo() : m_pSetup->GetUserGroup(setupGuid);
    return group ? m_records.UserGroup(group->unique_key) : TySpUserGroupInfo();
}

// Recorders are stored with their channels, so that a user keeps the channels after a
// restart reads the allowed devices back from the text.
void SetupUserMerge::PrepareGroup(const TySpUserGroupInfo& group) const
{
    // The maps are exchanged before the texts are built, since the texts are made from the maps
    // and would otherwise list the setup copy's records.
    group->allowed_devices = RunningDevices(group->allowed_devices);
    group->allowed_favorites = RunningFavorites(group->allowed_favorites);
    group->allow_device = QGlobalConfig::DeviceListToString(
        ByIndex(group->allowed_devices, [](const DEVICE_INFO& d) { return d.GetDeviceIndex(); }), true);
    group->allow_favorite = QGlobalConfig::FavoriteListToString(
        ByIndex(group->allowed_favorites, [](const tagFavoriteStruct& f) { return f.favorite_index; }));
    const TySpUserGroupInfo parent = RunningGroup(group->parent_user_group_guid);
    // A group at the top, or one whose parent does not survive the merge, is stored with parent
    // index 0 and an empty parent GUID.
    group->parent_user_group_index = parent ? parent->user_group_index : 0;
    group->parent_user_group_guid = parent ? parent->user_group_guid : QString();
    // The children are not carried over from the setup copy; RelinkGroups() links them again once
    // the running configuration holds the merged groups.
    group->child_groups.clear();
}

// Changes the record it is given, so callers pass a copy for a new user and the setup record
// itself for an edited one. As with groups, the maps have to be exchanged before their texts are
// built.
void SetupUserMerge::PrepareUser(const TySpUserInfo& user) const
{
    const TySpUserGroupInfo group = RunningGroup(user->user_group_guid);
    user->user_group_index = group ? group->user_group_index : 0;
    user->user_group_guid = group ? group->user_group_guid : QString();
    user->allowed_devices = RunningDevices(user->allowed_devices);
    user->allowed_favorites = RunningFavorites(user->allowed_favorites);
    user->allowed_device_groups = RunningDeviceGroups(user->allowed_device_groups);
    user->allow_device = QGlobalConfig::DeviceListToString(
        ByIndex(user->allowed_devices, [](const DEVICE_INFO& d) { return d.GetDeviceIndex(); }), true);
    user->allow_favorite = QGlobalConfig::FavoriteListToString(
        ByIndex(user->allowed_favorites, [](const tagFavoriteStruct& f) { return f.favorite_index; }));
    user->allow_device_group = QGlobalConfig::DeviceGroupListToString(
        ByIndex(user->allowed_device_groups, [](const _DEVICE_GROUP_INFO& g) { return g.device_group_index; }));
}

void SetupUserMerge::MergeGroups()
{
    // This list stays valid for both loops over it, because the running configuration does not
    // change before the commit.
    const QList<TySpUserGroupInfo> running = m_pRunning->GetAllUserGroup(true);
    for (const TySpUserGroupInfo& kept : running) {
        // Deleted groups are reported before any group is prepared, so that none is stored with a
        // parent whose row is about to go.
        if (!m_pSetup->GetUserGroupByUniqueKey(kept->unique_key))
            m_records.Removed(kept);
    }
    // New groups first, parents before their children as the copy lists them. The running
    // configuration gets a record of its own; the copy's learns the new key for its users.
    for (const TySpUserGroupInfo& group : m_pSetup->GetAllUserGroup(true)) {
        if (!group->unique_key.isEmpty())
            continue;
        const TySpUserGroupInfo created(new tagUserGroupStruct(*group));
        PrepareGroup(created);
        // The insert fills in the unique key of created, which is read below. On failure the key
        // would be unusable, so the merge of groups ends here.
        if (!m_steps.Write([created] { return Db()->insertTblUserGroups(created); },
                           [this, created] {
                               // A captured pointer is const inside the lambda; record is a
                               // separate pointer to the same group that the call may change.
                               TySpUserGroupInfo record = created;
                               if (!m_pRunning->CreateUserGroup(record, false))
                                   Refused("create", "user group", record->user_group_name);
                           }))
            return;
        group->unique_key = created->unique_key;
        // Without this a failed merge would leave the group looking stored, and the next run would
        // skip it as not new.
        m_steps.OnRollback([group] { group->unique_key.clear(); });
        m_records.Added(created);
    }
    // By now the new groups have their indexes. A kept group moved below a new one therefore finds
    // that parent in m_records and stores its real index instead of 0.
    for (const TySpUserGroupInfo& kept : running) {
        const TySpUserGroupInfo edited = m_pSetup->GetUserGroupByUniqueKey(kept->unique_key);
        if (!edited) {
            const int index = kept->user_group_index;
            m_steps.Write([index] { return Db()->deleteTblUserGroups(index); },
                          [this, kept] {
                              if (!m_pRunning->DeleteUserGroup(kept->user_group_guid, false))
                                  Refused("delete", "user group", kept->user_group_name);
                          });
            continue;
        }
        PrepareGroup(edited);
        // The row starts as a copy of the running group, which keeps its index, unique key and
        // GUID and leaves the running record untouched until the commit. The result of Write() is
        // not needed here: after a failure the later calls write nothing.
        const TySpUserGroupInfo row(new tagUserGroupStruct(*kept));
        TakeEdited(*row, *edited);
        m_steps.Write([row] { return Db()->updateTblUserGroups(row); },
                      [kept, edited] { TakeEdited(*kept, *edited); });
    }
    // Queued after the creates, deletes and updates above, so the links are built from the final
    // set of groups and their new parents.
    m_steps.Then([this] { RelinkGroups(); });
}

void SetupUserMerge::RelinkGroups()
{
    // Old links are emptied in all groups first, so that a child that was moved or deleted does
    // not stay listed under its former parent.
    for (const TySpUserGroupInfo& group : m_pRunning->GetAllUserGroup(true))
        group->child_groups.clear();
    m_pRunning->MappingChildUserGroupData();
}

void SetupUserMerge::MergeUsers()
{
    QSet<QString> removed;
    for (const TySpUserInfo& kept : m_pRunning->GetAllUser(true)) {
        // Users are matched by login ID, not by unique key. A user deleted in setup and made again
        // with the same ID therefore counts as edited: its row is updated and keeps its identity.
        const TySpUserInfo edited = m_pSetup->GetUser(kept->id);
        if (!edited) {
            removed.insert(kept->id);
            const int index = kept->user_index;
            m_steps.Write([index] { return Db()->deleteTblUsers(index); },
                          [this, kept] {
                              if (!m_pRunning->DeleteUser(kept->id, false))
                                  Refused("delete", "user", kept->id);
                          });
            continue;
        }
        PrepareUser(edited);
        // The level setup leaves decides, with the login ID both records share.
        const bool builtIn = m_pRunning->IsBuiltInAccount(*edited);
        const TySpUserInfo row(new _JV_USER_INFO(*kept));
        TakeEdited(*row, *edited, builtIn);
        m_steps.Write([row] { return Db()->updateTblUsers(row); },
                      [kept, edited, builtIn] { TakeEdited(*kept, *edited, builtIn); });
    }
    for (const TySpUserInfo& added : m_pSetup->GetAllUser(true)) {
        // The running configuration still lists deleted users until the commit, so an ID in
        // removed does not count as known.
        const bool known = m_pRunning->GetUser(added->id) && !removed.contains(added->id);
        // A user with a unique key already has a row. One without a key whose ID is known was
        // updated by the loop above: a recreated "guard1" has no key but is found by its ID, and
        // must not be inserted a second time.
        if (!added->unique_key.isEmpty() || known)
            continue;
        // The running configuration gets a record of its own. Unlike a new group, the setup record
        // does not learn the new key, since nothing prepared later refers to a user, so there is
        // nothing to put back on failure.
        const TySpUserInfo created(new _JV_USER_INFO(*added));
        PrepareUser(created);
        m_steps.Write([created] { return Db()->insertTblUsers(created); },
                      [this, created] {
                          TySpUserInfo record = created;
                          if (!m_pRunning->CreateUser(record, false))
                              Refused("create", "user", record->id);
                      });
    }
}

} // namespace SELVANTAV2
