#pragma once

#include "EventPolicyStruct.h"

class QGlobalConfig;

namespace SELVANTAV2 {

// Brings the event policies of a setup copy into the running configuration, after the
// devices: policies made in setup are created, changed ones replaced, the others deleted,
// each written to the database. Policies are matched by their unique key; their devices
// are the running configuration's records of the same unique key. Records are replaced,
// never changed in place, so the event thread keeps reading whole policies.
class SetupEventPolicyMerge
{
public:
    SetupEventPolicyMerge(QGlobalConfig* setup, QGlobalConfig* running);

    void Run();

private:
    // A copy of the setup policy over the running devices, to be stored.
    TySpEventPolicy Resolved(const TySpEventPolicy& edited) const;
    QList<TySpDeviceInfo> RunningDevices(const QList<TySpDeviceInfo>& devices) const;
    static void Refused(const char* operation, const TySpEventPolicy& policy);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
};

} // namespace SELVANTAV2
