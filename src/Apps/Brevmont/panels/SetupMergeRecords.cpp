/*
 * Answers which record a key stands for after the merge, by laying the reported additions and
 * removals over the still unchanged running configuration. The lookups all pass through Kept(),
 * and the merges report through Added() and Removed() as they go. An answer therefore depends on
 * what has been reported so far: a record has to be reported before others that name it are
 * prepared.
 */
#include "SetupMergeRecords.h"

#include "QGlobalConfig.h"

namespace SELVANTAV2 {

namespace {

// The running record unless the merge deletes it, else the one it adds.
template <class Record, class Running>
Record Kept(const QString& key, const QSet<QString>& removed, const QHash<QString, Record>& added, Running running)
{
    // A setup record without a row has an empty key, so it finds nothing until its insert has
    // given it one.
    if (key.isEmpty())
        return {};
    // A removed key skips the running record but can still find an added one: with K both removed
    // and added the answer is the new record, with K only removed it is null.
    if (!removed.contains(key)) {
        if (const Record found = running(key))
            return found;
    }
    return added.value(key);
}

} // namespace

SetupMergeRecords::SetupMergeRecords(QGlobalConfig* running)
    : m_pRunning(running)
{
}

TySpDeviceInfo SetupMergeRecords::Device(const TySpDeviceInfo& setupDevice) const
{
    return setupDevice ? Kept(setupDevice->GetUniqueKey(), m_removedDevices, m_addedDevices,
                              [this](const QString& key) { return m_pRunning->GetDeviceByUniqueKey(key); })
                       : TySpDeviceInfo();
}

TySpDeviceInfo SetupMergeRecords::DeviceByGuid(const QString& guid) const
{
    return Kept(guid, m_removedDeviceGuids, m_addedDevicesByGuid,
                [this](const QString& key) { return m_pRunning->GetDevice(key); });
}

TySpDeviceGroupInfo SetupMergeRecords::DeviceGroup(const QString& key) const
{
    return Kept(key, m_removedDeviceGroups, m_addedDeviceGroups,
                [this](const QString& found) { return m_pRunning->GetDeviceGroupByUniqueKey(found); });
}

TySpUserGroupInfo SetupMergeRecords::UserGroup(const QString& key) const
{
    return Kept(key, m_removedUserGroups, m_addedUserGroups,
                [this](const QString& found) { return m_pRunning->GetUserGroupByUniqueKey(found); });
}

void SetupMergeRecords::Added(const TySpDeviceInfo& device)
{
    // The same record goes under both keys, since references come by unique key or by GUID. The
    // unique key must be set by now, as Kept() does not look up an empty one.
    m_addedDevices.insert(device->GetUniqueKey(), device);
    m_addedDevicesByGuid.insert(device->GetGuid(), device);
}

void SetupMergeRecords::Added(const TySpDeviceGroupInfo& group)
{
    m_addedDeviceGroups.insert(group->unique_key, group);
}

void SetupMergeRecords::Added(const TySpUserGroupInfo& group)
{
    m_addedUserGroups.insert(group->unique_key, group);
}

void SetupMergeRecords::Removed(const TySpDeviceInfo& device)
{
    m_removedDevices.insert(device->GetUniqueKey());
    m_removedDeviceGuids.insert(device->GetGuid());
}

void SetupMergeRecords::Removed(const TySpDeviceGroupInfo& group)
{
    m_removedDeviceGroups.insert(group->unique_key);
}

void SetupMergeRecords::Removed(const TySpUserGroupInfo& group)
{
    m_removedUserGroups.insert(group->unique_key);
}

} // namespace SELVANTAV2
