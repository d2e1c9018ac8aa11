#pragma once

#include <QByteArray>
#include <QList>

// The RTSP side of a scripted camera: reads the client's requests one by one (Base64 groups
// on a tunnel's POST connection, or plain text) and writes the replies.
class RtspScript
{
public:
    RtspScript(int requestFd, bool tunnelled) : m_fd(requestFd), m_tunnelled(tunnelled) {}

    // The next whole request (head only), empty when none comes in time.
    QByteArray Next(int ms);

    static int CSeqOf(const QByteArray& request);
    static QByteArray MethodOf(const QByteArray& request);
    // "RTSP/1.0 <status>", the CSeq, the extra header lines, Content-Length and the body.
    static QByteArray Reply(int cseq, const QByteArray& headers = QByteArray(), const QByteArray& body = QByteArray(),
                            const QByteArray& status = "200 OK");
    // One RTP packet behind its interleaved prefix.
    static QByteArray Interleaved(int channel, const QByteArray& packet);

private:
    int m_fd;
    bool m_tunnelled;
    QByteArray m_base64;
    QByteArray m_text;
};
