#pragma once

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/ScoutraRecords.h"
#include "SetupMetaTypes.h"

#include <QMetaType>

// The found-device record as signals and variants name it.
typedef _DEVICE_INFO_T DEVICE_INFO_T;

Q_DECLARE_METATYPE(QList<DEVICE_INFO_T>)

// Registers "DEVICE_INFO_T", its list and "QDeviceInfo*" for queued signals. Safe to call
// more than once and from any thread; call it before the first such signal is connected.
void RegisterDiscoveryMetaTypes();
