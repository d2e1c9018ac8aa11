#pragma once

#include "PTZInterface.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CBuffer;
class CReplyHead;
class CRtspAuth;
class QHttpProxyClient;
class QTcpSocket;

enum _HTTP_METHOD : int {
    HTTP_GET = 0,
    HTTP_POST = 1,
};

// PTZ over a device's HTTP CGI scripts on one persistent plain TCP connection, direct or through
// an HTTP CONNECT proxy. Requests carry the Basic line; a 401 asking for Digest makes the command
// go again with Digest, and the connection keeps using it. Command results: 0 the device answered
// 2xx, -1 nothing sent (PTZ off, bad method, unsafe address or credential), -2 writing failed,
// -3 sent but not accepted (no, cut or non-2xx reply).
class PIVORA_EXPORT QPivoraV2 : public PTZInterface
{
    Q_OBJECT
public:
    explicit QPivoraV2(QObject* parent = nullptr);
    ~QPivoraV2() override;

    bool Connect(_PTZ_CONNECT_PARAM record, bool reconnect) override;
    // From another thread only a running connect wait is ended.
    void Disconnect() override;
    bool IsConnected() override;
    int DoKeepAlive() override;
    int DoPtzControl(_EnumPtzAction& action, int value) override;

    int DoPtzControl(const char* query, _HTTP_METHOD method);
    int DoSmartFocus(const char* query, _HTTP_METHOD method);
    // 1 when the device took the mode, -1 when not (or PTZ is off), -2 when writing failed.
    int DoAFMode(const char* query);
    // 1 for mode 0, 0 for another mode, -1 without an accepted reply (or PTZ off), -2 when writing failed.
    int GetAFMode();

    // Bytes written; 0 for an empty request or without a socket, negative on a write error.
    int SendData(QString request, int length);
    // 0 for a whole reply (its status kept), -1 otherwise.
    int RecvData();
    // 1 while the reply is incomplete, 0 when whole, -1 when it breaks the bounds.
    int ProcessRecv(char* buffer, unsigned long length);

private:
    enum class Form { Command, Script };

    bool OpenSocket(const QString& host, quint16 port);
    bool MayCommand(const char* caller) const;
    bool HasSafeTexts() const;
    void RemakeConnection();
    int Exchange(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form);
    int SendOnce(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form);
    QString Compose(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form);
    QString AuthorizationLine(const QString& path, const QByteArray& query, _HTTP_METHOD method);
    QString HostField() const;
    bool TakeDigestChallenge();
    int DoSmartFocusAction(const QByteArray& query);
    int DoAFModeAction(const QByteArray& query);
    void DropSocket();

    std::unique_ptr<CBuffer> m_pReplyBuffer;
    std::unique_ptr<CReplyHead> m_pReplyHead;
    std::unique_ptr<CRtspAuth> m_pDigest;
    std::unique_ptr<QHttpProxyClient> m_pProxy;
    QTcpSocket* m_pSocket = nullptr;
    bool m_bDigest = false;
    QString m_strLastRequest;
    QString m_strLastReply;
};
