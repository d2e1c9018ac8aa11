/*
 * Writes the two HTTP heads that open a tunnel and the Base64 form of the RTSP requests sent
 * through it. One result of NewCookie has to go into both heads, as it ties the two connections
 * together.
 */
#include "CRtspTunnel.h"

#include "Base64.h"

#include <QRandomGenerator>

#include <cstdlib>

QByteArray CRtspTunnel::NewCookie()
{
    quint32 words[3];
    QRandomGenerator::system()->fillRange(words);
    // 12 random bytes give 24 hexadecimal digits, of which the first 17 are kept.
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex().left(kCookieLength);
}

QByteArray CRtspTunnel::GetRequest(const QByteArray& path, const QByteArray& authorization,
                                   const QByteArray& userAgent, const QByteArray& cookie)
{
    return "GET " + path + " HTTP/1.0\r\n" + authorization + "User-Agent: " + userAgent + "\r\nx-sessioncookie: "
        + cookie + "\r\nAccept: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n\r\n";
}

QByteArray CRtspTunnel::PostRequest(const QByteArray& path, const QByteArray& authorization,
                                    const QByteArray& userAgent, const QByteArray& cookie)
{
    // Content-Length is a fixed figure, whatever the requests sent later add up to.
    return "POST " + path + " HTTP/1.0\r\n" + authorization + "User-Agent: " + userAgent + "\r\nx-sessioncookie: "
        + cookie
        + "\r\nContent-Type: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n"
          "Content-Length: 32767\r\nExpires: Sun, 9 Jan 1972 00:00:00 GMT\r\n\r\n";
}

QByteArray CRtspTunnel::Encode(const QByteArray& request)
{
    char* encoded = base64_encode(reinterpret_cast<const unsigned char*>(request.constData()), request.size());
    if (!encoded)
        return QByteArray();
    // This constructor copies up to the NUL, so the C buffer can be freed before the return.
    const QByteArray bytes(encoded);
    free(encoded);
    return bytes;
}
