#pragma once

#include "_CONNECTION_INFO_T.h"
#include "_http_url.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// One HTTP or HTTPS request at a time to a device, awaited in a local event loop.
class QHttpRequest : public QObject
{
    Q_OBJECT

public:
    static constexpr quint64 kFlagHttps = 2;
    static constexpr quint64 kFlagFormPost = 4;
    static constexpr int kMaxRedirects = 5;
    static constexpr qint64 kMaxResponseBytes = 8 * 1024 * 1024;

    QHttpRequest(QObject* parent, quint64 flags, quint64 timeoutMs);
    ~QHttpRequest() override;

    void setConnectInfo(_CONNECTION_INFO_T* connection);
    void setTimeout(quint64 timeoutMs);
    bool startHttpRequest(const QString& path);
    bool GetResponseCode(int& code, QString& text);
    // Why the last request got no HTTP status: a time-out, an oversized reply or the
    // network error. Names no login.
    QString NoAnswerReason() const;
    QByteArray responseData();
    void close();

    static bool ParseUrl(const QString& url, _http_url& parts);

signals:
    void signalReadTimeout();

public slots:
    void slotHttpFinished();
    void slotHttpReadyRead();
    void slotUpdateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void slotWaitTimeout();

private:
    enum class WaitResult { Finished, TimedOut, Closed };

    void PrepareRequest();
    QNetworkReply* Send();
    bool SendAndWait();
    WaitResult WaitForReply();
    bool FollowRedirect(const QUrl& target, int redirectsSoFar);
    bool ResponseStep();
    void AbortReply();
    void DropReply();

    QNetworkAccessManager* m_pManager = nullptr;
    QNetworkReply* m_pReply = nullptr;
    std::unique_ptr<QNetworkRequest> m_pRequest;
    std::unique_ptr<QEventLoop> m_pEventLoop;
    QUrl m_url;
    bool m_bTimedOut = false;
    bool m_bLastTimedOut = false;
    bool m_bWaiting = false;
    bool m_bTooLarge = false;
    quint64 m_nFlags = 0;
    quint64 m_nTimeout = 0;
    _CONNECTION_INFO_T* m_pConnection = nullptr;
    QByteArray m_body;
};
