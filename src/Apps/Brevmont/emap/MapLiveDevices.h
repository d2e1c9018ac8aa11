#pragma once

#include "DeviceInfo.h"
#include "MapDevice.h"

#include <QList>

class MapCtrlManager;

// The configured cameras of placed devices that the logged-in user may watch live.
namespace MapLiveDevices {

// The camera of a placed device when it may be played live; null otherwise (not a camera,
// unknown, no live right, or not allowed to the user).
TySpDeviceInfo Playable(MapCtrlManager* manager, const TySpMapDevice& placed);
// The playable cameras of the placed devices, in order; the others left out.
QList<TySpDeviceInfo> Playable(MapCtrlManager* manager, const QList<TySpMapDevice>& placed);

} // namespace MapLiveDevices
