#pragma once

#include <QByteArray>

// Tells whether a camera's RTSP stream answers, for cameras whose status has no other
// source: OPTIONS, then DESCRIBE with the credentials, on a connection of its own that is
// closed afterwards. Blocks the calling thread for at most the given time.
class CRtspProbe
{
public:
    enum Result { Online, Unreachable, LoginRefused, CodecUnsupported };

    // url is the stream address as the live side opens it ("host[:port]/path"); port is
    // used when the address names none (554 when both are 0).
    static Result Check(const QByteArray& url, quint16 port, const QByteArray& user, const QByteArray& password,
                        int timeoutMs);
};
