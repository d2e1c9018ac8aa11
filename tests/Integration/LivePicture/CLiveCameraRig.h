#pragma once

#include "CEngineFixture.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class CYVOManage;
class CYVOLiveStream;
namespace SELVANTAV2 {
class DispPanel;
}

// The configuration hub on the shipped catalogue, whose generic camera model is served by
// libZarrow4, with its session registry: cameras reached at RTSP servers of 127.0.0.1.
class CLiveCameraRig
{
public:
    static constexpr int kGenericCameraModel = 6;
    static constexpr unsigned kTransportTcp = 2;
    static constexpr unsigned kTransportHttp = 3;

    CLiveCameraRig();
    ~CLiveCameraRig();

    // A camera whose streams are /stream1 and /stream2 of the RTSP server at the port; the
    // URIs carry "credentials@" when given.
    TySpDeviceInfo AddCamera(quint16 rtspPort, unsigned transport = kTransportTcp,
                             const QString& credentials = QString());
    CYVOManage* SessionOf(const TySpDeviceInfo& camera);
    // Connects the camera's session (ONVIF device at onvifPort, HTTP tunnel at webPort) and
    // opens its stream into the view of the panel; false when the plug-in refused. The session
    // makes the live stream object unless one is given.
    bool Show(const TySpDeviceInfo& camera, quint16 onvifPort, quint16 webPort, const QString& user,
              const QString& password, SELVANTAV2::DispPanel* panel, int view,
              QSharedPointer<CYVOLiveStream> stream = {});
    // The camera's live stream once the plug-in reports it opened; null before.
    QSharedPointer<CYVOLiveStream> OpenedStream(const TySpDeviceInfo& camera);

    // Whether the view holds a decoded picture; the picture when asked.
    static bool HasPicture(SELVANTAV2::DispPanel& panel, int view, QImage* image = nullptr);

    CYVOManager registry;
    std::unique_ptr<CTestGlobalConfig> config;

private:
    int m_nCameras = 0;
};
