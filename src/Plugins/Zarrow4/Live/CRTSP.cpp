/*
 * Runs one RTSP session over TCP, directly or through an HTTP tunnel, for a live, playback or
 * export stream. Open, RetryOpen and Close store state and emit signals; the slots connected in
 * OnInitSlot do the socket work, so that slot has to run first. An attempt does its handshake
 * synchronously with the socket's signals blocked, then StartStreaming hands over to readyRead,
 * which feeds interleaved frames to the depacketiser. Later requests go through QueueRequest and a
 * buffer under the request lock. A lost or failed connection comes back through ScheduleRetry,
 * except after refused video.
 */
#include "CRTSP.h"

#include "CRTP.h"
#include "CRtspTunnel.h"
#include "CRtspUrl.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

const char kUserAgent[] = "S2-RTSP-Agent";

// Request results: done, incomplete, authorisation asked, refused, no answer.
enum Result { Done = 0, Incomplete = 1, AuthRequired = 2, Refused = -1, NoAnswer = -2 };
// Start results that make the next attempt wait the longest pause.
enum StartRefusal { CredentialsRefused = -7, VideoRefused = -8 };

QByteArray Text(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

// Media with other codecs are still set up; the list only decides what LogUnsupportedCodecs warns
// about. H.265 does not get that far, as it refuses the whole stream earlier.
bool IsSupportedCodec(int codec)
{
    switch (codec) {
    case CSDP::CodecJpeg:
    case CSDP::CodecMpeg4:
    case CSDP::CodecH264:
    case CSDP::CodecLinearPcm:
    case CSDP::CodecPcmu:
    case CSDP::CodecPcma:
    case CSDP::CodecG726:
    case CSDP::CodecAac:
    case CSDP::CodecMetadata:
        return true;
    default:
        return false;
    }
}

} // namespace

CRTSP::CRTSP(int kind, QObject* parent) : QObject(parent), m_kind(kind), m_request(kUserAgent)
{
    m_lastReceive = time(nullptr);
    m_playStart = m_playEnd = QDateTime::currentMSecsSinceEpoch();
}

CRTSP::~CRTSP() = default;

bool CRTSP::Open(const YVO_RTSP::_RTSP_CONN_PARAM* param)
{
    if (!param)
        return false;
    Target target;
    CRtspUrl::Parse(Text(param->url), target.url);
    // The port in the URL wins over the parameter, and 554 is the last resort: a URL without a
    // port and a parameter of 0 give 554.
    target.rtspPort = target.url.port ? target.url.port : (param->port ? param->port : 554);
    target.httpPort = param->httpPort ? param->httpPort : 80;
    target.tunnel = param->transport == YVO_RTSP::TransportHttp;
    target.streamUrl = CRtspUrl::StreamUrl(target.url, target.tunnel ? target.httpPort : target.rtspPort);
    {
        QMutexLocker locker(&m_paramMutex);
        // Marks the target as newer than one an attempt may still be working on; KeepDirect
        // compares the numbers.
        target.generation = m_target.generation + 1;
        m_target = target;
        m_user = Text(param->user);
        m_password = Text(param->password);
        m_hasTarget = true;
    }
    // New settings deserve a new try, so an earlier refusal of the video is forgotten. The opened
    // flag must be set before the signal, because DoConnectSlot returns at once without it.
    m_videoRefused = false;
    m_opened = true;
    emit DoConnect();
    return true;
}

bool CRTSP::RetryOpen()
{
    {
        // Without an earlier Open there is no address to go back to. Otherwise the stored target
        // is used again, after the current retry pause and not at once.
        QMutexLocker locker(&m_paramMutex);
        if (!m_hasTarget)
            return false;
    }
    m_opened = true;
    emit DoRetry();
    return true;
}

void CRTSP::DoRetrySlot()
{
    if (!m_connected && !m_connecting && !m_videoRefused)
        ScheduleRetry();
}

void CRTSP::SetRefusalFunction(const std::function<void(int reason)>& function)
{
    m_onRefusal = function;
}

void CRTSP::Close()
{
    // The exchange makes a second Close do nothing. Clearing the flag also ends the waits in
    // ConnectSocket and ReceiveResponse at their next step, so a handshake under way does not run
    // to its full timeout.
    if (m_opened.exchange(false))
        emit DoDisconnect();
}

QByteArray CRTSP::GetStreamUrl() const
{
    // Reads the shared target under the lock; m_current belongs to the running attempt and is not
    // for other threads.
    QMutexLocker locker(&m_paramMutex);
    return m_target.streamUrl;
}

// After a time jump the frames behind the play start are skipped until a play
// command moves the play state on.
bool CRTSP::UpdateReceivedTime(const RTPFrame::Time* frameTime)
{
    m_lastReceive = time(nullptr);
    if (m_kind == KindLive || !frameTime)
        return false;
    // Compared in whole seconds: with a play start of 10000 ms, a frame at second 11 returns true
    // and one at second 10 returns false.
    if (m_playState != StateTimeJump || frameTime->seconds <= m_playStart / 1000)
        return false;
    const QTime at = QDateTime::fromSecsSinceEpoch(frameTime->seconds, Qt::UTC).time();
    qDebug("******************************** TIME JUMP SKIP ****** => %02d:%02d:%02d:%04d", at.hour(), at.minute(),
           at.second(), int(frameTime->milliseconds));
    return true;
}

void CRTSP::SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function)
{
    m_notify = function;
}

void CRTSP::SetNotifyMsgFunction(NOTIFY_CALLBACK* callback)
{
    m_notifyMsg = callback;
}

void CRTSP::NotifyMsg(int type)
{
    // Read once, so that the pointer tested is the pointer called.
    if (NOTIFY_CALLBACK* callback = m_notifyMsg)
        callback->OnNotifyMsg(type, 0);
}

void CRTSP::SetPlayDateTime(const QDateTime& start)
{
    // An invalid date leaves the former value in place.
    if (start.isValid())
        m_playStart = start.toMSecsSinceEpoch();
}

void CRTSP::SetPlayDateTime(const QDateTime& start, const QDateTime& end)
{
    SetPlayDateTime(start);
    if (end.isValid())
        m_playEnd = end.toMSecsSinceEpoch();
}

void CRTSP::OnInitSlot()
{
    // Until these connections exist, a DoConnect from Open reaches nobody. The timers and the
    // socket are also created here and not in the constructor, so that they belong to the thread
    // that runs this slot.
    connect(this, &CRTSP::DoConnect, this, &CRTSP::DoConnectSlot);
    connect(this, &CRTSP::DoRetry, this, &CRTSP::DoRetrySlot);
    connect(this, &CRTSP::DoDisconnect, this, &CRTSP::DoDisconnectSlot);
    connect(this, &CRTSP::DoSendBuffer, this, &CRTSP::DoSendBufferSlot);
    m_rtp = std::make_unique<CRTP>(this, m_kind == KindLive ? RTPFrame::StreamLive : RTPFrame::StreamPlayback);
    m_rtp->SetNotifyStreamFunction([this](const RTPFrame* frame) {
        if (m_notify)
            m_notify(m_record.Fill(*frame));
    });
    m_keepAliveTimer = std::make_unique<QTimer>();
    connect(m_keepAliveTimer.get(), &QTimer::timeout, this, &CRTSP::OnKeepAlive);
    m_retryTimer = std::make_unique<QTimer>();
    // One shot per failure: a failed attempt schedules its own successor.
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer.get(), &QTimer::timeout, this, &CRTSP::DoConnectSlot);
    m_socket = std::make_unique<QTcpSocket>();
    connect(m_socket.get(), &QTcpSocket::disconnected, this, &CRTSP::OnDisconnectedSlot);
    connect(m_socket.get(), &QTcpSocket::readyRead, this, &CRTSP::OnReadyReadSlot);
    m_initialized = true;
}

void CRTSP::OnDestroySlot()
{
    // Cleared first, so that nothing below can schedule another retry. The disconnect then runs
    // while the timers, the socket and the depacketiser still exist.
    m_opened = false;
    DoDisconnectSlot();
    m_keepAliveTimer.reset();
    m_retryTimer.reset();
    m_socket.reset();
    m_rtp.reset();
    m_initialized = false;
}

bool CRTSP::ConnectSocket(QTcpSocket* socket, quint16 port)
{
    socket->connectToHost(m_current.url.host, port);
    // Waits in short steps so that a Close is noticed between them. An unconnected socket after a
    // step means the connection failed, and waiting longer would gain nothing.
    for (int step = 0; step < kWaitSteps && m_opened; ++step) {
        if (socket->waitForConnected(kWaitStepMs))
            return true;
        if (socket->state() == QAbstractSocket::UnconnectedState)
            return false;
    }
    return socket->state() == QAbstractSocket::ConnectedState;
}

void CRTSP::DoConnectSlot()
{
    // Reached both from Open and from the retry timer; whichever comes second finds the socket in
    // use and leaves it alone.
    if (!m_opened || !m_socket || m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    {
        QMutexLocker locker(&m_paramMutex);
        // The attempt works on its own copy, so an Open from another thread cannot change host or
        // port halfway through a handshake.
        m_current = m_target;
        m_auth.SetCredentials(m_user, m_password);
    }
    m_connecting = true;
    int result = Attempt();
    // A device whose web port does not carry the tunnel may still serve the stream at the
    // port of its stream address: tried before the attempt counts as failed.
    if (result != 0 && m_current.tunnel && result != CredentialsRefused && result != VideoRefused) {
        qDebug("[CRTSP::DoConnectSlot] the tunnel to %s failed (%d): trying RTSP at port %u", m_current.streamUrl.constData(),
               result, unsigned(m_current.rtspPort));
        // The socket must be unconnected again before the second attempt can use it.
        m_socket->abort();
        m_current = Direct(m_current);
        result = Attempt();
        if (result == 0)
            KeepDirect(m_current);
    }
    if (result != 0) {
        FailConnection(result);
        return;
    }
    m_credentialsRefused = false;
    m_socket->blockSignals(false);
    // A drop during the handshake raised no signal because signals were blocked, so the state is
    // checked by hand. m_connected is already true at this point, so the slot treats it as a lost
    // connection.
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        OnDisconnectedSlot();
        return;
    }
    // A full start ends the series of growing pauses, and the next failure begins again with the
    // shortest.
    m_retryDelayMs = kFirstRetryMs;
    m_lostFor.invalidate();
    OnReadyReadSlot(); // what came while the signals were blocked
}

// One connection and start sequence to the current target; 0 when it streams.
int CRTSP::Attempt()
{
    ReleasePostSocket();
    Reset();
    // The handshake reads the socket itself. With signals on, a drop in the middle would run
    // OnDisconnectedSlot, which clears the reader and schedules a retry while this attempt is
    // still going on.
    m_socket->blockSignals(true);
    if (!ConnectSocket(m_socket.get(), m_current.tunnel ? m_current.httpPort : m_current.rtspPort)) {
        qDebug("[CRTSP::DoConnectSlot] ERROR - no connection to %s", m_current.streamUrl.constData());
        return Refused;
    }
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 512000);
    m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 102400);
    const int result = ServiceStart();
    if (result == CredentialsRefused)
        qWarning("[CRTSP::DoConnectSlot] ERROR - %s refused the credentials", m_current.streamUrl.constData());
    else if (result != 0)
        qDebug("[CRTSP::DoConnectSlot] ERROR - start of %s failed (%d)", m_current.streamUrl.constData(), result);
    return result;
}

CRTSP::Target CRTSP::Direct(const Target& target)
{
    Target direct = target;
    direct.tunnel = false;
    // The tunnel's stream URL was built with the HTTP port, so it has to be built again with the
    // RTSP port.
    direct.streamUrl = CRtspUrl::StreamUrl(direct.url, direct.rtspPort);
    return direct;
}

// Later attempts of the same Open go straight to the port that played.
void CRTSP::KeepDirect(const Target& played)
{
    QMutexLocker locker(&m_paramMutex);
    // If Open was called during the attempt, its target has a higher generation and must not be
    // overwritten with the old address.
    if (m_target.generation == played.generation)
        m_target = played;
}

// The tunnel, OPTIONS, DESCRIBE and SETUP of the kind, then the live PLAY, the jump
// to the play start of a playback, or nothing for an export (its PLAY comes later).
int CRTSP::ServiceStart()
{
    if (m_current.tunnel) {
        const int tunnel = OpenTunnel();
        if (tunnel != 0)
            return tunnel;
    }
    // The steps have their own failure codes for the log: -1 and -2 for the tunnel, -3 OPTIONS, -4
    // DESCRIBE, -5 SETUP, -6 PLAY. -7 and -8 stand apart because they change how the next attempt
    // is made.
    const int handshake = m_kind == KindLive ? LiveHandshake() : ReplayHandshake();
    if (handshake != 0)
        return handshake;
    // Has to happen before any SETUP, because ProcessResponse replaces m_body with the body of
    // every response. The handshake has already set the base address for the control URLs.
    m_sdp.SetSDP(m_body.constData());
    if (RefuseUnsupportedVideo())
        return VideoRefused;
    const int setup = SetupMedia();
    if (setup != 0)
        return setup;
    const int play = StartPlay();
    if (play != 0)
        return play;
    LogUnsupportedCodecs();
    StartStreaming(m_kind == KindPlayback ? kPlaybackKeepAliveMs : kKeepAliveMs);
    return 0;
}

int CRTSP::LiveHandshake()
{
    const int options = Transaction("OPTIONS", m_current.streamUrl, QByteArray(), nullptr);
    // Transaction has already repeated the request with an answer to the challenge, so
    // AuthRequired here means that the credentials themselves were not accepted.
    if (options != Done)
        return options == AuthRequired ? CredentialsRefused : -3;
    const int describe = Transaction("DESCRIBE", m_current.streamUrl, "Accept: application/sdp\r\n", nullptr);
    if (describe != Done)
        return describe == AuthRequired ? CredentialsRefused : -4;
    // A Content-Base sent by the server takes precedence over the address that was asked for.
    m_sdp.SetControlAddr(m_contentBase.isEmpty() ? m_current.streamUrl.constData() : m_contentBase.constData());
    return 0;
}

// OPTIONS and DESCRIBE on "URL/path".
int CRTSP::ReplayHandshake()
{
    // The request is passed as a function because a repeat after a challenge needs a fresh CSeq
    // and a new authorization line.
    const int options =
        Transaction([this] { return CReplayRequest::Options(ReplayHead("OPTIONS", m_playStart)); }, nullptr);
    if (options != Done)
        return options == AuthRequired ? CredentialsRefused : -3;
    const int describe =
        Transaction([this] { return CReplayRequest::Describe(ReplayHead("DESCRIBE", m_playStart)); }, nullptr);
    if (describe != Done)
        return describe == AuthRequired ? CredentialsRefused : -4;
    m_sdp.SetControlAddr(m_contentBase.isEmpty() ? ReplayUri().constData() : m_contentBase.constData());
    return 0;
}

int CRTSP::StartPlay()
{
    switch (m_kind) {
    case KindLive:
        return Transaction("PLAY", m_current.streamUrl, "Range: npt=0.000-\r\n", nullptr) == Done ? 0 : -6;
    case KindPlayback:
        // Paused at the play start: the owner sees the frames up to it, then waits.
        NotifyMsg(YVO_MSG_PLAYBACK_PAUSED);
        // Written without waiting for the answer, which arrives among the first frames and is
        // handled by ProcessData.
        if (!Send(ReplayPlay(1, 1, true, false, false)))
            return -6;
        m_playState = StateTimeJump;
        return 0;
    default:
        m_playState = StateExportStopped;
        return 0;
    }
}

void CRTSP::StartStreaming(int keepAliveMs)
{
    {
        QMutexLocker locker(&m_requestMutex);
        // From here QueueRequest accepts requests; before this they would mix with the handshake
        // on the same connection.
        m_streaming = true;
    }
    // The time spent connecting must not count as silence in OnKeepAlive.
    m_lastReceive = time(nullptr);
    m_connecting = false;
    m_connected = true;
    m_keepAliveTimer->start(keepAliveMs);
}

int CRTSP::SetupMedia()
{
    if (m_sdp.GetMediaCount() > unsigned(kMaxMedia)) {
        qWarning("[CRTSP::SetupMedia] ERROR - %s announces %lu media, more than %d: not opened",
                 m_current.streamUrl.constData(), m_sdp.GetMediaCount(), kMaxMedia);
        return -5;
    }
    int setups = 0;
    for (unsigned long index = 0; index < m_sdp.GetMediaCount(); ++index) {
        CSDP::_media_t* media = m_sdp.GetMedia(int(index));
        // Live streams leave the application media out; playback and export set it up too.
        if (m_kind == KindLive && qstrcmp(media->mediaType, "application") == 0)
            continue;
        media->port = 0;
        // A channel base of 2 asks for "interleaved=2-3", RTP on the first and RTCP on the second.
        // The server may answer with other channels, which ApplyTransport then takes over.
        const QByteArray transport = "Transport: RTP/AVP/TCP;unicast;interleaved="
            + QByteArray::number(media->channelBase) + '-' + QByteArray::number(media->channelBase + 1) + "\r\n";
        const QByteArray uri = media->controlUrl.empty() ? m_current.streamUrl : QByteArray(media->controlUrl.c_str());
        // One failed SETUP fails the whole start, even if earlier media were accepted.
        if (Transaction("SETUP", uri, transport, media) != Done)
            return -5;
        // ApplyTransport leaves 0 when the server names no SSRC, and a random one takes its place.
        if (media->ssrc == 0)
            media->ssrc = QRandomGenerator::global()->generate() + uint32_t(time(nullptr));
        ++setups;
    }
    // A description without usable media, such as a live one with application media alone, counts
    // as a failure.
    return setups > 0 ? 0 : -5;
}

int CRTSP::OpenTunnel()
{
    const QByteArray cookie = CRtspTunnel::NewCookie();
    const QByteArray path = CRtspUrl::TunnelPath(m_current.url);
    const QByteArray authorization = m_auth.Line("GET", path);
    // The tunnel uses two connections: the GET on the main socket carries everything from the
    // server, the POST on the second socket carries the requests. The cookie in both lets the
    // server pair them.
    if (!Send(CRtspTunnel::GetRequest(path, authorization, kUserAgent, cookie)))
        return -1;
    const int answer = ReceiveResponse(nullptr);
    // A challenge to a GET without credentials is learnt for the next attempt.
    if (answer == AuthRequired && !authorization.isEmpty())
        return CredentialsRefused;
    if (answer != Done)
        return -1;

    m_postSocket = std::make_unique<QTcpSocket>();
    const QByteArray post = CRtspTunnel::PostRequest(path, m_auth.Line("POST", path), kUserAgent, cookie);
    // Send picks the POST socket as soon as it exists, so this header goes out on the new
    // connection. No answer to it is awaited.
    if (!ConnectSocket(m_postSocket.get(), m_current.httpPort) || !Send(post)) {
        ReleasePostSocket();
        return -2;
    }
    // Set last, because Encoded turns to Base64 from here on and the GET and POST headers
    // themselves have to travel as plain text.
    m_tunnel = true;
    return 0;
}

void CRTSP::FailConnection(int result)
{
    // Aborted while signals are still blocked, otherwise OnDisconnectedSlot would handle the same
    // failure a second time.
    m_socket->abort();
    m_socket->blockSignals(false);
    ReleasePostSocket();
    m_connecting = false;
    m_connected = false;
    Reset();
    // Refused credentials stay refused for a while: no faster tries. Video that cannot be
    // played stays so until the device or its settings change.
    m_videoRefused = result == VideoRefused;
    // Returns without scheduling a retry; a new Open clears the refusal.
    if (m_videoRefused) {
        if (m_onRefusal)
            m_onRefusal(YVO_FAILURE_CODEC_UNSUPPORTED);
        return;
    }
    if (result == CredentialsRefused)
        m_retryDelayMs = kLastRetryMs;
    // The timer is started before the owner is told, so that a Close made from the refusal
    // function finds it and stops it.
    ScheduleRetry();
    if (result == CredentialsRefused) {
        m_credentialsRefused = true;
        if (m_onRefusal)
            m_onRefusal(YVO_FAILURE_LOGIN_REFUSED);
    }
}

// H.265 is not depacketised.
bool CRTSP::IsRefusedVideo(const CSDP& sdp)
{
    // A single H.265 media is enough to refuse the stream, whatever else it offers.
    for (unsigned long index = 0; index < sdp.GetMediaCount(); ++index) {
        if (sdp.GetMedia(int(index))->codec == CSDP::CodecH265)
            return true;
    }
    return false;
}

// A stream of refused video is not opened, with one log line per client.
bool CRTSP::RefuseUnsupportedVideo()
{
    if (!IsRefusedVideo(m_sdp))
        return false;
    if (!m_refusedVideoLogged)
        qWarning("[CRTSP::ServiceStart] ERROR - %s sends H.265 video, which is not supported: stream refused",
                 m_current.streamUrl.constData());
    m_refusedVideoLogged = true;
    return true;
}

bool CRTSP::FitsRequestLine(const QByteArray& request)
{
    // Measures the plain text up to the first line end, so headers do not count and neither does
    // the growth by Base64. Both senders check before they encode.
    const int length = request.indexOf("\r\n");
    if (length <= kMaxRequestLineBytes)
        return true;
    if (!m_longRequestLogged)
        qWarning("[CRTSP::Send] ERROR - a request line of %d bytes to %s is longer than %d: not sent", length,
                 qPrintable(m_current.url.host), kMaxRequestLineBytes);
    m_longRequestLogged = true;
    return false;
}

void CRTSP::ScheduleRetry()
{
    // A timer already running keeps its time, so repeated calls neither postpone the retry nor
    // lengthen the pause twice.
    if (!m_opened || !m_retryTimer || m_retryTimer->isActive())
        return;
    m_retryTimer->start(m_retryDelayMs);
    // Within kQuickRetryMs after a loss the pause stays as it is, so a short outage is bridged
    // quickly. After that, or when no connection was lost, it doubles: kFirstRetryMs, twice that,
    // four times that, up to kLastRetryMs.
    if (!m_lostFor.isValid() || m_lostFor.elapsed() >= kQuickRetryMs)
        m_retryDelayMs = qMin(m_retryDelayMs * 2, kLastRetryMs);
}

void CRTSP::Reset()
{
    QMutexLocker locker(&m_requestMutex);
    // The session, unsent requests and half-read data belong to the old connection and would
    // confuse the next one. With m_streaming off, QueueRequest refuses until StartStreaming. The
    // authentication state is not touched here.
    m_request.Reset();
    m_tunnel = false;
    m_streaming = false;
    m_sendBuffer.clear();
    m_contentBase.clear();
    m_reader.Clear();
    m_body.clear();
}

void CRTSP::ReleasePostSocket()
{
    if (m_postSocket)
        m_postSocket->abort();
    // Without this socket, Send and DoSendBufferSlot fall back to the main one.
    m_postSocket.reset();
}

void CRTSP::LogUnsupportedCodecs()
{
    // The flag in the loop condition ends the search at the first hit, which gives one warning per
    // client even across reconnections.
    for (unsigned long index = 0; index < m_sdp.GetMediaCount() && !m_codecsLogged; ++index) {
        const CSDP::_media_t* media = m_sdp.GetMedia(int(index));
        if (qstrcmp(media->mediaType, "application") == 0 || IsSupportedCodec(media->codec))
            continue;
        qWarning("[CRTSP::ServiceStart] ERROR - %s media \"%s\" of %s is not depacketised: no frames",
                 media->mediaType, media->encodingName, m_current.streamUrl.constData());
        m_codecsLogged = true;
    }
}

void CRTSP::DoDisconnectSlot()
{
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    if (m_retryTimer)
        m_retryTimer->stop();
    ReleasePostSocket();
    if (m_socket) {
        // An intended close is not a loss: with signals on, abort would run OnDisconnectedSlot,
        // which would report a stopped export and, if Open had been called again meanwhile,
        // schedule a retry.
        m_socket->blockSignals(true);
        m_socket->abort();
        m_socket->blockSignals(false);
    }
    m_connected = false;
    m_connecting = false;
    Reset();
}

void CRTSP::OnDisconnectedSlot()
{
    m_keepAliveTimer->stop();
    ReleasePostSocket();
    // Tells a connection that was streaming from one that was not; the first alone is logged and
    // starts the quick retry period.
    const bool wasConnected = m_connected.exchange(false);
    m_connecting = false;
    Reset();
    if (wasConnected) {
        qDebug("[CRTSP::OnDisconnectedSlot] connection to %s lost", m_current.streamUrl.constData());
        m_lostFor.start();
        // A reconnected export stays stopped until a new PLAY is sent, so the owner has to hear of
        // the break.
        if (m_kind == KindExport)
            NotifyMsg(YVO_MSG_EXPORT_STOPPED);
    }
    ScheduleRetry();
}

void CRTSP::OnReadyReadSlot()
{
    if (!m_opened || !m_connected)
        return;
    m_reader.Append(m_socket->readAll());
    ProcessData();
}

void CRTSP::OnKeepAlive()
{
    if (!m_opened || !m_connected || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // A paused or stopped replay sends nothing, so only live streams fall silent.
    if (m_kind == KindLive && time(nullptr) - m_lastReceive > kSilenceLimitSeconds) {
        qDebug("[CRTSP::OnKeepAlive] ERROR - no data from %s, reconnecting", m_current.streamUrl.constData());
        // Signals are on here, so the abort leads to OnDisconnectedSlot, which schedules the
        // reconnection.
        m_socket->abort();
        return;
    }
    // The OPTIONS request keeps the session from timing out at the server; its answer is read by
    // ProcessData like other replies while streaming.
    QueueRequest([this] {
        return m_kind == KindLive ? BuildRequest("OPTIONS", m_current.streamUrl, QByteArray())
                                  : CReplayRequest::Options(ReplayHead("OPTIONS", m_playStart));
    });
}

// Builds the request under the request lock while streaming, so that it never meets
// a handshake, and hands it to the client's thread.
bool CRTSP::QueueRequest(const std::function<QByteArray()>& build)
{
    {
        QMutexLocker locker(&m_requestMutex);
        if (!m_streaming || !m_opened)
            return false;
        const QByteArray plain = build();
        if (!FitsRequestLine(plain))
            return false;
        const QByteArray request = Encoded(plain);
        if (request.isEmpty())
            return false;
        // Building and appending under one lock keeps the requests in the order of their CSeq
        // numbers. Each is encoded before it is joined to the others.
        m_sendBuffer += request;
    }
    // Emitted after the lock is released: on the client's own thread the slot runs at once and
    // takes the same mutex.
    emit DoSendBuffer();
    return true;
}

void CRTSP::DoSendBufferSlot()
{
    QByteArray bytes;
    {
        QMutexLocker locker(&m_requestMutex);
        // Takes everything queued so far, so the first of several signals may send it all and the
        // later ones find nothing to do.
        bytes.swap(m_sendBuffer);
    }
    QTcpSocket* socket = m_postSocket ? m_postSocket.get() : m_socket.get();
    if (bytes.isEmpty() || !socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (socket->write(bytes) != bytes.size())
        qDebug("[CRTSP::DoSendBufferSlot] ERROR - request to %s not written", m_current.streamUrl.constData());
    socket->flush();
}

// The common part of a replay request; the path follows the play start.
CReplayRequest::Head CRTSP::ReplayHead(const char* method, qint64 start)
{
    CReplayRequest::Head head;
    head.url = m_current.streamUrl;
    head.path = CReplayRequest::Path(start);
    // Taken from the caller's start value, because the authorization below covers URL and path and
    // must match the address that is sent.
    head.cseq = m_request.TakeCSeq();
    head.session = m_request.GetSessionLine();
    head.authorization = m_auth.Line(method, head.url + '/' + head.path);
    head.userAgent = m_request.GetUserAgent();
    return head;
}

QByteArray CRTSP::ReplayUri() const
{
    return m_current.streamUrl + '/' + CReplayRequest::Path(m_playStart);
}

QByteArray CRTSP::ReplayPlay(int direction, int speed, bool jump, bool preview, bool exportRange)
{
    const CReplayRequest::PlayParameters play = CReplayRequest::ForPlay(direction, speed, jump, preview, exportRange);
    // Read once, so that the path and the clock value agree even if SetPlayDateTime changes the
    // start meanwhile.
    const qint64 startTime = m_playStart;
    const QByteArray start = CReplayRequest::Clock(startTime);
    const CReplayRequest::Head head = ReplayHead("PLAY", startTime);
    // A jump overrides both other flags, and a preview overrides an export range: with jump and
    // preview both set, an ordinary PLAY is built.
    if (!jump && preview) {
        // Remembered so that ProcessData can recognise the answer to this preview; any other PLAY
        // clears it to -1.
        m_previewCSeq = head.cseq;
        return CReplayRequest::Preview(head, play, start);
    }
    m_previewCSeq = -1;
    if (!jump && exportRange)
        return CReplayRequest::Export(head, play, start, CReplayRequest::Clock(m_playEnd));
    return CReplayRequest::Play(head, play, start);
}

int CRTSP::SendPlay(int direction, int speed, bool jump, bool preview, bool exportRange)
{
    if (m_kind == KindLive || !m_connected)
        return -1;
    // 0 means that the request was queued, not that the server accepted it.
    return QueueRequest([&] { return ReplayPlay(direction, speed, jump, preview, exportRange); }) ? 0 : -1;
}

int CRTSP::SendPause(bool)
{
    if (!m_connected)
        return -1;
    if (m_kind == KindLive)
        return -2;
    // Already paused counts as success without another request.
    if (m_playState == StatePaused)
        return 0;
    return QueueRequest([this] {
        const qint64 start = m_playStart;
        return CReplayRequest::Pause(ReplayHead("PAUSE", start), CReplayRequest::Clock(start));
    }) ? 0 : -3;
}

int CRTSP::SendTimeJump(int direction)
{
    if (m_kind != KindPlayback)
        return -1;
    // Announced before the request is queued, so the owner hears of the pause before frames of the
    // new position can arrive. That position comes from m_playStart.
    NotifyMsg(YVO_MSG_PLAYBACK_PAUSED);
    return SendPlay(direction, 1, true, false, false);
}

int CRTSP::SendStep(const QDateTime&, int direction)
{
    if (m_kind != KindPlayback)
        return -1;
    // Sends the same PLAY as a time jump, but without announcing a pause.
    return SendPlay(direction, 1, true, false, false);
}

QByteArray CRTSP::BuildRequest(const char* method, const QByteArray& uri, const QByteArray& headers)
{
    return m_request.Build(method, uri, headers, &m_auth);
}

int CRTSP::Transaction(const char* method, const QByteArray& uri, const QByteArray& headers, CSDP::_media_t* media)
{
    return Transaction([&] { return BuildRequest(method, uri, headers); }, media);
}

// A handshake request and its response; built and sent once more after a challenge.
int CRTSP::Transaction(const std::function<QByteArray()>& build, CSDP::_media_t* media)
{
    int result = Refused;
    // The first response hands its challenge to m_auth, and the second build answers it. A second
    // challenge is returned as AuthRequired, from which the callers conclude that the credentials
    // are refused.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Send(build()))
            return Refused;
        result = ReceiveResponse(media);
        if (result != AuthRequired)
            return result;
    }
    return result;
}

// Handshake requests, on the client's thread: written and waited for.
bool CRTSP::Send(const QByteArray& request)
{
    if (!FitsRequestLine(request))
        return false;
    const QByteArray bytes = Encoded(request);
    // With a tunnel open, requests leave on the POST socket while the answers still arrive on the
    // main one.
    QTcpSocket* socket = m_postSocket ? m_postSocket.get() : m_socket.get();
    if (bytes.isEmpty() || !m_opened || !socket || socket->write(bytes) != bytes.size())
        return false;
    return socket->waitForBytesWritten(kWaitSteps * kWaitStepMs);
}

// In the tunnel each request travels Base64-encoded by itself.
QByteArray CRTSP::Encoded(const QByteArray& request) const
{
    return m_tunnel ? CRtspTunnel::Encode(request) : request;
}

int CRTSP::ReceiveResponse(CSDP::_media_t* media)
{
    // Parses before each wait, as the buffer may already hold the response, and once more after
    // the last: kWaitSteps waits go with kWaitSteps + 1 looks at the buffer.
    for (int step = 0; step <= kWaitSteps; ++step) {
        const int result = ProcessResponse(media);
        if (result != Incomplete)
            return result;
        if (!m_opened || step == kWaitSteps)
            break;
        if (m_socket->waitForReadyRead(kWaitStepMs))
            m_reader.Append(m_socket->readAll());
        else if (m_socket->state() != QAbstractSocket::ConnectedState)
            break;
    }
    return NoAnswer;
}

// One response at the front of the receive buffer.
int CRTSP::ProcessResponse(CSDP::_media_t* media)
{
    CRtspReader::Response response;
    switch (m_reader.TakeResponse(&response)) {
    case CRtspReader::Incomplete: return Incomplete;
    case CRtspReader::Malformed: return Refused;
    case CRtspReader::Complete: break;
    }
    const CRtspReply& reply = response.reply;
    m_body = response.body;
    const QByteArray contentBase = reply.GetContentBase();
    // Kept from an earlier response when this one names none.
    if (!contentBase.isEmpty())
        m_contentBase = contentBase;
    m_request.SetSession(reply.GetSession());
    if (media && reply.HasTransport())
        ApplyTransport(reply.GetTransport(), media);
    ApplyRtpInfo(reply);
    if (reply.GetStatus() == 200)
        return Done;
    bool challenged = false;
    if (reply.GetStatus() == 401) {
        for (const QByteArray& challenge : reply.GetChallenges())
            challenged |= m_auth.OnChallenge(challenge);
    }
    return challenged ? AuthRequired : Refused;
}

void CRTSP::ApplyTransport(const CRtspReply::Transport& transport, CSDP::_media_t* media)
{
    media->ssrc = transport.hasSsrc ? transport.ssrc : 0;
    if (transport.rtpChannel >= 0) {
        media->rtpChannel = transport.rtpChannel;
        // A server that names RTP channel 4 alone gets RTCP on 5. Without an RTP channel in the
        // answer the media keeps the channels it had.
        media->rtcpChannel = transport.rtcpChannel >= 0 ? transport.rtcpChannel : transport.rtpChannel + 1;
    }
    if (transport.serverRtpPort)
        media->serverPort = transport.serverRtpPort;
}

void CRTSP::ApplyRtpInfo(const CRtspReply& reply)
{
    for (const CRtspReply::RtpInfo& info : reply.GetRtpInfo()) {
        // Entries without a sequence number, or with a URL that matches no media, are passed over.
        CSDP::_media_t* media = info.hasSeq ? m_sdp.GetMedia(info.url.constData()) : nullptr;
        if (media)
            media->firstSequence = info.seq;
    }
}

// Interleaved frames and the answers to requests sent while streaming (the PLAY of a
// pipelined start among them, with its RTP-Info).
void CRTSP::ProcessData()
{
    m_reader.TakeStreamData(
        [this](int channel, const char* data, int length) {
            // Even channels carry RTP and odd ones RTCP, which is dropped here: data on channel 2
            // goes to the depacketiser, data on channel 3 does not.
            if ((channel & 1) == 0 && m_rtp)
                m_rtp->OnReceive(data, unsigned(length));
        },
        [this](const CRtspReply& reply) {
            ApplyRtpInfo(reply);
            const int cseq = reply.GetCSeq();
            // The test for 0 or more matters because m_previewCSeq is -1 when no preview is
            // awaited, and a reply without a valid number must not match that.
            if (cseq >= 0 && cseq == m_previewCSeq && m_notifyMsg) {
                NotifyMsg(YVO_MSG_PLAYBACK_PAUSED);
                qDebug("********** ERROR: Clearbuffer");
            }
        },
        [this] { return !m_opened; });
}
