#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QString>

#include <memory>

class QTcpSocket;

namespace BasisHttp {

class CancelFlag;

// Where a connection leads: requests to the same place may share one.
struct HttpRoute {
    bool tls = false;
    QString host;
    quint16 port = 0;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);

    // An http request through an HTTP proxy names the whole URL to the proxy; https tunnels.
    bool viaProxy() const { return !tls && proxy.type() == QNetworkProxy::HttpProxy; }
    bool operator==(const HttpRoute& other) const;
};

// One HTTP connection used in blocking mode by the thread that made it; no event loop needed.
// Every wait, the host name's look-up included, ends at the deadline, when the cancel flag is
// set or when the thread is asked to stop (QThread::requestInterruption; looked at every 50 ms
// while a request without a flag waits, and while a name is looked up).
class HttpConnection {
public:
    enum class Outcome { Ok, Failed, Closed, TimedOut, Cancelled };

    explicit HttpConnection(const HttpRoute& route);
    ~HttpConnection();

    const HttpRoute& route() const { return m_route; }
    // Connects (through the proxy, with TLS when the route asks for it).
    Outcome open(const QDeadlineTimer& deadline, const CancelFlag* cancel);
    Outcome write(const QByteArray& bytes, const QDeadlineTimer& deadline, const CancelFlag* cancel);
    // What one read hands over at most, and what the socket buffers.
    static constexpr qint64 kReadBytes = 64 * 1024;

    // Waits for the next bytes from the peer; Closed when it closed with nothing more to read.
    Outcome read(QByteArray* bytes, const QDeadlineTimer& deadline, const CancelFlag* cancel);

    // Why the last step answered Failed, fit for a log line.
    const QString& failure() const { return m_failure; }

    // Kept for the next request from now on.
    void setIdle() { m_idleSince.start(); }
    // Idle no longer than maxIdleMs, still connected and nothing unread (a closing peer is readable).
    bool fitForReuse(qint64 maxIdleMs) const;

private:
    Outcome connectSocket(const QDeadlineTimer& deadline, const CancelFlag* cancel);
    Outcome encrypt(const QDeadlineTimer& deadline, const CancelFlag* cancel);
    Outcome fail(const QString& why);
    // Ok while the request may go on; otherwise why it must stop.
    static Outcome stopped(const QDeadlineTimer& deadline, const CancelFlag* cancel);
    // Waits on the socket's descriptor for these poll events, or on the cancel flag.
    Outcome waitFor(short events, const QDeadlineTimer& deadline, const CancelFlag* cancel) const;

    HttpRoute m_route;
    std::unique_ptr<QTcpSocket> m_socket;
    int m_descriptor = -1;   // the socket's, for waits beside the cancel flag
    bool m_ownsDescriptor = true;   // not yet handed to the socket
    QElapsedTimer m_idleSince;
    QString m_failure;
};

}  // namespace BasisHttp
