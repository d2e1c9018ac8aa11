#pragma once

#include "CProgramRig.h"
#include "DeviceInfo.h"
#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

class Brevmont;
class QGlobalConfig;
namespace SELVANTAV2 {
class LivePanel;
}

// The started program of a user of its own, logged in with the built-in account, with one
// camera registered and connected: GStreamer's RTSP server for the pictures and the ONVIF
// test device for the events, both asking for the same login.
class CCameraProgram
{
public:
    static constexpr int kTimeoutMs = 30000;
    static const char kUser[];
    static const char kPassword[];

    CCameraProgram() = default;
    ~CCameraProgram();
    CCameraProgram(const CCameraProgram&) = delete;
    CCameraProgram& operator=(const CCameraProgram&) = delete;

    // The server on the port (0: any free one); false when a step fails.
    bool Start(const QString& cameraName, quint16 rtspPort = 0);
    SELVANTAV2::LivePanel* Live() const;

    CProgramRig rig;
    OnvifFixture::OnvifTestDevice device;
    RtspTestServer server;
    Brevmont* window = nullptr;
    QGlobalConfig* hub = nullptr;
    TySpDeviceInfo camera;
};
