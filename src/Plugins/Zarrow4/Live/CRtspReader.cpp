#include "CRtspReader.h"

#include <QtDebug>

qint64 CRtspReader::BodyLength(const QList<QByteArray>& lines)
{
    qint64 length = 0;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    return length < 0 || length > kMaxBodyBytes ? -1 : length;
}

CRtspReader::Outcome CRtspReader::TakeResponse(Response* response)
{
    int start = m_bytes.indexOf("RTSP/");
    const int http = m_bytes.indexOf("HTTP/");
    if (start < 0 || (http >= 0 && http < start))
        start = http;
    if (start < 0)
        return m_bytes.size() > kMaxHeaderBytes ? Malformed : Incomplete;
    const int headerEnd = m_bytes.indexOf("\r\n\r\n", start);
    if (headerEnd < 0)
        return m_bytes.size() - start > kMaxHeaderBytes ? Malformed : Incomplete;

    QList<QByteArray> lines = m_bytes.mid(start, headerEnd - start).split('\n');
    const qint64 length = BodyLength(lines);
    if (length < 0)
        return Malformed;
    const qint64 total = qint64(headerEnd + 4) + length;
    if (m_bytes.size() < total)
        return Incomplete;
    const QList<QByteArray> statusLine = lines.takeFirst().simplified().split(' ');
    response->status = statusLine.size() > 1 ? statusLine[1].toInt() : 0;
    response->headerLines = lines;
    response->body = m_bytes.mid(headerEnd + 4, int(length));
    m_bytes.remove(0, int(total));
    return Complete;
}

void CRtspReader::TakeStreamData(const FrameFunction& frame, const ResponseFunction& response,
                                 const std::function<bool()>& stop)
{
    int at = 0;
    while (m_bytes.size() - at >= 4) {
        const char* data = m_bytes.constData() + at;
        if (data[0] == '$') {
            const int length = (uchar(data[2]) << 8) | uchar(data[3]);
            if (m_bytes.size() - at < length + 4)
                break;
            frame(uchar(data[1]), data + 4, length);
            at += length + 4;
        } else if (qstrncmp(data, "RTSP", 4) == 0) {
            int cseq = -1;
            const int next = SkipResponse(at, &cseq);
            if (next == at)
                break;
            at = next;
            response(cseq);
        } else {
            at = SkipGarbage(at);
        }
        if (stop())
            return;
    }
    m_bytes.remove(0, at);
}

// The end of a complete response at the offset, the offset while it is incomplete, or
// the next byte when it is too long to be one.
int CRtspReader::SkipResponse(int at, int* cseq) const
{
    const int headerEnd = m_bytes.indexOf("\r\n\r\n", at);
    if (headerEnd < 0)
        return m_bytes.size() - at > kMaxHeaderBytes ? at + 1 : at;
    const QList<QByteArray> lines = m_bytes.mid(at, headerEnd - at).split('\n');
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("cseq:"))
            *cseq = line.mid(5).trimmed().toInt();
    }
    const qint64 length = BodyLength(lines);
    if (length < 0)
        return at + 1;
    const qint64 end = qint64(headerEnd) + 4 + length;
    return m_bytes.size() < end ? at : int(end);
}

int CRtspReader::SkipGarbage(int at)
{
    int next = m_bytes.indexOf('$', at + 1);
    const int response = m_bytes.indexOf("RTSP", at + 1);
    if (response >= 0 && (next < 0 || response < next))
        next = response;
    if (next < 0)
        next = qMax(at + 1, m_bytes.size() - 3);
    if (m_skippedBytes == 0 || (m_skippedBytes + (next - at)) / 65536 != m_skippedBytes / 65536)
        qDebug("[CRtspReader::TakeStreamData] ERROR - skipped bytes that are no RTSP data (%llu in all)",
               m_skippedBytes + (next - at));
    m_skippedBytes += unsigned(next - at);
    return next;
}
