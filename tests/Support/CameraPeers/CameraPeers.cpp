#include "CameraPeers.h"

#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

bool CameraPeers::Start(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, const QString& user,
                        const QString& password)
{
    const QString clip = RtspTestServer::Clip(QStringLiteral("h264"));
    if (clip.isEmpty())
        return false;
    device.setCredentials(user, password);
    return device.start() && server.Start(clip, RtspTestServer::Digest, user, password);
}
