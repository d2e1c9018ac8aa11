/*
 * Occupies the DNS port on loopback with a UDP socket that is never written to, and counts the
 * datagrams queued on it. Start first makes sure that the system's resolver asks this address
 * alone, then binds; Questions empties the queue, and without a successful Start it returns 0.
 */
#include "CSilentNameServer.h"

#include <QFile>
#include <QStringList>

#include <atomic>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint16 kDnsPort = 53;

// The resolver asks 127.0.0.1 and nothing else.
bool ResolverAsksLoopbackOnly()
{
    QFile file(QStringLiteral("/etc/resolv.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList servers;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words.first() == "nameserver")
            servers << QString::fromLatin1(words.at(1));
    }
    // The whole list is compared, so a second nameserver line makes this false even if the first
    // is loopback.
    return servers == QStringList{QStringLiteral("127.0.0.1")};
}

} // namespace

QString CSilentNameServer::FreshName()
{
    static std::atomic<int> names{0};
    return QStringLiteral("camera%1.unanswered.test").arg(++names);
}

CSilentNameServer::~CSilentNameServer()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

bool CSilentNameServer::Start()
{
    if (m_socket >= 0)
        return true;
    if (!ResolverAsksLoopbackOnly())
        return false;
    // Non-blocking, so that Questions can stop at an empty queue; close-on-exec, so that child
    // processes do not keep the port.
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kDnsPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
        return false;
    }
    return true;
}

int CSilentNameServer::Questions()
{
    int count = 0;
    char question[512];
    // Repeated questions for one name count each time. A datagram over 512 bytes is cut but still
    // counts once.
    while (m_socket >= 0 && ::recv(m_socket, question, sizeof(question), 0) >= 0)
        ++count;
    return count;
}
