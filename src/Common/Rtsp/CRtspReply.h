#pragma once

#include "CReplyHead.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// The head of one RTSP (or tunnel HTTP) reply with the fields an RTSP client acts on:
// CSeq, the session and its time-out, Content-Base, Transport, RTP-Info and the
// authentication challenges. Read and bounded by the reply-head reader.
class CRtspReply
{
public:
    // What a Transport header grants one media; -1 or 0 where it says nothing.
    struct Transport
    {
        int rtpChannel = -1;
        int rtcpChannel = -1;
        uint16_t serverRtpPort = 0;
        uint16_t serverRtcpPort = 0;
        uint16_t clientRtpPort = 0;
        uint16_t clientRtcpPort = 0;
        bool hasSsrc = false;
        uint32_t ssrc = 0;
    };

    // One entry of an RTP-Info header (a PLAY reply): the stream's URL and, when given, the
    // sequence number of its first packet.
    struct RtpInfo
    {
        QByteArray url;
        bool hasSeq = false;
        uint16_t seq = 0;
    };

    CReplyHead::State Read(const char* data, std::size_t size) { return m_head.Read(data, size); }

    int GetStatus() const { return m_head.GetStatus(); }
    int GetHeadLength() const { return m_head.GetHeadLength(); }
    int GetContentLength() const { return m_head.GetContentLength(); }
    int GetReplyLength() const { return m_head.GetReplyLength(); }
    // The CSeq, -1 when there is none or it is not a number.
    int GetCSeq() const;
    // The session id without its parameters; empty when the reply names none.
    QByteArray GetSession() const;
    // The session's "timeout" parameter in seconds, 0 when there is none.
    int GetSessionTimeout() const;
    QByteArray GetContentBase() const;
    bool HasTransport() const { return !m_head.GetValue("Transport").isEmpty(); }
    Transport GetTransport() const;
    // The entries of the RTP-Info header that name a URL, in order.
    QList<RtpInfo> GetRtpInfo() const;
    // The values of every WWW-Authenticate field, in order.
    QList<QByteArray> GetChallenges() const { return m_head.GetValues("WWW-Authenticate"); }

private:
    CReplyHead m_head;
};
