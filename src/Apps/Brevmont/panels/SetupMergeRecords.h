#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "UserGroupStruct.h"

#include <QHash>
#include <QSet>
#include <QString>

class QGlobalConfig;

namespace SELVANTAV2 {

// The records that the running configuration holds once a merge after setup is applied,
// asked for while the merge is still writing and the running configuration is unchanged:
// the running records that the merge keeps and the records that it adds, by unique key.
class SetupMergeRecords
{
public:
    explicit SetupMergeRecords(QGlobalConfig* running);

    // The device that a reference of the setup copy becomes; null when the merge keeps none.
    TySpDeviceInfo Device(const TySpDeviceInfo& setupDevice) const;
    TySpDeviceInfo DeviceByGuid(const QString& guid) const;
    TySpDeviceGroupInfo DeviceGroup(const QString& key) const;
    TySpUserGroupInfo UserGroup(const QString& key) const;

    // A record stored by the merge, with the key its row was given.
    void Added(const TySpDeviceInfo& device);
    void Added(const TySpDeviceGroupInfo& group);
    void Added(const TySpUserGroupInfo& group);
    // A running record whose row the merge deletes.
    void Removed(const TySpDeviceInfo& device);
    void Removed(const TySpDeviceGroupInfo& group);
    void Removed(const TySpUserGroupInfo& group);

private:
    QGlobalConfig* m_pRunning;
    QHash<QString, TySpDeviceInfo> m_addedDevices;
    QHash<QString, TySpDeviceInfo> m_addedDevicesByGuid;
    QSet<QString> m_removedDevices;
    QSet<QString> m_removedDeviceGuids;
    QHash<QString, TySpDeviceGroupInfo> m_addedDeviceGroups;
    QSet<QString> m_removedDeviceGroups;
    QHash<QString, TySpUserGroupInfo> m_addedUserGroups;
    QSet<QString> m_removedUserGroups;
};

} // namespace SELVANTAV2
