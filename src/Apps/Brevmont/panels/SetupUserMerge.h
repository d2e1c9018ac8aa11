#pragma once

#include "UserGroupStruct.h"
#include "UserInfo.h"

class QGlobalConfig;

namespace SELVANTAV2 {

class SetupMergeRecords;
class SetupMergeSteps;

// Brings the user groups and then the users of a setup copy into the running
// configuration and its database: records made in setup are created, the others matched
// (groups by unique key, users by login ID) and updated, or deleted when setup has them no
// more. Every reference is turned into the record of the same key that the merge leaves
// (favorites of the same index) before a record is stored, so nothing kept points into the
// copy. The rows are written first; the running configuration follows in the steps'
// second pass.
class SetupUserMerge
{
public:
    SetupUserMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps, SetupMergeRecords& records);

    void Run();

private:
    void MergeGroups();
    void MergeUsers();
    // The copy's references of a group or user replaced by running ones, and their texts.
    void PrepareGroup(const TySpUserGroupInfo& group) const;
    void PrepareUser(const TySpUserInfo& user) const;
    QMap<QString, TySpDeviceInfo> RunningDevices(const QMap<QString, TySpDeviceInfo>& devices) const;
    QMap<QString, TySpFavoriteInfo> RunningFavorites(const QMap<QString, TySpFavoriteInfo>& favorites) const;
    QMap<QString, TySpDeviceGroupInfo> RunningDeviceGroups(const QMap<QString, TySpDeviceGroupInfo>& groups) const;
    // The group the merge leaves for the copy's group with that GUID; null when none.
    TySpUserGroupInfo RunningGroup(const QString& setupGuid) const;
    void RelinkGroups();

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    SetupMergeSteps& m_steps;
    SetupMergeRecords& m_records;
};

} // namespace SELVANTAV2
