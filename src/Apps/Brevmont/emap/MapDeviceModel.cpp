/*
 * Picks the model text of a placed camera: the parent recorder's model first, then the placement's
 * stored name, then the device's own.
 */
#include "MapDeviceModel.h"

#include "MapDevice.h"
#include "QGlobalConfig.h"

namespace MapDeviceModel {

namespace {
constexpr int kRecorderChannel = 6;
constexpr int kRecorderChannelToo = 8;
} // namespace

QString Of(const stMapdevice& placement, const TySpDeviceInfo& device, QGlobalConfig* config)
{
    const int sub = placement.dev_sub_type;
    if (device && config && (sub == kRecorderChannel || sub == kRecorderChannelToo)) {
        // A device channel of 3 reads "4ch"; if the recorder is not found, the camera's own model
        // is used below.
        if (const TySpDeviceInfo recorder = config->GetDevice(device->GetParentGuid()))
            return recorder->GetModelName() + QStringLiteral(" - ") + QString::number(device->GetDeviceChannel() + 1)
                   + QStringLiteral("ch");
    }
    if (!placement.model_name.isEmpty() || !device)
        return placement.model_name;
    return device->GetModelName();
}

} // namespace MapDeviceModel
