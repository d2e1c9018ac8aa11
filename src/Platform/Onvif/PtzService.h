#pragma once

#include "DeviceSession.h"

namespace OnvifLib {

// Requests of the PTZ service: continuous moves and stops of one profile.
class PtzService {
public:
    PtzService(DeviceSession& session, const QString& url) : m_session(session), m_url(url) {}

    int continuousMove(const QString& profileToken, float pan, float tilt, float zoom);
    int stop(const QString& profileToken);

private:
    DeviceSession& m_session;
    QString m_url;
};

}  // namespace OnvifLib
