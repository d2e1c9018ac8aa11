#pragma once

#include <QString>

class RtspTestServer;
namespace OnvifFixture {
class OnvifTestDevice;
}

namespace CameraPeers {

// Starts the ONVIF device and the RTSP server with the "h264" clip, both asking for the
// login under digest authentication; false when the clip is missing or either did not start.
bool Start(OnvifFixture::OnvifTestDevice& device, RtspTestServer& server, const QString& user,
           const QString& password);

} // namespace CameraPeers
