/*
 * Puts together the text of RTSP requests, keeping the CSeq count and the Session line from one
 * call to the next.
 */
#include "CRtspRequest.h"

#include "CRtspAuth.h"

void CRtspRequest::Reset()
{
    m_cseq = 1;
    m_sessionLine.clear();
}

void CRtspRequest::SetSession(const QByteArray& id)
{
    if (!id.isEmpty())
        m_sessionLine = "Session: " + id + "\r\n";
}

QByteArray CRtspRequest::Build(const char* method, const QByteArray& uri, const QByteArray& headers, CRtspAuth* auth)
{
    const unsigned cseq = TakeCSeq();
    // headers goes in unchanged, so its last line needs the CR LF.
    return QByteArray(method) + ' ' + uri + " RTSP/1.0\r\nCSeq: " + QByteArray::number(cseq) + "\r\n" + headers
        + m_sessionLine + (auth ? auth->Line(method, uri) : QByteArray()) + "User-Agent: " + m_userAgent
        + "\r\n\r\n";
}
