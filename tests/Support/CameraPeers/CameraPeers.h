#pragma once

#include <QString>
#include <QtGlobal>

class RtspTestServer;
namespace OnvifFixture {
class OnvifTestDevice;
}

namespace CameraPeers {

// Starts the ONVIF device and the RTSP server with the "h264" clip, both asking for the
// login under digest authentication; false when the clip is missing or either did not start.
bool Start(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, const QString& user,
           const QString& password);

// The camera falls silent: its device service stops answering and its stream server stops
// (an answering stream server alone keeps a camera reachable). The server's port comes back.
quint16 Silence(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server);
// Both answer again, the server on the port it had, with the login under digest authentication.
bool Resume(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, quint16 port, const QString& user,
            const QString& password);

} // namespace CameraPeers
