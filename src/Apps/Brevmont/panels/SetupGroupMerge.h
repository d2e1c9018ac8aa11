#pragma once

#include "DeviceGroupInfo.h"

class QGlobalConfig;

namespace SELVANTAV2 {

// Brings the device groups of a setup copy into the running configuration after the
// devices: groups made in setup are created, the others updated or deleted, matched by
// unique key; members and parents are translated to the running records, then every
// running group is linked to its parent and its member devices again.
class SetupGroupMerge
{
public:
    SetupGroupMerge(QGlobalConfig* setup, QGlobalConfig* running);

    void Run();

private:
    void Prepare(const TySpDeviceGroupInfo& group);
    void Relink();
    static void Refused(const char* operation, const TySpDeviceGroupInfo& group);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
};

} // namespace SELVANTAV2
