/*
 * Builds device records for the tests and stores them through QGlobalConfig, with live values
 * written through QDeviceEventManager. StoreRecorder runs NewDevice and Store for the recorder and
 * then for each channel, while SetLive fills the status record of a device the caller already
 * holds. Stored devices and status records stay in those two singletons until RemoveAll is called,
 * so tests that share a process share them.
 */
#include "StatusTabRows.h"

#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"

namespace {

// Keeps test devices away from the session registry.
constexpr int kNoSession = 900;

} // namespace

namespace StatusTabRows {

TySpDeviceInfo NewDevice(JV_DEVICE_TYPE type, const QString& name, int connectionStatus)
{
    TySpDeviceInfo device(new DEVICE_INFO());
    device->SetDeviceType(type);
    device->SetDeviceName(name);
    device->SetDeviceStatus(static_cast<TREE_CAMERA_STATUS>(connectionStatus));
    if (!IsNVRCamera(type))
        device->SetManagerID(kNoSession);
    return device;
}

bool Store(const TySpDeviceInfo& device)
{
    TySpDeviceInfo stored = device;
    return QGlobalConfig::GetInstance()->CreateDevice(stored, true, false);
}

TySpDeviceInfo StoreRecorder(const QString& name, int channels, int connectionStatus)
{
    TySpDeviceInfo recorder = NewDevice(JV_DEVICE_TYPE_NVR, name, connectionStatus);
    if (!Store(recorder))
        return {};
    // The recorder is stored before this loop because each channel copies its GUID and device
    // index.
    for (int channel = 0; channel < channels; ++channel) {
        // Names count from 1 and channel numbers from 0: channel 0 of "rec" is named "rec CH1".
        TySpDeviceInfo camera =
            NewDevice(JV_DEVICE_TYPE_CHILD_CAMERA, QStringLiteral("%1 CH%2").arg(name).arg(channel + 1), 0);
        camera->SetDeviceChannel(channel);
        camera->SetParentGuid(recorder->GetGuid());
        camera->SetParentDeviceIndex(recorder->GetDeviceIndex());
        if (!Store(camera))
            return {};
    }
    // Runs once, after the last channel is stored.
    QGlobalConfig::GetInstance()->MappingChildDeviceData();
    return recorder;
}

QSharedPointer<_DEVSTATUS> SetLive(const TySpDeviceInfo& device, const Live& live)
{
    TySpDeviceInfo record = device;
    QSharedPointer<_DEVSTATUS> status = QDeviceEventManager::GetInstance()->AddDeviceStatus(record);
    status->SetConnected(live.connected);
    status->SetRecordVideo(live.recording);
    status->SetBPSMon(live.bps);
    status->SetFPSMon(live.fps);
    status->SetResolutionStr(live.resolution);
    status->SetVideoCodec(live.codec);
    return status;
}

void RemoveAll()
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    for (TySpDeviceInfo device : hub->GetAllDevice(true)) {
        if (!IsNVRCamera(device->GetDeviceType()))
            hub->DeleteDevice(device, true);
    }
    QDeviceEventManager::GetInstance()->RemoveDeviceStatusAll();
}

} // namespace StatusTabRows
