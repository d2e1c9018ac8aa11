/*
 * Plays one end of a loopback conversation with plain sockets. The object owns just the listener;
 * a descriptor from Accept belongs to the caller, who passes it to the static functions and
 * finally to Close. Each read turns its ms into one deadline and asks Readable before every recv,
 * whereas Write has no time limit.
 */
#include "ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

bool Readable(int fd, Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry{fd, POLLIN, 0};
    // A passed deadline gives false without polling, which also keeps a negative time from
    // reaching poll, where it means waiting without end. The end of a connection counts as
    // readable too, and the following recv then reports it.
    return left > 0 && poll(&entry, 1, int(left)) > 0;
}

sockaddr_in Loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

ScriptedPeer::ScriptedPeer()
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, which getsockname reads back. When a step fails,
    // m_port stays 0.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof(address);
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_listener, 16) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer()
{
    Close(m_listener);
}

int ScriptedPeer::Accept(int ms)
{
    if (!Readable(m_listener, Clock::now() + std::chrono::milliseconds(ms)))
        return -1;
    return accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
}

QByteArray ScriptedPeer::ReadHead(int fd, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    QByteArray head;
    char byte = 0;
    while (!head.endsWith("\r\n\r\n")) {
        // Takes one byte at a time so that whatever follows the empty line stays in the socket for
        // the next read.
        if (!Readable(fd, deadline) || recv(fd, &byte, 1, 0) != 1)
            return QByteArray();
        head.append(byte);
    }
    return head;
}

QByteArray ScriptedPeer::ReadBytes(int fd, int count, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    QByteArray bytes(count, 0);
    int have = 0;
    while (have < count) {
        // All chunks share the deadline. If it passes, or the connection ends early, the bytes
        // read so far are dropped and the result is empty.
        if (!Readable(fd, deadline))
            return QByteArray();
        const ssize_t got = recv(fd, bytes.data() + have, size_t(count - have), 0);
        if (got <= 0)
            return QByteArray();
        have += int(got);
    }
    return bytes;
}

QByteArray ScriptedPeer::ReadSome(int fd, int ms)
{
    if (!Readable(fd, Clock::now() + std::chrono::milliseconds(ms)))
        return QByteArray();
    char buffer[4096];
    const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

bool ScriptedPeer::WaitClosed(int fd, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    char buffer[256];
    while (Readable(fd, deadline)) {
        // Data still arriving is read and thrown away; the end of the stream or an error counts as
        // closed.
        if (recv(fd, buffer, sizeof(buffer), 0) <= 0)
            return true;
    }
    return false;
}

bool ScriptedPeer::Write(int fd, const QByteArray& bytes)
{
    int sent = 0;
    while (sent < bytes.size()) {
        // send may take just a part, so the loop goes on from there. MSG_NOSIGNAL turns a closed
        // peer into an error result instead of a SIGPIPE that would end the process.
        const ssize_t wrote = send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (wrote <= 0)
            return false;
        sent += int(wrote);
    }
    return true;
}

void ScriptedPeer::Close(int fd)
{
    if (fd >= 0)
        close(fd);
}

bool ScriptedPeer::SendDatagram(quint16 port, const QByteArray& bytes)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    const bool sent = sendto(fd, bytes.constData(), size_t(bytes.size()), 0,
                             reinterpret_cast<const sockaddr*>(&address), sizeof(address))
        == bytes.size();
    close(fd);
    return sent;
}

quint16 ScriptedPeer::DeadPort()
{
    ScriptedPeer peer;
    // The number is read while the listener still holds the port; the destructor closes it on
    // return.
    return peer.Port();
}
