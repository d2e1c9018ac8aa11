#pragma once

#include "DeviceInfo.h"

#include <QString>

// Where the snapshot downloader keeps a device's latest snapshot.
namespace SnapshotFile {

// "<application data>/images/snapshot/<address>-<channel>.jpg"; makes the application-data
// folder when it is missing.
QString PathOf(const TySpDeviceInfo& device);

} // namespace SnapshotFile
