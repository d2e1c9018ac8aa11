/*
 * Holds, as one table, what the manual registration form shows for a device type, and maps a
 * record's type to the entry that presents it. The form asks ItemOfDeviceType for the entry and Of
 * for its row.
 */
#include "CManualRegisterTypes.h"

#include "DeviceType.h"

namespace CManualRegisterTypes {

namespace {

// Rows stand in the order of Item because Of uses the item as index; a new entry needs its row at
// the same place. The last row, for NvrCamera, hides every part and leaves the protocol, ports and
// channels unchanged.
const Look kLooks[] = {
    {true, false, 0, false, false, false, true, true, true, true, ProtocolHttp, false, "80", "554", nullptr, {}},
    {true, false, 0, true, false, false, true, true, true, true, ProtocolHttp, false, "80", "554", nullptr, {}},
    {false, true, 124, false, false, true, true, true, true, true, ProtocolTcp, true, "80", "9350", nullptr,
     {4, 8, 16, 32, 64}},
    {false, true, 50, false, false, false, true, true, true, true, ProtocolTcp, true, "80", "9350", nullptr,
     {4, 16, 32}},
    {false, true, 92, false, true, false, true, true, false, false, ProtocolTcp, true, "12088", "8016", "10019",
     {4, 8, 16, 32}},
    {false, false, 0, false, false, false, false, false, false, false, 0, false, nullptr, nullptr, nullptr, {}},
};

} // namespace

const Look* Of(int item)
{
    if (item < IpCamera || item > NvrCamera)
        return nullptr;
    return &kLooks[item];
}

int ItemOfDeviceType(int deviceType)
{
    switch (deviceType) {
    case JV_DEVICE_TYPE_ONVIF_CAMERA:
        return OnvifCamera;
    case JV_DEVICE_TYPE_ARDOVA_NVR:
        return Kuv;
    case JV_DEVICE_TYPE_NVR:
        return Recorder;
    case JV_DEVICE_TYPE_VODO:
        return RecorderTypeA;
    case JV_DEVICE_TYPE_ARDOVA_NVR_CAM:
    case JV_DEVICE_TYPE_CHILD_CAMERA:
    case JV_DEVICE_TYPE_VODO_NVR_CAM:
        return NvrCamera;
    default:
        // Types without a case of their own are shown as an IP camera.
        return IpCamera;
    }
}

} // namespace CManualRegisterTypes
