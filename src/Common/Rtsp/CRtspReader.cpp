/*
 * Cuts a growing byte buffer into replies and interleaved frames. Append adds whatever arrived;
 * TakeResponse serves the handshake and TakeStreamData the streaming phase, both on the same
 * buffer, so frames that arrive right behind a reply are there for the next call. An incomplete
 * item stays in the buffer until more bytes come.
 */
#include "CRtspReader.h"

#include <QtDebug>

CRtspReader::Outcome CRtspReader::TakeResponse(Response* response)
{
    int start = m_bytes.indexOf("RTSP/");
    const int http = m_bytes.indexOf("HTTP/");
    // The earlier of the two status lines wins, so a reply of either protocol is found.
    if (start < 0 || (http >= 0 && http < start))
        start = http;
    if (start < 0)
        return m_bytes.size() > kMaxHeaderBytes ? Malformed : Incomplete;
    switch (response->reply.Read(m_bytes.constData() + start, size_t(m_bytes.size() - start))) {
    case CReplyHead::Refused: return Malformed;
    case CReplyHead::Incomplete: return Incomplete;
    case CReplyHead::Complete: break;
    }
    response->head = m_bytes.mid(start, response->reply.GetHeadLength());
    response->body = m_bytes.mid(start + response->reply.GetHeadLength(), response->reply.GetContentLength());
    // Nothing is removed before this point, so after Incomplete the next call reads the same reply
    // again from its start.
    m_bytes.remove(0, start + response->reply.GetReplyLength());
    return Complete;
}

void CRtspReader::TakeStreamData(const FrameFunction& frame, const ResponseFunction& response,
                                 const std::function<bool()>& stop)
{
    int at = 0;
    // Four bytes are a whole frame header (marker, channel, two length bytes) and also just enough
    // to recognise "RTSP".
    while (m_bytes.size() - at >= 4) {
        const char* data = m_bytes.constData() + at;
        if (data[0] == '$') {
            // The length is big-endian and excludes the header: 0x05 0xDC is 1500, so the frame
            // takes 1504 bytes.
            const int length = (uchar(data[2]) << 8) | uchar(data[3]);
            if (m_bytes.size() - at < length + 4)
                break;
            // The payload pointer leads into the buffer itself and is good only during the call.
            frame(uchar(data[1]), data + 4, length);
            at += length + 4;
        } else if (qstrncmp(data, "RTSP", 4) == 0) {
            CRtspReply reply;
            const CReplyHead::State state = reply.Read(data, size_t(m_bytes.size() - at));
            if (state == CReplyHead::Incomplete)
                break;
            if (state == CReplyHead::Complete) {
                at += reply.GetReplyLength();
                response(reply);
            } else {
                at = SkipGarbage(at); // a head that cannot be a reply is junk like any other
            }
        } else {
            at = SkipGarbage(at);
        }
        if (stop())
            return;
    }
    m_bytes.remove(0, at);
}

int CRtspReader::SkipGarbage(int at)
{
    int next = m_bytes.indexOf('$', at + 1);
    const int response = m_bytes.indexOf("RTSP", at + 1);
    if (response >= 0 && (next < 0 || response < next))
        next = response;
    // The last three bytes are kept because they may be the start of an "RTSP" cut off by the
    // read: with ten junk bytes from 0, reading resumes at 7.
    if (next < 0)
        next = qMax(at + 1, m_bytes.size() - 3);
    // Logs the first skip and then once whenever the total passes a multiple of 65536, so a broken
    // stream cannot flood the log.
    if (m_skippedBytes == 0 || (m_skippedBytes + (next - at)) / 65536 != m_skippedBytes / 65536)
        qDebug("[CRtspReader::TakeStreamData] ERROR - skipped bytes that are no RTSP data (%llu in all)",
               m_skippedBytes + (next - at));
    m_skippedBytes += unsigned(next - at);
    return next;
}
