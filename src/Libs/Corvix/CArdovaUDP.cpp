#include "CArdovaUDP.h"

#include "CBaseUDPStream.h"
#include "CSockUtil.h"

#include <QtDebug>

namespace Corvix {

CArdovaUDP::CArdovaUDP(const DEV_CREATE_PARAM* param) : CBaseUDP(param)
{
    Init();
    m_bNetworkOrder = 1;
}

CArdovaUDP::~CArdovaUDP()
{
    StopWorker();
    CloseSession();
    ReleaseLingering();
}

void CArdovaUDP::Init()
{
    CloseSocket(m_rtsp);
    m_rtsp = 0;
    m_streamName.clear();
    m_nTag = -1;
    m_nChannel = -1;
    ResetConversation();
}

QByteArray CArdovaUDP::StreamUrl() const
{
    return "rtsp://" + m_address.toUtf8() + "/1/" + m_streamName.toUtf8();
}

void CArdovaUDP::MakeVideoURL(QString& out) const
{
    out += QStringLiteral("%1/1/%2/video").arg(AddressText(), m_streamName);
}

void CArdovaUDP::MakeAudioURL(QString& out) const
{
    out += QStringLiteral("%1/1/%2/audio").arg(AddressText(), m_streamName);
}

QByteArray CArdovaUDP::Transport(unsigned short rtpPort, unsigned short rtcpPort)
{
    return "Transport: RTP/AVP/UDP;unicast;client_port=" + QByteArray::number(rtpPort) + '-'
        + QByteArray::number(rtcpPort) + "\r\n";
}

bool CArdovaUDP::SendOption(unsigned int, unsigned int)
{
    return Transact("OPTIONS", StreamUrl(), QByteArray(), false);
}

bool CArdovaUDP::SendDescribe(unsigned int, unsigned int)
{
    CRtspReader::Response reply;
    return Transact("DESCRIBE", StreamUrl(), "Accept: application/sdp\r\n", true, &reply) && TakeDescription(reply);
}

bool CArdovaUDP::SendSetupVideo(unsigned int, unsigned int, unsigned short rtpPort, unsigned short rtcpPort)
{
    CRtspReader::Response reply;
    return Transact("SETUP", m_videoControl.toUtf8(), Transport(rtpPort, rtcpPort), true, &reply)
        && GetSession(reply);
}

// The audio joins the video's session.
bool CArdovaUDP::SendSetupAudio(unsigned int, unsigned int, unsigned short rtpPort, unsigned short rtcpPort)
{
    CRtspReader::Response reply;
    return Transact("SETUP", m_audioControl.toUtf8(), "Session: " + m_session + "\r\n" + Transport(rtpPort, rtcpPort),
                    true, &reply)
        && GetSession(reply);
}

bool CArdovaUDP::SendPlay(unsigned int, unsigned int)
{
    return Transact("PLAY", "rtsp://" + m_contentBase.toUtf8(), "Session: " + m_session + "\r\n", true);
}

bool CArdovaUDP::SendKA(unsigned int, unsigned int)
{
    return Transact("OPTIONS", StreamUrl(), "Session: " + m_session + "\r\n", false);
}

bool CArdovaUDP::OpenSession(int tag, int channel)
{
    m_streamName = QString::fromLatin1(kStreamName);
    const CORVIX_DEV_INFO info = GetDeviceInfo();
    PrepareCredentials(info);
    m_rtsp = OpenTcp(info.szAddress, info.nPort, kConnectTimeoutMs);
    if (m_rtsp == 0)
        return false;
    SetLink(m_rtsp, m_rtsp, false, kTimeoutMs);
    unsigned short port = 0;
    unsigned int rtpSocket = 0, rtcpSocket = 0;
    if (!SendDescribe(m_rtsp, m_rtsp) || !SendOption(m_rtsp, m_rtsp) || !BindRTP(port, rtpSocket, rtcpSocket)
        || !SendSetupVideo(m_rtsp, m_rtsp, port, static_cast<unsigned short>(port + 1)))
        return false;
    // Audio gets a port pair of its own.
    unsigned short audioPort = 0;
    unsigned int audioRtpSocket = 0, audioRtcpSocket = 0;
    if (m_nAudioCodec != 0 && BindAudioRTP(audioPort, audioRtpSocket, audioRtcpSocket)
        && !SendSetupAudio(m_rtsp, m_rtsp, audioPort, static_cast<unsigned short>(audioPort + 1)))
        audioRtpSocket = 0;
    if (!SendPlay(m_rtsp, m_rtsp))
        return false;
    m_nTag = tag;
    m_nChannel = channel;
    auto stream = std::make_unique<CBaseUDPStream>(m_nStreamNumber);
    stream->Attach(this, tag, channel, MakeCodec());
    stream->SetSockets(rtpSocket, audioRtpSocket, m_rtsp, m_nVideoPayloadType, m_nAudioPayloadType);
    return StartStream(std::move(stream));
}

bool CArdovaUDP::OpenVideo(int tag, int channel)
{
    CloseSession();
    if (OpenSession(tag, channel)) {
        m_nDevState = 1;
        ResetBackoff();
        return true;
    }
    if (m_bCredentialsRefused)
        qWarning("[CArdovaUDP::OpenVideo] ERROR - %s refused the credentials", qPrintable(m_address));
    else
        qDebug("[CArdovaUDP::OpenVideo] ERROR - the stream of %s did not open", qPrintable(m_address));
    CloseVideo(tag, channel, false);
    return false;
}

void CArdovaUDP::CloseSession()
{
    const unsigned int rtsp = m_rtsp;
    const int pair = DetachRTP();
    const int audioPair = DetachAudioRTP();
    if (!CloseStream([this, rtsp, pair, audioPair] {
            ReleasePair(pair);
            ReleasePair(audioPair);
            CloseSocket(rtsp);
        })) {
        // The stream still reads the pairs and watches the connection: all go once it has ended.
        ShutdownPair(pair);
        ShutdownPair(audioPair);
        CSockUtil::Shutdown(rtsp);
        m_rtsp = 0;
    } else {
        ReleasePair(pair);
        ReleasePair(audioPair);
    }
    Init();
}

bool CArdovaUDP::CloseVideo(int tag, int channel, bool reconnect)
{
    if (reconnect)
        m_nDevState = 2;
    CloseSession();
    if (reconnect)
        ScheduleReopen(tag, channel);
    return true;
}

bool CArdovaUDP::DoJob()
{
    return DoCameraJob();
}

CORVIX_ERR CArdovaUDP::OpenVideoCommand(int tag, int channel)
{
    if (OpenVideo(tag, channel))
        return CORVIX_OK;
    // A lost stream is tried again until it opens; a refusal waits for the next command.
    if (m_bCredentialsRefused) {
        m_nDevState = 0;
        return CORVIX_AUTH_REFUSED;
    }
    if (m_nDevState == 2 && !m_bVideoRefused)
        ScheduleReopen(tag, channel);
    return CORVIX_FAILED;
}

void CArdovaUDP::CloseVideoCommand(int tag, int channel, bool reconnect)
{
    CloseVideo(tag, channel, reconnect);
}

void CArdovaUDP::KeepAliveCommand()
{
    SendKA(m_rtsp, m_rtsp);
}

} // namespace Corvix
