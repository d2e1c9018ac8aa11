/*
 * Sorts the groups into added, kept and removed, and rewrites their members and parent in terms of
 * the merged records before storing them. The order carries the result: removals are noted first,
 * new groups are stored next, and kept groups are prepared last, when any new parent is already
 * known. Links between groups and devices are not patched one by one; Relink rebuilds them from
 * the stored index lists once the other changes are queued.
 */
#include "SetupGroupMerge.h"

#include "DeviceType.h"
#include "QConfigDatabase.h"
#include "QGlobalConfig.h"
#include "SetupMergeRecords.h"
#include "SetupMergeSteps.h"

#include <QDebug>
#include <QSet>

namespace SELVANTAV2 {

namespace {

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

// What a kept running group takes of its prepared setup group; it keeps its index, key,
// GUID and sequence.
void TakeEdited(_DEVICE_GROUP_INFO& running, const _DEVICE_GROUP_INFO& edited)
{
    // Applied twice with the same edited group, to the row copy and later to the running group, so
    // that both end with equal values.
    running.device_group_name = edited.device_group_name;
    running.device_list = edited.device_list;
    running.devices = edited.devices;
    running.parent_device_group_index = edited.parent_device_group_index;
    running.parent_device_group_guid = edited.parent_device_group_guid;
}

} // namespace

SetupGroupMerge::SetupGroupMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps,
                                 SetupMergeRecords& records)
    : m_pSetup(setup)
    , m_pRunning(running)
    , m_steps(steps)
    , m_records(records)
{
}

void SetupGroupMerge::Run()
{
    QList<TySpDeviceGroupInfo> added;
    for (const TySpDeviceGroupInfo& group : m_pSetup->GetAllDeviceGroup(true)) {
        // An empty key alone marks a group as new.
        if (group->unique_key.isEmpty())
            added << group;
    }
    QList<QPair<TySpDeviceGroupInfo, TySpDeviceGroupInfo>> kept;
    QList<TySpDeviceGroupInfo> removed;
    for (const TySpDeviceGroupInfo& group : m_pRunning->GetAllDeviceGroup(true)) {
        if (const TySpDeviceGroupInfo edited = m_pSetup->GetDeviceGroupByUniqueKey(group->unique_key))
            kept << qMakePair(group, edited);
        else
            removed << group;
    }
    // Noted before the first Prepare, which asks the records for a group's parent.
    for (const TySpDeviceGroupInfo& group : qAsConst(removed))
        m_records.Removed(group);
    // A parent made in setup is stored before its sub-groups: it comes first in the list.
    for (const TySpDeviceGroupInfo& group : qAsConst(added)) {
        Prepare(group);
        // Prepare has already turned the members into device_list, which is what Relink reads; the
        // pointers themselves are not needed any more.
        group->devices.clear();
        group->child_groups.clear();
        const bool stored = m_steps.Write([group] { return Db()->insertTblDeviceGroups(group); },
                                          [this, group] {
                                              TySpDeviceGroupInfo record = group;
                                              if (!m_pRunning->CreateDeviceGroup(record, false))
                                                  Refused("create", record);
                                          });
        // Noted at once, so that a sub-group prepared in a later turn finds this parent and its
        // index.
        if (stored)
            m_records.Added(group);
    }
    for (const auto& pair : qAsConst(kept)) {
        const TySpDeviceGroupInfo running = pair.first;
        const TySpDeviceGroupInfo edited = pair.second;
        Prepare(edited);
        // The row is built on a copy; the running group changes only in the second pass.
        const TySpDeviceGroupInfo row(new _DEVICE_GROUP_INFO(*running));
        TakeEdited(*row, *edited);
        m_steps.Write([row] { return Db()->updateTblDeviceGroups(row); },
                      [running, edited] { TakeEdited(*running, *edited); });
    }
    for (const TySpDeviceGroupInfo& group : qAsConst(removed)) {
        const int index = static_cast<int>(group->device_group_index);
        m_steps.Write([index] { return Db()->deleteTblDeviceGroups(index); },
                      [this, group] {
                          TySpDeviceGroupInfo record = group;
                          if (!m_pRunning->DeleteDeviceGroup(record, false))
                              Refused("delete", record);
                      });
    }
    // Queued after the creations, updates and deletions, because it links the groups that they
    // leave.
    m_steps.Then([this] { Relink(); });
}

void SetupGroupMerge::Prepare(const TySpDeviceGroupInfo& group)
{
    QList<TySpDeviceInfo> members;
    // Raw pointers are enough for the lookup, as members keeps the devices alive for as long as
    // the set exists.
    QSet<const DEVICE_INFO*> memberSet;
    for (const TySpDeviceInfo& device : qAsConst(group->devices)) {
        // A device that the records cannot match drops out of the group.
        if (const TySpDeviceInfo kept = m_records.Device(device)) {
            members << kept;
            memberSet.insert(kept.data());
        }
    }
    // A channel travels with its recorder when the recorder is a member.
    QList<TySpDeviceInfo> listed;
    for (const TySpDeviceInfo& device : qAsConst(members)) {
        const TySpDeviceInfo recorder =
            IsNVRCamera(device->GetDeviceType()) ? m_records.DeviceByGuid(device->GetParentGuid()) : TySpDeviceInfo();
        // With a recorder, one of its channels and a channel of some other recorder as members,
        // the first and the last are listed; the middle one is implied by its recorder.
        if (!recorder || !memberSet.contains(recorder.data()))
            listed << device;
    }
    group->devices = listed;
    // A channel without its recorder is stored itself.
    group->device_list = QGlobalConfig::DeviceListToString(listed, true);

    // The parent is translated in two steps: the setup GUID leads to the setup group, and its
    // unique key to the merged record. If either is not found, the parent fields stay as they are.
    const TySpDeviceGroupInfo setupParent = m_pSetup->GetDeviceGroup(group->parent_device_group_guid);
    const TySpDeviceGroupInfo parent = setupParent ? m_records.DeviceGroup(setupParent->unique_key) : TySpDeviceGroupInfo();
    if (parent) {
        group->parent_device_group_index = parent->device_group_index;
        group->parent_device_group_guid = parent->device_group_guid;
    }
}

void SetupGroupMerge::Relink()
{
    // Every device is linked to the groups that list it now, as a new start links it: a
    // device taken out of a group is no longer dropped with that group.
    for (const TySpDeviceInfo& device : m_pRunning->GetAllDevice(true))
        device->RemoveAllGroup();
    const QList<TySpDeviceGroupInfo> groups = m_pRunning->GetAllDeviceGroup(true);
    // Every child list is emptied before any is filled; clearing inside the next loop would drop
    // children that an earlier group had just added.
    for (const TySpDeviceGroupInfo& group : groups)
        group->child_groups.clear();
    for (const TySpDeviceGroupInfo& group : groups) {
        // A parent index of 0 leaves the group at the top level.
        if (group->parent_device_group_index != 0) {
            if (const TySpDeviceGroupInfo parent = m_pRunning->GetDeviceGroup(int(group->parent_device_group_index))) {
                group->parent_device_group_guid = parent->device_group_guid;
                parent->child_groups << group;
            }
        }
        if (group->device_list.isEmpty())
            continue;
        for (int index : QGlobalConfig::IndexesFromText(group->device_list)) {
            // An index without a running device is logged and passed over, so the rest of the list
            // is still linked.
            if (const TySpDeviceInfo device = m_pRunning->GetDevice(index))
                device->AddGroup(group);
            else
                qDebug() << "device not exist";
        }
    }
}

void SetupGroupMerge::Refused(const char* operation, const TySpDeviceGroupInfo& group)
{
    qWarning().noquote() << QStringLiteral("[SetupGroupMerge::Run] ERROR - the running configuration refused to %1 "
                                           "the group %2")
                                .arg(QLatin1String(operation), group->device_group_name);
}

} // namespace SELVANTAV2
