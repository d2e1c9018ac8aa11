#pragma once

#include <Scoutra/ScoutraRecords.h>

#include <QMetaType>

Q_DECLARE_METATYPE(_DEVICE_INFO_T)

// Registers the records the setup lists keep in their items, under the names the item
// data and queued signals use. Safe to call more than once.
void RegisterSetupMetaTypes();
