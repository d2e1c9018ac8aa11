#pragma once

#include "DeviceInfo.h"
#include "MapDevice.h"

#include <QList>
#include <QPair>

class QGlobalConfig;

namespace SELVANTAV2 {

class DeviceViews;
class SetupMergeRecords;
class SetupMergeSteps;

// Brings the devices of a setup copy into the running configuration: records made in
// setup are created, changed ones updated with a new session, the others deleted. The
// views that show a replaced or deleted device are released; a renamed recorder channel
// keeps its views under the new caption. Devices are matched by their unique key; a
// record of the copy whose key the running configuration does not know is a new one.
// The rows are written first; the running configuration, the sessions and the views
// follow in the steps' second pass.
class SetupDeviceMerge
{
public:
    SetupDeviceMerge(QGlobalConfig* setup, QGlobalConfig* running, const DeviceViews& views, SetupMergeSteps& steps,
                     SetupMergeRecords& records);

    void Run();

private:
    void Add(const TySpDeviceInfo& device);
    void Update(const TySpDeviceInfo& device, const TySpDeviceInfo& edited);
    void Remove(const QList<TySpDeviceInfo>& removed);
    void Create(const TySpDeviceInfo& device);
    void Replace(const TySpDeviceInfo& device, const TySpDeviceInfo& edited);
    void Delete(const QList<TySpDeviceInfo>& removed, const QList<QPair<QString, TySpMapDevice>>& placements);
    void LinkChannel(const TySpDeviceInfo& channel);
    void ReleaseViews(const TySpDeviceInfo& device);
    static void Refused(const char* operation, const TySpDeviceInfo& device);

    QGlobalConfig* m_pSetup;
    QGlobalConfig* m_pRunning;
    const DeviceViews& m_views;
    SetupMergeSteps& m_steps;
    SetupMergeRecords& m_records;
};

} // namespace SELVANTAV2
