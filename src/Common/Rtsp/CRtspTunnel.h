#pragma once

#include <QByteArray>

// RTSP carried through HTTP: a GET connection brings the server's replies and the
// interleaved data, a POST connection takes the client's requests, each Base64-encoded by
// itself. Both connections carry the same session cookie.
class CRtspTunnel
{
public:
    static constexpr int kCookieLength = 17;

    // 17 lower-case hexadecimal digits from the system's cryptographic random source.
    static QByteArray NewCookie();
    // The two requests that open the tunnel; authorization is a whole header line or empty.
    static QByteArray GetRequest(const QByteArray& path, const QByteArray& authorization, const QByteArray& userAgent,
                                 const QByteArray& cookie);
    static QByteArray PostRequest(const QByteArray& path, const QByteArray& authorization,
                                  const QByteArray& userAgent, const QByteArray& cookie);
    // A request as it travels on the POST connection; empty when it cannot be encoded.
    static QByteArray Encode(const QByteArray& request);
};
