#include "UpgradeInfo.h"

_UPGRADE_INFO_T _UPGRADE_INFO_T::Of(const TySpDeviceInfo& device, const QString& file)
{
    _UPGRADE_INFO_T record;
    record.address = device->GetAddress();
    record.zeroconf_address = device->GetZeroConfAddress();
    record.device_name = device->GetDeviceName(true);
    record.device_guid = device->GetGuid();
    record.device_info = device;
    record.firmware_path = file;
    return record;
}

void RegisterUpgradeMetaTypes()
{
    qRegisterMetaType<_UPGRADE_INFO_T>("UPGRADE_INFO_T");
}
