#pragma once

#include "DeviceSession.h"

#include <QList>

namespace OnvifLib {

// Requests of the media service: the profiles with their encoder settings and stream URIs.
class MediaService {
public:
    MediaService(DeviceSession& session, const QString& url) : m_session(session), m_url(url) {}

    int profiles(QList<_ONVIF_STREAMINFO>* list);
    int streamUri(const QString& profileToken, QString* uri);

private:
    static _ONVIF_STREAMINFO readProfile(const QDomElement& profile);

    DeviceSession& m_session;
    QString m_url;
};

}  // namespace OnvifLib
