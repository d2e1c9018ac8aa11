#include "CArdovaTCP.h"

#include "CBaseTCPStream.h"
#include "CRtspTunnel.h"
#include "CSockUtil.h"

#include <QtDebug>

namespace Corvix {

CArdovaTCP::CArdovaTCP(const DEV_CREATE_PARAM* param) : CBaseTCP(param)
{
    Init();
    m_bNetworkOrder = 1;
}

CArdovaTCP::~CArdovaTCP()
{
    StopWorker();
    CloseSession();
    ReleaseLingering();
}

void CArdovaTCP::Init()
{
    CloseSocket(m_get);
    CloseSocket(m_post);
    m_get = 0;
    m_post = 0;
    m_streamName.clear();
    m_cookie.clear();
    m_nTag = -1;
    m_nChannel = -1;
    ResetConversation();
}

QByteArray CArdovaTCP::TunnelPath() const
{
    return '/' + QByteArray::number(m_nChannel + 1) + '/' + m_streamName.toUtf8();
}

QByteArray CArdovaTCP::StreamUrl() const
{
    return "rtsp://" + m_address.toUtf8() + TunnelPath();
}

void CArdovaTCP::MakeVideoURL(QString& out) const
{
    out += QStringLiteral("%1/%2/%3/video").arg(AddressText(), QString::number(m_nChannel + 1), m_streamName);
}

void CArdovaTCP::MakeAudioURL(QString& out) const
{
    out += QStringLiteral("%1/%2/%3/audio").arg(AddressText(), QString::number(m_nChannel + 1), m_streamName);
}

bool CArdovaTCP::SendGet(unsigned int getSocket, CRtspReader::Response* reply, int* status)
{
    const QByteArray path = TunnelPath();
    const QByteArray request =
        CRtspTunnel::GetRequest(path, AuthLine("GET", path), kUserAgent, m_cookie.toLatin1());
    return SendText(getSocket, request, false) && ReadReply(getSocket, kTimeoutMs, m_reader, reply)
        && CheckReply(reply->head.constData(), -1, status);
}

bool CArdovaTCP::SendPost(unsigned int postSocket, unsigned int)
{
    const QByteArray path = TunnelPath();
    return SendText(postSocket, CRtspTunnel::PostRequest(path, AuthLine("POST", path), kUserAgent, m_cookie.toLatin1()),
                    false);
}

bool CArdovaTCP::SendOption(unsigned int, unsigned int)
{
    return Transact("OPTIONS", StreamUrl(), QByteArray(), false);
}

bool CArdovaTCP::SendDescribe(unsigned int, unsigned int)
{
    CRtspReader::Response reply;
    return Transact("DESCRIBE", StreamUrl(), "Accept: application/sdp\r\n", true, &reply) && TakeDescription(reply);
}

bool CArdovaTCP::SendSetupVideo(unsigned int, unsigned int)
{
    CRtspReader::Response reply;
    return Transact("SETUP", m_videoControl.toUtf8(), "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n", true,
                    &reply)
        && GetSession(reply);
}

bool CArdovaTCP::SendSetupAudio(unsigned int, unsigned int)
{
    return Transact("SETUP", m_audioControl.toUtf8(),
                    "Session: " + m_session + "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n", true);
}

bool CArdovaTCP::SendPlay(unsigned int, unsigned int)
{
    return Transact("PLAY", "rtsp://" + m_contentBase.toUtf8(), "Session: " + m_session + "\r\nRange: npt=0.000-\r\n",
                    true);
}

bool CArdovaTCP::SendKA(unsigned int postSocket)
{
    const QByteArray request = m_request.Build("OPTIONS", StreamUrl(), "Session: " + m_session + "\r\n", nullptr);
    return SendText(postSocket, request, true);
}

// The GET connection: after a 401 asking for Digest it is made once more with it.
bool CArdovaTCP::OpenTunnel(const CORVIX_DEV_INFO& info, int* status)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_get = OpenTcp(info.szAddress, info.nPort, kTimeoutMs);
        if (m_get == 0)
            return false;
        m_reader.Clear();
        CRtspReader::Response reply;
        if (SendGet(m_get, &reply, status))
            return true;
        CloseSocket(m_get);
        m_get = 0;
        if (*status != 401 || attempt > 0 || !TakeChallenge(reply, true))
            break;
        *status = 200;
    }
    m_bCredentialsRefused = *status == 401;
    return false;
}

bool CArdovaTCP::OpenSession(int tag, int channel, int* status)
{
    m_nTag = tag;
    m_nChannel = channel;
    m_streamName = QString::fromLatin1(kStreamName);
    MakeCookie(m_cookie);
    const CORVIX_DEV_INFO info = GetDeviceInfo();
    PrepareCredentials(info);
    if (!OpenTunnel(info, status))
        return false;
    m_post = OpenTcp(info.szAddress, info.nPort, kTimeoutMs);
    if (m_post == 0)
        return false;
    SetLink(m_post, m_get, true, kTimeoutMs);
    if (!SendPost(m_post, m_get) || !SendOption(m_post, m_get) || !SendDescribe(m_post, m_get)
        || !SendSetupVideo(m_post, m_get))
        return false;
    if (m_nAudioCodec != 0)
        SendSetupAudio(m_post, m_get);
    if (!SendPlay(m_post, m_get))
        return false;
    auto stream = std::make_unique<CBaseTCPStream>(m_nStreamNumber);
    stream->Attach(this, tag, channel, MakeCodec());
    stream->SetConnection(m_get, std::move(m_reader));
    m_reader = CRtspReader();
    return StartStream(std::move(stream));
}

bool CArdovaTCP::OpenVideo(int tag, int channel, int* status)
{
    // A second open starts over: what is open is closed first.
    CloseSession();
    if (OpenSession(tag, channel, status)) {
        m_nDevState = 1;
        ResetBackoff();
        return true;
    }
    const bool refused = m_bCredentialsRefused;
    if (refused) {
        *status = 401;
        qWarning("[CArdovaTCP::OpenVideo] ERROR - %s refused the credentials", qPrintable(m_address));
    } else {
        qDebug("[CArdovaTCP::OpenVideo] ERROR - the stream of %s did not open", qPrintable(m_address));
    }
    // A refusal, of the credentials or of video that cannot be played, is not tried again
    // until the next open-video command.
    CloseVideo(tag, channel, !refused && !m_bVideoRefused);
    return false;
}

void CArdovaTCP::CloseSession()
{
    const unsigned int get = m_get;
    if (!CloseStream([this, get] { CloseSocket(get); })) {
        // The stream still reads the GET connection: it is closed once the stream has ended.
        CSockUtil::Shutdown(get);
        m_get = 0;
    }
    Init();
}

bool CArdovaTCP::CloseVideo(int tag, int channel, bool reconnect)
{
    m_nDevState = reconnect ? 2 : 0;
    CloseSession();
    if (reconnect)
        ScheduleReopen(tag, channel);
    return true;
}

bool CArdovaTCP::SetFpsInfo(int step)
{
    if (CBaseRTPStream* stream = GetStream())
        stream->IncDecFPS(step);
    return true;
}

bool CArdovaTCP::DoJob()
{
    return DoCameraJob();
}

CORVIX_ERR CArdovaTCP::OpenVideoCommand(int tag, int channel)
{
    int status = 200;
    if (OpenVideo(tag, channel, &status))
        return CORVIX_OK;
    return status == 401 ? CORVIX_AUTH_REFUSED : CORVIX_FAILED;
}

void CArdovaTCP::CloseVideoCommand(int tag, int channel, bool reconnect)
{
    CloseVideo(tag, channel, reconnect);
}

void CArdovaTCP::KeepAliveCommand()
{
    SendKA(m_post);
}

CORVIX_ERR CArdovaTCP::OtherCommand(const _CORVIX_CMD_DATA& cmd)
{
    if (cmd.nCmd != CORVIX_CMD_FRAME_RATE_STEP)
        return CORVIX_FAILED;
    SetFpsInfo(int(cmd.nArg2));
    return CORVIX_OK;
}

} // namespace Corvix
