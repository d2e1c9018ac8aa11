/*
 * Splits a client's byte stream into RTSP requests and builds the answers. Next gathers text in
 * m_text until an empty line ends a head and keeps the rest for the next call; tunnelled bytes
 * pass through m_base64 first. The static helpers do not touch that state.
 */
#include "RtspScript.h"

#include "ScriptedPeer.h"

#include <QElapsedTimer>

QByteArray RtspScript::Next(int ms)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int end = m_text.indexOf("\r\n\r\n");
        if (end >= 0) {
            const QByteArray request = m_text.left(end + 4);
            m_text.remove(0, end + 4);
            return request;
        }
        // The time limit covers the whole call: with ms = 500 and 200 gone, the next read gets
        // 300. Text received before a time-out stays buffered.
        const int left = ms - int(timer.elapsed());
        const QByteArray chunk = left > 0 ? ScriptedPeer::ReadSome(m_fd, left) : QByteArray();
        if (chunk.isEmpty())
            return QByteArray();
        if (!m_tunnelled) {
            m_text += chunk;
            continue;
        }
        m_base64 += chunk;
        const int whole = m_base64.size() / 4 * 4;
        // Groups are decoded singly because padding may occur in the middle of the stream, at the
        // end of a request. Of 10 characters, 8 are decoded and 2 wait.
        for (int at = 0; at < whole; at += 4)
            m_text += QByteArray::fromBase64(m_base64.mid(at, 4));
        m_base64.remove(0, whole);
    }
}

int RtspScript::CSeqOf(const QByteArray& request)
{
    const int at = request.indexOf("CSeq: ");
    return at < 0 ? -1 : request.mid(at + 6, request.indexOf("\r\n", at) - at - 6).toInt();
}

QByteArray RtspScript::MethodOf(const QByteArray& request)
{
    return request.left(request.indexOf(' '));
}

QByteArray RtspScript::Reply(int cseq, const QByteArray& headers, const QByteArray& body, const QByteArray& status)
{
    QByteArray reply = "RTSP/1.0 " + status + "\r\nCSeq: " + QByteArray::number(cseq) + "\r\n" + headers;
    if (!body.isEmpty())
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return reply + "\r\n" + body;
}

QByteArray RtspScript::Interleaved(int channel, const QByteArray& packet)
{
    QByteArray prefix(4, 0);
    prefix[0] = '$';
    prefix[1] = char(channel);
    // The length goes high byte first: 300 becomes 1 and 44.
    prefix[2] = char(packet.size() >> 8);
    prefix[3] = char(packet.size());
    return prefix + packet;
}
