#include "Parse_Rtsp_Uri.h"

#include <QUrl>

_RTSP_URI_PARTS SplitRtspUri(const QString& uri)
{
    _RTSP_URI_PARTS parts;
    if (!uri.contains(QLatin1String("://")))
        return parts;
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return parts;
    parts.path = url.path(QUrl::FullyEncoded);
    if (url.hasQuery())
        parts.path += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    parts.port = url.port(0);
    parts.user = url.userName(QUrl::FullyDecoded);
    parts.password = url.password(QUrl::FullyDecoded);
    return parts;
}

QString Parse_Rtsp_Uri(const QString& uri)
{
    return SplitRtspUri(uri).path;
}
