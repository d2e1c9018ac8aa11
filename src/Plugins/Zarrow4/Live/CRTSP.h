#pragma once

#include "CRtspAuth.h"
#include "CSDP.h"
#include "CStreamRecord.h"
#include "IRTPOwner.h"
#include "RTSPConnParam.h"
#include "_http_url.h"

#include <QByteArray>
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
// open it reconnects by itself with a growing pause after a failed or lost connection.
class CRTSP : public QObject, public IRTPOwner
{
    Q_OBJECT
public:
    static constexpr int kWaitSteps = 21;
    static constexpr int kWaitStepMs = 300;
    static constexpr int kKeepAliveMs = 10000;
    static constexpr int kSilenceLimitSeconds = 20;
    static constexpr int kFirstRetryMs = 500;
    static constexpr int kLastRetryMs = 8000;
    static constexpr int kMaxHeaderBytes = 64 * 1024;
    static constexpr int kMaxBodyBytes = 1024 * 1024;

    explicit CRTSP(QObject* parent = nullptr);
    ~CRTSP() override;

    // Keeps the parameters and starts connecting on the client's thread; always true.
    bool Open(const YVO_RTSP::_RTSP_CONN_PARAM* param);
    // Connects again with the parameters of the last Open when open and not connected.
    bool RetryOpen();
    void Close();

    bool IsOpened() override { return m_opened; }
    bool IsConnected() const { return m_connected; }
    bool IsConnecting() const { return m_connecting; }
    bool IsInitialized() const { return m_initialized; }
    QByteArray GetStreamUrl() const;

    CSDP* GetSDP() override { return &m_sdp; }
    bool UpdateReceivedTime(const RTPFrame::Time* time) override;
    // Set before Open: called on the client's thread for every completed frame.
    void SetNotifyStreamFunction(const std::function<void(_YVOSTREAMDATA*)>& function);

signals:
    void DoConnect();
    void DoDisconnect();

public slots:
    void OnInitSlot();
    void OnDestroySlot();

private slots:
    void DoConnectSlot();
    void DoDisconnectSlot();
    void OnDisconnectedSlot();
    void OnReadyReadSlot();
    void OnKeepAlive();

private:
    struct Target
    {
        _http_url url;
        quint16 rtspPort = 554;
        quint16 httpPort = 80;
        QByteArray streamUrl;
        bool tunnel = false;
    };

    bool ConnectSocket(QTcpSocket* socket, quint16 port);
    int ServiceStart();
    int OpenTunnel();
    int SetupMedia();
    void FailConnection();
    void ScheduleRetry();
    void Reset();
    void ReleasePostSocket();
    void LogUnsupportedCodecs();

    QByteArray BuildRequest(const char* method, const QByteArray& uri, const QByteArray& headers);
    int Transaction(const char* method, const QByteArray& uri, const QByteArray& headers, CSDP::_media_t* media);
    bool Send(const QByteArray& request);
    int ReceiveResponse(CSDP::_media_t* media);
    int ProcessResponse(CSDP::_media_t* media);
    void ReadHeaderLine(const QByteArray& line, int status, CSDP::_media_t* media, int* authResult);
    void ReadTransport(const QByteArray& value, CSDP::_media_t* media);
    void ProcessData();
    int SkipResponse(int at);
    int SkipGarbage(int at);

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<QTcpSocket> m_postSocket;
    std::unique_ptr<QTimer> m_keepAliveTimer;
    std::unique_ptr<QTimer> m_retryTimer;
    std::unique_ptr<CRTP> m_rtp;
    CStreamRecord m_record;
    std::function<void(_YVOSTREAMDATA*)> m_notify;

    mutable QMutex m_paramMutex; // the parameters below, written by Open
    Target m_target;
    QByteArray m_user;
    QByteArray m_password;
    bool m_hasTarget = false;

    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_initialized{false};
    std::atomic<bool> m_connecting{false};
    std::atomic<bool> m_connected{false};
    std::atomic<time_t> m_lastReceive{0};

    // Client's thread only.
    Target m_current;
    CRtspAuth m_auth;
    CSDP m_sdp;
    QByteArray m_receive;
    QByteArray m_body;
    QByteArray m_contentBase;
    QByteArray m_sessionLine;
    unsigned m_cseq = 1;
    bool m_tunnel = false;
    bool m_streaming = false;
    bool m_codecsLogged = false;
    int m_retryDelayMs = kFirstRetryMs;
    unsigned long long m_skippedBytes = 0;
};
