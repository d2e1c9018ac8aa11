#include "DiscoveryMetaTypes.h"

void RegisterDiscoveryMetaTypes()
{
    qRegisterMetaType<DEVICE_INFO_T>("DEVICE_INFO_T");
    qRegisterMetaType<QList<DEVICE_INFO_T>>("QList<DEVICE_INFO_T>");
    qRegisterMetaType<QDeviceInfo*>("QDeviceInfo*");
}
