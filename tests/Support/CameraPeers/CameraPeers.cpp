/*
 * Plays one camera with two test servers, the ONVIF device and the RTSP stream, which share a
 * login and go quiet and come back together. The port that Silence returns has to be handed to
 * Resume, so that the stream comes back at the address its clients already know.
 */
#include "CameraPeers.h"

#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

bool CameraPeers::Start(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, const QString& user,
                        const QString& password)
{
    const QString clip = RtspTestServer::Clip(QStringLiteral("h264"));
    if (clip.isEmpty())
        return false;
    // The login is set before the device starts; if the device does not start, the stream server
    // is not started either.
    device.setCredentials(user, password);
    return device.start() && server.Start(clip, RtspTestServer::Digest, user, password);
}

quint16 CameraPeers::Silence(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server)
{
    const quint16 port = server.Port();
    device.setBehaviour(OnvifFixture::Behaviour::Silent);
    server.Stop();
    return port;
}

bool CameraPeers::Resume(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, quint16 port,
                         const QString& user, const QString& password)
{
    device.setBehaviour(OnvifFixture::Behaviour::Normal);
    return server.Start(RtspTestServer::Clip(QStringLiteral("h264")), RtspTestServer::Digest, user, password, port);
}
