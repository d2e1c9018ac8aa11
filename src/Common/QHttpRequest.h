#pragma once

#include "_CONNECTION_INFO_T.h"
#include "_http_url.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QEventLoop;

// One HTTP or HTTPS request at a time to a device, awaited in a local event loop: the
// calling thread handles its other events meanwhile while a worker thread of the request
// talks to the device. The time-out covers the whole request (connection, TLS, redirects and
// every byte of the reply, the name's look-up included) whatever the device sends, and a reply
// counts only when it came whole and within the size bound. On a worker thread, a request to
// stop the thread (QThread::requestInterruption) ends the wait at once, as close() does.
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
    // True when a complete reply with a status below 400 came.
    bool startHttpRequest(const QString& path);
    // The status and reason phrase of the last request's reply; false when no complete
    // reply came (none, or one that timed out, broke off or grew too large).
    bool GetResponseCode(int& code, QString& text);
    // Why the last request got no complete reply: a time-out, an oversized reply or the
    // network's reason. Names no login.
    QString NoAnswerReason() const;
    // The body of the last complete reply.
    QByteArray responseData();
    // Ends a running wait as a failure.
    void close();

    static bool ParseUrl(const QString& url, _http_url& parts);

signals:
    void signalReadTimeout();

public slots:
    void slotHttpFinished();
    void slotWaitTimeout();

private:
    struct Flight;
    enum class WaitResult { Finished, TimedOut, Closed };

    bool SendAndWait();
    WaitResult WaitFor(const std::shared_ptr<Flight>& flight);
    bool FollowRedirect(const QUrl& target, int redirectsSoFar);
    bool ResponseStep();
    std::shared_ptr<Flight> Prepare() const;

    std::unique_ptr<QEventLoop> m_pEventLoop;
    std::shared_ptr<Flight> m_pFlight;   // the one being waited for
    QUrl m_url;
    QDeadlineTimer m_deadline;
    bool m_bTimedOut = false;
    bool m_bLastTimedOut = false;
    bool m_bClosed = false;
    bool m_bWaiting = false;
    bool m_bTooLarge = false;
    bool m_bAnswered = false;   // the last request got a complete reply
    int m_nStatus = 0;
    QString m_strReason;
    QUrl m_redirect;
    QString m_strFailure;
    quint64 m_nFlags = 0;
    quint64 m_nTimeout = 0;
    _CONNECTION_INFO_T* m_pConnection = nullptr;
    QByteArray m_body;
};
