#pragma once

#include "DeviceInfo.h"

#include <QString>

class QGlobalConfig;
struct stMapdevice;

// The model line of a placed camera, shared by the Map tab's and the map editor's
// properties.
namespace MapDeviceModel {

// A recorder channel names its recorder's model and its channel ("M - 4ch"); any other
// camera its own model, taken from the configuration when the placement holds none (a
// placement read back from the database does not keep it).
QString Of(const stMapdevice& placement, const TySpDeviceInfo& device, QGlobalConfig* config);

} // namespace MapDeviceModel
