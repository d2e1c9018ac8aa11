#include "SetupMetaTypes.h"

#include "FavoriteStruct.h"
#include "QDeviceTblImageItem.h"
#include "QSetupDeviceTreeImageItem.h"
#include "DeviceGroupInfoEx.h"
#include "DeviceStreamInfo.h"
#include "RecordMetaTypes.h"

#include <Scoutra/QDeviceInfo.h>
#include <Scoutra/ScoutraRecords.h>

void RegisterSetupMetaTypes()
{
    RegisterRecordMetaTypes();
    qRegisterMetaType<TySpFavoriteInfo>("TySpFavoriteInfo");
    qRegisterMetaType<QDeviceInfo*>("QDeviceInfo*");
    qRegisterMetaType<_DEVICE_INFO_T>("DEVICE_INFO_T");
    qRegisterMetaType<QDeviceTblImageItem>("QDeviceTblImageItem");
    qRegisterMetaType<_DEVICE_STREAM_INFO>("DEVICE_STREAM_INFO");
    qRegisterMetaType<QSetupDeviceTreeImageItem>("QSetupDeviceTreeImageItem");
    qRegisterMetaType<_DEVICE_GROUP_INFO_EX>("DEVICE_GROUP_INFO_EX");
}
