#pragma once

class QGlobalConfig;

namespace SELVANTAV2 {

// Brings the e-map records that the map editor marked in a setup copy into the running
// configuration and its database: groups, maps, device groups, placed items, in that
// order. Each record's first set mark decides: new is created, changed is updated,
// deleted is removed; unmarked records are left alone.
class SetupMapMerge
{
public:
    static void ReloadMapGroupConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running);
    static void ReloadMapConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running);
    static void ReloadMapDeviceGroupConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running);
    static void ReloadMapDeviceConfigData(QGlobalConfig* setupConfig, QGlobalConfig* running);
    static void Run(QGlobalConfig* setupConfig, QGlobalConfig* running);
};

} // namespace SELVANTAV2
