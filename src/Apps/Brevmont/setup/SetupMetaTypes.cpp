/*
 * Makes the setup lists' record types known to Qt's meta-type system by name, once the shared
 * record types have been registered.
 */
#include "SetupMetaTypes.h"

#include "FavoriteStruct.h"
#include "QDeviceTblImageItem.h"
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
}
