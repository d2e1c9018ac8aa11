#pragma once

#include "_http_url.h"

#include <QByteArray>

// The stream address the live front end builds: host (or [IPv6]), an optional
// ":port", then the path and an optional "?query", without a scheme.
class CRtspUrl
{
public:
    // Splits the text; the port stays 0 when the text names none. False without a host.
    static bool Parse(const QByteArray& text, _http_url& url);
    // "rtsp://host:port" followed by the path and "?query" (the query only with a path).
    static QByteArray StreamUrl(const _http_url& url, quint16 port);
    // The path of the stream URL for the tunnel's GET and POST: "/" when it has none.
    static QByteArray TunnelPath(const _http_url& url);
};
