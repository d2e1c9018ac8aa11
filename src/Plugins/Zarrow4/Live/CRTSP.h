#pragma once

#include "CReplayRequest.h"
#include "CRtspAuth.h"
#include "CRtspReader.h"
#include "CRtspRequest.h"
#include "CSDP.h"
#include "CStreamRecord.h"
#include "IRTPOwner.h"
#include "NOTIFY_CALLBACK.h"
#include "RTSPConnParam.h"
#include "_http_url.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>

class CRTP;
class QTcpSocket;
class QTimer;

// RTSP client of one camera stream: one TCP connection (or an HTTP tunnel of a GET
// and a POST connection), OPTIONS, DESCRIBE, SETUP per media and PLAY, RTP interleaved
// in the connection, a periodic OPTIONS as keep-alive. Lives on its manager's thread;
// Open, Close, RetryOpen and the queries may be called from any thread. While it is
// open it reconnects by itself with a growing pause after a failed or lost connection
// (a lost stream is tried every second for a while first); a tunnel that the device's web
// port does not carry is followed by RTSP to the stream's own port, which later attempts of
// the same Open keep to; every retry, also one asked
// for from outside, waits for that pause, and after refused credentials or a refused
// stream the pause is the longest. A stream whose video cannot be played is refused
// once and not tried again until the next Open. Sessions that announce more
// media or would need longer request lines than a camera needs are refused.
// The playback and export kinds play recordings with ONVIF replay requests; their
// play, pause, step and jump requests may be sent from any thread while streaming.
class CRTSP : public QObject, public IRTPOwner
{
    Q_OBJECT
public:
    static constexpr int kWaitSteps = 21;
    static constexpr int kWaitStepMs = 300;
    static constexpr int kKeepAliveMs = 10000;
    static constexpr int kPlaybackKeepAliveMs = 30000;
    static constexpr int kSilenceLimitSeconds = 20;
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLastRetryMs = 8000;
    // For this long after a lost stream the pause stays at its first length.
    static constexpr int kQuickRetryMs = 6000;
    static constexpr int kMaxMedia = 8;
    static constexpr int kMaxRequestLineBytes = 4096;

    enum Kind { KindLive = 0, KindPlayback = 1, KindExport = 2 };
    enum PlayState {
        StatePaused = 0,
        StateForward = 1,
        StateBackward = 2,
        StateStepForward = 3,
        StateStepBackward = 4,
        StateTimeJump = 5,
        StateExportStopped = 6,
        StateExportPlaying = 7,
    };

    explicit CRTSP(int kind = KindLive, QObject* parent = nullptr);
    ~CRTSP() override;

    // Keeps the parameters and starts connecting on the client's thread; always true.
    bool Open(const YVO_RTSP::_RTSP_CONN_PARAM* param);
    // Connects again with the parameters of the last Open when open and not connected,
    // after the pause the last failure set (a pending retry is not brought forward).
    bool RetryOpen();
    void Close();

    bool IsOpened() override { return m_opened; }
    bool IsConnected() const { return m_connected; }
    bool IsConnecting() const { return m_connecting; }
    bool IsInitialized() const { return m_initialized; }
    // The last attempt ended with the server refusing the credentials.
    bool IsCredentialsRefused() const { return m_credentialsRefused; }
    // Connected, and data came within the last seconds.
    bool HasDataWithin(int seconds) const { return m_connected && time(nullptr) - m_lastReceive <= seconds; }
    // Set before Open: called on the client's thread with YVO_FAILURE_LOGIN_REFUSED when the
    // server refuses the credentials, YVO_FAILURE_CODEC_UNSUPPORTED when its video cannot be played.
    void SetRefusalFunction(const std::function<void(int reason)>& function);
    // The video of the description is of a codec this client does not depacketise.
    static bool IsRefusedVideo(const CSDP& sdp);
    QByteArray GetStreamUrl() const;

    CSDP* GetSDP() override { return &m_sdp; }
    bool UpdateReceivedTime(const RTPFrame::Time* time) override;
    // Set before Open: called on the client's thread for every completed frame.
    void SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function);
    // Set before Open: receives the messages of the playback and export kinds.
    void SetNotifyMsgFunction(NOTIFY_CALLBACK* callback);

    int GetKind() const { return m_kind; }
    // The time replay requests ask for; an invalid time is ignored.
    void SetPlayDateTime(const QDateTime& start);
    void SetPlayDateTime(const QDateTime& start, const QDateTime& end);
    int GetPlayState() const { return m_playState; }
    void SetPlayState(int state) { m_playState = state; }

    // Replay requests, 0 when sent. Wrong kind or not streaming: -1 (PAUSE: -2 on the
    // live kind, -3 when it could not be sent); a pause while paused sends nothing.
    int SendPlay(int direction, int speed, bool jump, bool preview, bool exportRange);
    int SendPause(bool);
    int SendTimeJump(int direction);
    // Goes to the play start already set; the time is not used.
    int SendStep(const QDateTime& at, int direction);

signals:
    void DoConnect();
    void DoRetry();
    void DoDisconnect();
    void DoSendBuffer();

public slots:
    void OnInitSlot();
    void OnDestroySlot();

private slots:
    void DoConnectSlot();
    void DoRetrySlot();
    void DoDisconnectSlot();
    void OnDisconnectedSlot();
    void OnReadyReadSlot();
    void OnKeepAlive();
    void DoSendBufferSlot();

private:
    struct Target
    {
        _http_url url;
        quint16 rtspPort = 554;
        quint16 httpPort = 80;
        QByteArray streamUrl;
        bool tunnel = false;
        quint64 generation = 0; // counts the Opens
    };

    // The target without the tunnel, at its RTSP port.
    static Target Direct(const Target& target);
    void KeepDirect(const Target& played);
    int Attempt();

    bool ConnectSocket(QTcpSocket* socket, quint16 port);
    int ServiceStart();
    int LiveHandshake();
    int ReplayHandshake();
    int StartPlay();
    void StartStreaming(int keepAliveMs);
    int OpenTunnel();
    int SetupMedia();
    void FailConnection(int result);
    bool RefuseUnsupportedVideo();
    bool FitsRequestLine(const QByteArray& request);
    void ScheduleRetry();
    void Reset();
    void ReleasePostSocket();
    void LogUnsupportedCodecs();

    QByteArray BuildRequest(const char* method, const QByteArray& uri, const QByteArray& headers);
    int Transaction(const char* method, const QByteArray& uri, const QByteArray& headers, CSDP::_media_t* media);
    int Transaction(const std::function<QByteArray()>& build, CSDP::_media_t* media);
    bool Send(const QByteArray& request);
    QByteArray Encoded(const QByteArray& request) const;
    bool QueueRequest(const std::function<QByteArray()>& build);
    CReplayRequest::Head ReplayHead(const char* method, qint64 start);
    QByteArray ReplayUri() const;
    QByteArray ReplayPlay(int direction, int speed, bool jump, bool preview, bool exportRange);
    void NotifyMsg(int type);
    int ReceiveResponse(CSDP::_media_t* media);
    int ProcessResponse(CSDP::_media_t* media);
    static void ApplyTransport(const CRtspReply::Transport& transport, CSDP::_media_t* media);
    // The first sequence numbers of the media that the reply's RTP-Info names.
    void ApplyRtpInfo(const CRtspReply& reply);
    void ProcessData();

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<QTcpSocket> m_postSocket;
    std::unique_ptr<QTimer> m_keepAliveTimer;
    std::unique_ptr<QTimer> m_retryTimer;
    std::unique_ptr<CRTP> m_rtp;
    CStreamRecord m_record;
    std::function<void(_YVOSTREAMDATA*)> m_notify;
    std::function<void(int)> m_onRefusal;
    std::atomic<NOTIFY_CALLBACK*> m_notifyMsg{nullptr};
    const int m_kind;

    mutable QMutex m_paramMutex; // the parameters below, written by Open
    Target m_target;
    QByteArray m_user;
    QByteArray m_password;
    bool m_hasTarget = false;

    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_initialized{false};
    std::atomic<bool> m_connecting{false};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_credentialsRefused{false};
    // A stream whose video cannot be played is not tried again until the next Open.
    std::atomic<bool> m_videoRefused{false};
    std::atomic<time_t> m_lastReceive{0};
    std::atomic<qint64> m_playStart{0}; // milliseconds since 1970
    std::atomic<qint64> m_playEnd{0};
    std::atomic<int> m_playState{StatePaused};
    std::atomic<long long> m_previewCSeq{-1};

    // Guards the request state below once streaming: requests are then built on any
    // thread and written by DoSendBufferSlot. During the handshake only the client's
    // thread uses it.
    QMutex m_requestMutex;
    QByteArray m_sendBuffer;
    bool m_streaming = false;
    bool m_tunnel = false;
    CRtspAuth m_auth;
    CRtspRequest m_request;

    // Client's thread only (m_current is read by requests while streaming).
    Target m_current;
    CSDP m_sdp;
    CRtspReader m_reader;
    QByteArray m_body;
    QByteArray m_contentBase;
    bool m_codecsLogged = false;
    bool m_refusedVideoLogged = false;
    bool m_longRequestLogged = false;
    int m_retryDelayMs = kFirstRetryMs;
    QElapsedTimer m_lostFor; // runs from the loss of a stream until it plays again
};
