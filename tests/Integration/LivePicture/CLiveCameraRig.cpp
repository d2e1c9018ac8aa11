/*
 * Plays cameras on local RTSP servers through the engine for the tests. The configuration and the
 * session registry point at each other; AddCamera() registers a record with the configuration, and
 * Show() and OpenedStream() then reach its session through SessionOf(), so a camera must be added
 * before it is shown. HasPicture() reads the panel alone.
 */
#include "CLiveCameraRig.h"

#include "CVistrel.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "DispPanel.h"

#include <QImage>

namespace {

constexpr unsigned long long kVideoAndEvents = 7;

} // namespace

CLiveCameraRig::CLiveCameraRig()
    : config(std::make_unique<CTestGlobalConfig>(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources"))
{
    config->SetYVOManager(&registry);
    registry.SetGlobalConfig(config.get());
}

CLiveCameraRig::~CLiveCameraRig()
{
    // The sessions go while both members are still alive: config is declared after registry and is
    // destroyed before it.
    CEngineFixture::ReleaseSessions(registry);
}

TySpDeviceInfo CLiveCameraRig::AddCamera(quint16 rtspPort, unsigned transport, const QString& credentials)
{
    // Credentials go in as given, without percent-encoding: "viewer:pw" becomes "viewer:pw@" ahead
    // of the host, and empty ones leave no stray '@'.
    const QString login = credentials.isEmpty() ? QString() : credentials + QLatin1Char('@');
    const QString server = QStringLiteral("rtsp://") + login + QStringLiteral("127.0.0.1:%1").arg(rtspPort);
    TySpDeviceInfo camera = CEngineFixture::CameraRecord(kGenericCameraModel,
                                                         QStringLiteral("live camera %1").arg(++m_nCameras),
                                                         server + "/stream1", server + "/stream2", transport);
    config->CreateDevice(camera, false, true);
    return camera;
}

CYVOManage* CLiveCameraRig::SessionOf(const TySpDeviceInfo& camera)
{
    return registry.Get(camera->GetManagerID());
}

bool CLiveCameraRig::Show(const TySpDeviceInfo& camera, quint16 onvifPort, quint16 webPort, const QString& user,
                          const QString& password, SELVANTAV2::DispPanel* panel, int view,
                          QSharedPointer<CYVOLiveStream> stream)
{
    CYVOManage* session = SessionOf(camera);
    if (!session
        || !session->Connect(QStringLiteral("127.0.0.1:%1").arg(onvifPort), 554, webPort, user, password))
        return false;
    const bool opened =
        session->ConnectRelayStream(camera->GetGuid(), kVideoAndEvents, nullptr, stream ? &stream : nullptr);
    // SetDisplay() stands left of && so that the view is assigned even when opening failed; true
    // needs both.
    return session->SetDisplay(camera->GetGuid(), panel, view) && opened;
}

QSharedPointer<CYVOLiveStream> CLiveCameraRig::OpenedStream(const TySpDeviceInfo& camera)
{
    CYVOManage* session = SessionOf(camera);
    QSharedPointer<CYVOLiveStream> stream;
    // Show() opens streams with ConnectRelayStream() too, so the plug-in is asked first and the
    // call below only fetches the object of a stream already open.
    if (!session || !session->GetLiveAdapter().IsStreamOpened(CYVOManage::ConvertStreamFlagTo(kVideoAndEvents),
                                                                camera->GetDeviceChannel()))
        return stream;
    session->ConnectRelayStream(camera->GetGuid(), kVideoAndEvents, &stream);
    return stream;
}

bool CLiveCameraRig::HasPicture(SELVANTAV2::DispPanel& panel, int view, QImage* image)
{
    QImage picture;
    QString name;
    if (!panel.GetVistrel()->GetImage(view, picture, name) || picture.isNull())
        return false;
    if (image)
        *image = picture;
    return true;
}
