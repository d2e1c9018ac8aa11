#pragma once

#include <QByteArray>

class CRtspAuth;

// The requests of one RTSP connection: request line, CSeq (1 on a new connection, one
// more for every request), the request's own header lines, Session once the server named
// one, Authorization and User-Agent.
class CRtspRequest
{
public:
    explicit CRtspRequest(const QByteArray& userAgent) : m_userAgent(userAgent) {}

    // A new connection: CSeq 1 and no session.
    void Reset();
    // The CSeq of the next request, which no longer belongs to anyone else.
    unsigned TakeCSeq() { return m_cseq++; }
    // The CSeq the next request will carry.
    unsigned NextCSeq() const { return m_cseq; }
    // Takes the session id of a reply; an empty id leaves the session as it is.
    void SetSession(const QByteArray& id);
    // "Session: <id>" with its CR LF, or empty.
    const QByteArray& GetSessionLine() const { return m_sessionLine; }
    const QByteArray& GetUserAgent() const { return m_userAgent; }

    // The whole request; headers are complete lines with their CR LF. The Authorization line
    // comes from auth for the method and uri (none when auth is null or has nothing).
    QByteArray Build(const char* method, const QByteArray& uri, const QByteArray& headers, CRtspAuth* auth);

private:
    QByteArray m_userAgent;
    QByteArray m_sessionLine;
    unsigned m_cseq = 1;
};
