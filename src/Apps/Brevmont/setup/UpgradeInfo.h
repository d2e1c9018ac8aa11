#pragma once

#include "DeviceInfo.h"

#include <QMetaType>
#include <QString>

// One device of a firmware upgrade run. progress 100 means the upgrade is over; then
// is_completed tells success from failure.
struct _UPGRADE_INFO_T
{
    QString address;
    QString zeroconf_address;
    QString device_name;
    QString device_guid;
    int progress = 0;
    bool is_completed = false;
    TySpDeviceInfo device_info;
    QString firmware_path;

    // The record of a device about to be upgraded with the file.
    static _UPGRADE_INFO_T Of(const TySpDeviceInfo& device, const QString& file);
    bool IsOver() const { return progress >= 100; }
};
typedef _UPGRADE_INFO_T UPGRADE_INFO_T;

// Whether a result code of the plug-ins ends an upgrade as failed (1 to 5).
inline bool IsUpgradeFailure(int reason)
{
    return reason >= 1 && reason <= 5;
}

Q_DECLARE_METATYPE(_UPGRADE_INFO_T)

// Registers the record under "UPGRADE_INFO_T". Safe to call more than once.
void RegisterUpgradeMetaTypes();
