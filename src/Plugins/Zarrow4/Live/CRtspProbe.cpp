/*
 * Tests whether a stream can be used by sending OPTIONS and then DESCRIBE over one blocking TCP
 * connection. ProbeSession keeps the socket, reader and authentication state for both requests,
 * and Check turns the first failing status, or the described video, into the result. The calling
 * thread waits throughout, so the timeout bounds how long it is held up.
 */
#include "CRtspProbe.h"

#include "CRTSP.h"
#include "CRtspAuth.h"
#include "CRtspReader.h"
#include "CRtspRequest.h"
#include "CRtspUrl.h"
#include "CSDP.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {

const char kUserAgent[] = "S2-RTSP-Agent";

// The deadline starts at construction and is shared by the connect and both requests, so a slow
// connect leaves less time for the answers.
class ProbeSession
{
public:
    ProbeSession(const QByteArray& user, const QByteArray& password, int timeoutMs)
        : m_request(kUserAgent), m_deadline(timeoutMs)
    {
        m_auth.SetCredentials(user, password);
    }

    bool Open(const _http_url& url, quint16 port)
    {
        m_socket.connectToHost(url.host, port);
        return m_socket.waitForConnected(Remaining());
    }

    // The status of the request's answer, asked again once after a challenge; 0 when none came.
    int Ask(const char* method, const QByteArray& uri, const QByteArray& headers)
    {
        int status = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The request is built anew on each attempt so that the second can use the challenge
            // just stored in m_auth. A second 401 is returned as final.
            status = Exchange(m_request.Build(method, uri, headers, &m_auth));
            if (status != 401 || !m_challenged)
                return status;
        }
        return status;
    }

    const QByteArray& Body() const { return m_body; }

private:
    // Qt's wait functions take -1 as no limit; the floor of 1 ms keeps such a value from reaching
    // them.
    int Remaining() const { return int(qMax<qint64>(1, m_deadline.remainingTime())); }

    int Exchange(const QByteArray& request)
    {
        m_challenged = false;
        if (m_socket.write(request) != request.size() || !m_socket.waitForBytesWritten(Remaining()))
            return 0;
        CRtspReader::Response response;
        for (;;) {
            const CRtspReader::Outcome outcome = m_reader.TakeResponse(&response);
            if (outcome == CRtspReader::Malformed)
                return 0;
            if (outcome == CRtspReader::Complete)
                break;
            // The expiry check also ends the loop when a server keeps sending small pieces, since
            // each 1 ms wait could still succeed.
            if (m_deadline.hasExpired() || !m_socket.waitForReadyRead(Remaining()))
                return 0;
            m_reader.Append(m_socket.readAll());
        }
        m_body = response.body;
        const int status = response.reply.GetStatus();
        if (status == 401) {
            // Using |= passes every challenge to m_auth; one accepted challenge is enough for a
            // second attempt.
            for (const QByteArray& challenge : response.reply.GetChallenges())
                m_challenged |= m_auth.OnChallenge(challenge);
        }
        return status;
    }

    QTcpSocket m_socket;
    CRtspRequest m_request;
    CRtspAuth m_auth;
    CRtspReader m_reader;
    QDeadlineTimer m_deadline;
    QByteArray m_body;
    bool m_challenged = false;
};

CRtspProbe::Result ResultOf(int status)
{
    if (status == 401)
        return CRtspProbe::LoginRefused;
    // Status 0, meaning no usable answer, and codes such as 404 both end as Unreachable.
    return status == 200 ? CRtspProbe::Online : CRtspProbe::Unreachable;
}

} // namespace

CRtspProbe::Result CRtspProbe::Check(const QByteArray& url, quint16 port, const QByteArray& user,
                                     const QByteArray& password, int timeoutMs)
{
    _http_url parsed;
    if (!CRtspUrl::Parse(url, parsed))
        return Unreachable;
    // A port in the URL wins over the argument, and 554 is used when both are 0.
    const quint16 target = parsed.port ? parsed.port : (port ? port : 554);
    const QByteArray streamUrl = CRtspUrl::StreamUrl(parsed, target);
    ProbeSession session(user, password, timeoutMs);
    if (!session.Open(parsed, target))
        return Unreachable;
    const Result options = ResultOf(session.Ask("OPTIONS", streamUrl, QByteArray()));
    if (options != Online)
        return options;
    // A stream path can still be rejected here after OPTIONS got 200, and this body is needed for
    // the codec check.
    const Result describe = ResultOf(session.Ask("DESCRIBE", streamUrl, "Accept: application/sdp\r\n"));
    if (describe != Online)
        return describe;
    CSDP sdp;
    sdp.SetSDP(session.Body().constData());
    return CRTSP::IsRefusedVideo(sdp) ? CodecUnsupported : Online;
}
