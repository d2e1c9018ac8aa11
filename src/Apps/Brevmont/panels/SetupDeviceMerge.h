#pragma once

#include "DeviceInfo.h"

class QGlobalConfig;

namespace SELVANTAV2 {

class DeviceViews;

// Brings the devices of a setup copy into the running configuration: records made in
// setup are created, changed ones updated with a new session, the others deleted. The
// views that show a replaced or deleted device are released; a renamed recorder channel
// keeps its views under the new caption. Devices are matched by their unique key.
class SetupDeviceMerge
{
public:
    SetupDeviceMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views);

    void Run();

private:
    void Add(TySpDeviceInfo device);
    void Update(TySpDeviceInfo device, const TySpDeviceInfo& edited);
    void Remove(TySpDeviceInfo device);
    void EndSession(const TySpDeviceInfo& device);
    void LinkChannel(const TySpDeviceInfo& channel);
    void ReleaseViews(const TySpDeviceInfo& device);
    static void Refused(const char* operation, const TySpDeviceInfo& device);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    const DeviceViews& m_views;
};

} // namespace SELVANTAV2
