#include "HttpConnection.h"

#include "CancelFlag.h"
#include "HostLookup.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace BasisHttp {

namespace {
// How often a wait without a flag's descriptor looks whether it should stop.
constexpr int kStopLookMs = 50;

// A non-blocking socket whose connection to the address is under way; -1 when none could start.
int startConnect(const QHostAddress& address, quint16 port)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, bytes.c, sizeof(bytes.c));
        in6->sin6_scope_id = address.scopeId().toUInt();
        length = sizeof(sockaddr_in6);
    } else {
        return -1;
    }
    const int descriptor = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<sockaddr*>(&storage), length) != 0 && errno != EINPROGRESS) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}
}  // namespace

bool HttpRoute::operator==(const HttpRoute& other) const
{
    return tls == other.tls && host == other.host && port == other.port && proxy.type() == other.proxy.type() &&
           proxy.hostName() == other.proxy.hostName() && proxy.port() == other.proxy.port() &&
           proxy.user() == other.proxy.user() && proxy.password() == other.proxy.password();
}

HttpConnection::HttpConnection(const HttpRoute& route)
    : m_route(route), m_socket(route.tls ? new QSslSocket : new QTcpSocket)
{
    m_socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_socket->setReadBufferSize(kReadBytes);
}

HttpConnection::~HttpConnection()
{
    if (m_ownsDescriptor && m_descriptor >= 0)
        ::close(m_descriptor);
}

HttpConnection::Outcome HttpConnection::open(const QDeadlineTimer& deadline, const CancelFlag* cancel)
{
    if (m_route.tls && m_route.proxy.type() == QNetworkProxy::HttpProxy) {
        // The proxy's tunnel is Qt's: it is waited for whole.
        auto* tls = static_cast<QSslSocket*>(m_socket.get());
        tls->setProxy(m_route.proxy);
        tls->connectToHostEncrypted(m_route.host, m_route.port);
        const bool encrypted = tls->waitForEncrypted(int(qBound<qint64>(1, deadline.remainingTime(), INT_MAX)));
        if (cancel && cancel->isSet())
            return Outcome::Cancelled;
        m_descriptor = int(tls->socketDescriptor());
        m_ownsDescriptor = false;
        if (encrypted)
            return Outcome::Ok;
        return deadline.hasExpired() ? Outcome::TimedOut : fail(QStringLiteral("SSL: ") + tls->errorString());
    }
    const Outcome connected = connectSocket(deadline, cancel);
    if (connected != Outcome::Ok || !m_route.tls)
        return connected;
    return encrypt(deadline, cancel);
}

HttpConnection::Outcome HttpConnection::connectSocket(const QDeadlineTimer& deadline, const CancelFlag* cancel)
{
    const bool viaProxy = m_route.viaProxy();
    const QString host = viaProxy ? m_route.proxy.hostName() : m_route.host;
    QHostAddress address;
    switch (HostLookup::find(host, deadline, cancel, &address)) {
    case HostLookup::Outcome::Found:
        break;
    case HostLookup::Outcome::NotFound:
        return fail(QStringLiteral("host \"%1\" not found").arg(host));
    case HostLookup::Outcome::TimedOut:
        return Outcome::TimedOut;
    case HostLookup::Outcome::Cancelled:
        return Outcome::Cancelled;
    }
    m_descriptor = startConnect(address, viaProxy ? m_route.proxy.port() : m_route.port);
    if (m_descriptor < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const Outcome writable = waitFor(POLLOUT, deadline, cancel);
    if (writable != Outcome::Ok)
        return writable;
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return fail(QString::fromLocal8Bit(std::strerror(error ? error : errno)));
    // The socket owns the descriptor from here on.
    if (!m_socket->setSocketDescriptor(m_descriptor))
        return fail(m_socket->errorString());
    m_ownsDescriptor = false;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return Outcome::Ok;
}

HttpConnection::Outcome HttpConnection::encrypt(const QDeadlineTimer& deadline, const CancelFlag* cancel)
{
    auto* tls = static_cast<QSslSocket*>(m_socket.get());
    tls->setPeerVerifyName(m_route.host);
    tls->startClientEncryption();
    while (!tls->isEncrypted()) {
        tls->flush();
        const Outcome readable = waitFor(POLLIN, deadline, cancel);
        if (readable != Outcome::Ok)
            return readable;
        tls->waitForEncrypted(0);
        if (tls->state() != QAbstractSocket::ConnectedState || tls->error() == QAbstractSocket::SslHandshakeFailedError)
            return fail(QStringLiteral("SSL handshake failed: ") + tls->errorString());
    }
    return Outcome::Ok;
}

HttpConnection::Outcome HttpConnection::write(const QByteArray& bytes, const QDeadlineTimer& deadline,
                                              const CancelFlag* cancel)
{
    if (m_socket->write(bytes) != bytes.size())
        return fail(m_socket->errorString());
    while (m_socket->bytesToWrite() > 0) {
        m_socket->flush();
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return fail(m_socket->errorString());
        if (m_socket->bytesToWrite() == 0)
            break;
        const Outcome writable = waitFor(POLLOUT, deadline, cancel);
        if (writable != Outcome::Ok)
            return writable;
    }
    return Outcome::Ok;
}

HttpConnection::Outcome HttpConnection::read(QByteArray* bytes, const QDeadlineTimer& deadline,
                                             const CancelFlag* cancel)
{
    for (;;) {
        // A peer that never stops sending is still held to the deadline.
        const Outcome stop = stopped(deadline, cancel);
        if (stop != Outcome::Ok)
            return stop;
        if (m_socket->bytesAvailable() > 0) {
            *bytes = m_socket->read(kReadBytes);
            return Outcome::Ok;
        }
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return Outcome::Closed;
        const Outcome readable = waitFor(POLLIN, deadline, cancel);
        if (readable != Outcome::Ok)
            return readable;
        m_socket->waitForReadyRead(0);
    }
}

bool HttpConnection::fitForReuse(qint64 maxIdleMs) const
{
    if (!m_idleSince.isValid() || m_idleSince.elapsed() > maxIdleMs ||
        m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesAvailable() > 0)
        return false;
    pollfd look{m_descriptor, POLLIN, 0};
    return ::poll(&look, 1, 0) == 0;
}

HttpConnection::Outcome HttpConnection::fail(const QString& why)
{
    m_failure = why;
    return Outcome::Failed;
}

HttpConnection::Outcome HttpConnection::stopped(const QDeadlineTimer& deadline, const CancelFlag* cancel)
{
    if ((cancel && cancel->isSet()) || QThread::currentThread()->isInterruptionRequested())
        return Outcome::Cancelled;
    return deadline.hasExpired() ? Outcome::TimedOut : Outcome::Ok;
}

HttpConnection::Outcome HttpConnection::waitFor(short events, const QDeadlineTimer& deadline,
                                                const CancelFlag* cancel) const
{
    const int flag = cancel ? cancel->descriptor() : -1;
    pollfd fds[2] = {{m_descriptor, events, 0}, {flag, POLLIN, 0}};
    for (;;) {
        const Outcome stop = stopped(deadline, cancel);
        if (stop != Outcome::Ok)
            return stop;
        const qint64 left = deadline.remainingTime();
        int timeout = left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX));
        if (flag < 0)
            timeout = timeout < 0 ? kStopLookMs : qMin(timeout, kStopLookMs);
        const int ready = ::poll(fds, 2, timeout);
        if (ready < 0 && errno != EINTR)
            return Outcome::Failed;
        if (ready > 0 && fds[1].revents)
            return Outcome::Cancelled;
        if (ready > 0 && fds[0].revents)
            return Outcome::Ok;
    }
}

}  // namespace BasisHttp
