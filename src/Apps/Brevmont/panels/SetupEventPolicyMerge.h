#pragma once

#include "EventPolicyStruct.h"

class QGlobalConfig;

namespace SELVANTAV2 {

class SetupMergeRecords;
class SetupMergeSteps;

// Brings the event policies of a setup copy into the running configuration, after the
// devices: policies made in setup are created, changed ones replaced, the others deleted.
// Policies are matched by their unique key; their devices are the records the device
// merge leaves of the same unique key. Records are replaced, never changed in place, so
// the event thread keeps reading whole policies. The rows are written first; the running
// configuration follows in the steps' second pass.
class SetupEventPolicyMerge
{
public:
    SetupEventPolicyMerge(QGlobalConfig* setup, QGlobalConfig* running, SetupMergeSteps& steps,
                          const SetupMergeRecords& records);

    void Run();

private:
    // A copy of the setup policy over the running devices, to be stored.
    TySpEventPolicy Resolved(const TySpEventPolicy& edited) const;
    QList<TySpDeviceInfo> RunningDevices(const QList<TySpDeviceInfo>& devices) const;
    static void Refused(const char* operation, const TySpEventPolicy& policy);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    SetupMergeSteps& m_steps;
    const SetupMergeRecords& m_records;
};

} // namespace SELVANTAV2
