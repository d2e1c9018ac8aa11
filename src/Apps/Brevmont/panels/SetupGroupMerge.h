#pragma once

#include "DeviceGroupInfo.h"

class QGlobalConfig;

namespace SELVANTAV2 {

class SetupMergeRecords;
class SetupMergeSteps;

// Brings the device groups of a setup copy into the running configuration after the
// devices: groups made in setup are created, the others updated or deleted, matched by
// unique key; members and parents are translated to the records the merge leaves, then
// every running group is linked to its parent and its member devices again, and every
// device to exactly the groups that list it. The rows are written first; the running
// configuration follows in the steps' second pass.
class SetupGroupMerge
{
public:
    SetupGroupMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps,
                    SetupMergeRecords& records);

    void Run();

private:
    void Prepare(const TySpDeviceGroupInfo& group);
    void Relink();
    static void Refused(const char* operation, const TySpDeviceGroupInfo& group);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    SetupMergeSteps& m_steps;
    SetupMergeRecords& m_records;
};

} // namespace SELVANTAV2
