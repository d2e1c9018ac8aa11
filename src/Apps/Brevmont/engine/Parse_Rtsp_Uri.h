#pragma once

#include <QString>

// The parts of a stream URI that a device plug-in takes separately.
struct _RTSP_URI_PARTS
{
    QString path;     // from the first '/' after the host, with any ':' and the query
    int port = 0;     // 0 when the URI names none
    QString user;     // credentials of "user:password@", empty when none
    QString password;
};

// Splits "scheme://[user[:password]@]host[:port]/path"; everything empty when
// the text has no "://" or no host.
_RTSP_URI_PARTS SplitRtspUri(const QString& uri);

// The path part of a stream URI (see SplitRtspUri); empty when there is none.
QString Parse_Rtsp_Uri(const QString& uri);
