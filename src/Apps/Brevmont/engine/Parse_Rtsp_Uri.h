#pragma once

#include <QString>

// The parts of a stream URI that a device plug-in takes separately.
struct _RTSP_URI_PARTS
{
    bool valid = false; // false: no "://", no host, a bad port or characters a request cannot carry
    QString path;       // from the first '/' or '?' after the host, with any ':' and the query; "/" when none
    int port = 0;       // 0 when the URI names none
    QString user;       // credentials before the host, empty when none
    QString password;
};

// Splits "scheme://[user[:password]@]host[:port][/path]" the way cameras write it: the
// credentials run up to the last '@' before the host and may hold raw '@', '/', '?', '#',
// blanks or braces in the password; percent escapes in them are decoded. The path keeps ':'
// and the query.
_RTSP_URI_PARTS SplitRtspUri(const QString& uri);

// The path part of a stream URI (see SplitRtspUri); empty when the URI cannot be read.
QString Parse_Rtsp_Uri(const QString& uri);
