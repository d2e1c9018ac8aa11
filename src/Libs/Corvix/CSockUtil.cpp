#include "CSockUtil.h"

#include "CUtil.h"

#include <QString>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <thread>

namespace Corvix {

namespace {

using Clock = std::chrono::steady_clock;

// How long a RecvAll that peeks pauses before it looks again at bytes still too few.
constexpr int kPeekPauseMs = 5;

int Descriptor(unsigned int sock)
{
    return sock == 0 || sock > unsigned(INT_MAX) ? -1 : int(sock - 1);
}

unsigned int Handle(int descriptor)
{
    return unsigned(descriptor) + 1;
}

Clock::time_point Deadline(unsigned long timeout)
{
    return Clock::now() + std::chrono::milliseconds(timeout > unsigned(INT_MAX) ? INT_MAX : timeout);
}

int RemainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

// True when the socket is ready for the events (or has an error or hang-up to tell) in time.
bool WaitFor(int descriptor, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd entry{descriptor, events, 0};
        const int ready = poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool TryAgain()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

int ReceiveFlags(unsigned long flags)
{
    return (flags & CSockUtil::kPeek) != 0 ? MSG_PEEK : 0;
}

// One receive within the deadline: bytes, 0 for time-out or end of stream, -1 for an error.
int ReceiveOnce(int descriptor, Clock::time_point deadline, unsigned char* buf, int len, int flags)
{
    for (;;) {
        if (!WaitFor(descriptor, POLLIN, deadline))
            return 0;
        const ssize_t received = recv(descriptor, buf, size_t(len), flags);
        if (received >= 0)
            return int(received);
        if (!TryAgain())
            return -1;
        // Ready without bytes (a socket that was shut down): the time-out still holds.
        if (Clock::now() >= deadline)
            return 0;
    }
}

int SendOnce(int descriptor, Clock::time_point deadline, const unsigned char* buf, int len)
{
    for (;;) {
        if (!WaitFor(descriptor, POLLOUT, deadline))
            return 0;
        const ssize_t sent = send(descriptor, buf, size_t(len), MSG_NOSIGNAL);
        if (sent >= 0)
            return int(sent);
        if (!TryAgain())
            return -1;
        if (Clock::now() >= deadline)
            return 0;
    }
}

// The descriptor of a transfer's socket, -1 when the socket, buffer or length is unusable.
int TransferDescriptor(unsigned int sock, const unsigned char* buf, int len)
{
    return buf && len > 0 ? Descriptor(sock) : -1;
}

unsigned long AddressSlot(uint32_t networkOrder)
{
    return static_cast<unsigned long>(static_cast<long>(static_cast<int32_t>(networkOrder)));
}

bool HasLetter(const char* text)
{
    for (const char* c = text; *c; ++c) {
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z'))
            return true;
    }
    return false;
}

QByteArray Narrow(const wchar_t* text)
{
    QString wide;
    CUtil::w2a(const_cast<wchar_t*>(text), wide);
    return wide.toUtf8();
}

} // namespace

int CSockUtil::Recv(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags)
{
    const int descriptor = TransferDescriptor(sock, buf, len);
    if (descriptor < 0)
        return -1;
    return ReceiveOnce(descriptor, Deadline(timeout), buf, len, ReceiveFlags(flags));
}

int CSockUtil::RecvAll(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long flags)
{
    const int descriptor = TransferDescriptor(sock, buf, len);
    if (descriptor < 0)
        return -1;
    const Clock::time_point deadline = Deadline(timeout);
    if (ReceiveFlags(flags) == MSG_PEEK) {
        // Peeking always starts at the first queued byte: look again until len bytes wait.
        for (;;) {
            const int queued = ReceiveOnce(descriptor, deadline, buf, len, MSG_PEEK);
            if (queued <= 0 || queued == len || Clock::now() >= deadline)
                return queued;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPeekPauseMs));
        }
    }
    int total = 0;
    while (total < len) {
        const int received = ReceiveOnce(descriptor, deadline, buf + total, len - total, 0);
        if (received <= 0)
            return received < 0 ? -1 : total;
        total += received;
    }
    return total;
}

int CSockUtil::Send(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long)
{
    const int descriptor = TransferDescriptor(sock, buf, len);
    if (descriptor < 0)
        return -1;
    return SendOnce(descriptor, Deadline(timeout), buf, len);
}

int CSockUtil::SendAll(unsigned int sock, unsigned long timeout, unsigned char* buf, int len, unsigned long)
{
    const int descriptor = TransferDescriptor(sock, buf, len);
    if (descriptor < 0)
        return -1;
    const Clock::time_point deadline = Deadline(timeout);
    int total = 0;
    while (total < len) {
        const int sent = SendOnce(descriptor, deadline, buf + total, len - total);
        if (sent <= 0)
            return sent < 0 ? -1 : total;
        total += sent;
    }
    return total;
}

unsigned int CSockUtil::Connect(const char* host, unsigned short port, unsigned long timeout)
{
    const unsigned int sock = Socket();
    if (sock != 0 && Connect(sock, host, port, timeout) != 0) {
        Close(sock);
        return 0;
    }
    return sock;
}

unsigned int CSockUtil::Connect(const wchar_t* host, unsigned short port, unsigned long timeout)
{
    return host ? Connect(Narrow(host).constData(), port, timeout) : 0;
}

int CSockUtil::Connect(unsigned int sock, const char* host, unsigned short port, unsigned long timeout)
{
    unsigned long addr = 0;
    if (sock == 0 || !host || StrToAddr(host, &addr, 1) < 1)
        return -1;
    return Connect(sock, addr, port, timeout);
}

int CSockUtil::Connect(unsigned int sock, const wchar_t* host, unsigned short port, unsigned long timeout)
{
    return host ? Connect(sock, Narrow(host).constData(), port, timeout) : -1;
}

int CSockUtil::Connect(unsigned int sock, unsigned long addr, unsigned short port, unsigned long timeout)
{
    const int descriptor = Descriptor(sock);
    if (descriptor < 0)
        return -1;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    target.sin_addr.s_addr = uint32_t(addr);
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0)
        return 0;
    if (errno != EINPROGRESS && errno != EINTR)
        return -1;
    if (!WaitFor(descriptor, POLLOUT, Deadline(timeout)))
        return -1;
    int error = 0;
    socklen_t length = sizeof(error);
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
}

int CSockUtil::StrToAddr(const char* text, unsigned long* addrs, int max)
{
    if (max < 1)
        return -1;
    if (!text || !addrs)
        return 0;
    if (HasLetter(text))
        return GetHostByName(text, addrs, max);
    in_addr address{};
    if (inet_pton(AF_INET, text, &address) != 1)
        return 0;
    addrs[0] = AddressSlot(address.s_addr);
    return 1;
}

int CSockUtil::StrToAddr(const wchar_t* text, unsigned long* addrs, int max)
{
    return text ? StrToAddr(Narrow(text).constData(), addrs, max) : (max < 1 ? -1 : 0);
}

int CSockUtil::GetHostByName(const char* name, unsigned long* addrs, int max)
{
    if (!name || !addrs || max < 1)
        return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0)
        return 0;
    int stored = 0;
    for (const addrinfo* entry = found; entry && stored < max; entry = entry->ai_next)
        addrs[stored++] = AddressSlot(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return stored;
}

int CSockUtil::GetHostByName(const wchar_t* name, unsigned long* addrs, int max)
{
    return name ? GetHostByName(Narrow(name).constData(), addrs, max) : 0;
}

unsigned int CSockUtil::BindUDP(unsigned short port)
{
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return 0;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0) {
        close(descriptor);
        return 0;
    }
    return Handle(descriptor);
}

bool CSockUtil::SetBlockingMode(unsigned int, bool)
{
    return false;
}

int CSockUtil::WaitReadable(unsigned int sock, unsigned long timeout)
{
    const int descriptor = Descriptor(sock);
    if (descriptor < 0)
        return -1;
    return WaitFor(descriptor, POLLIN, Deadline(timeout)) ? 1 : 0;
}

int CSockUtil::WaitEitherReadable(unsigned int first, unsigned int second, unsigned long timeout)
{
    const int descriptor = Descriptor(first);
    if (descriptor < 0)
        return -1;
    const int other = second ? Descriptor(second) : -1;
    pollfd entries[2] = {{descriptor, POLLIN, 0}, {other, POLLIN, 0}};
    const Clock::time_point deadline = Deadline(timeout);
    for (;;) {
        const int ready = poll(entries, other >= 0 ? 2 : 1, RemainingMs(deadline));
        if (ready > 0)
            return (entries[0].revents ? 1 : 0) | (other >= 0 && entries[1].revents ? 2 : 0);
        if (ready == 0 || errno != EINTR)
            return 0;
    }
}

bool CSockUtil::PeerClosed(unsigned int sock)
{
    const int descriptor = Descriptor(sock);
    if (descriptor < 0)
        return true;
    pollfd entry{descriptor, POLLRDHUP, 0};
    return poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

unsigned int CSockUtil::Socket()
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return descriptor < 0 ? 0 : Handle(descriptor);
}

void CSockUtil::Shutdown(unsigned int sock)
{
    const int descriptor = Descriptor(sock);
    if (descriptor >= 0)
        shutdown(descriptor, SHUT_RDWR);
}

void CSockUtil::Close(unsigned int sock)
{
    const int descriptor = Descriptor(sock);
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace Corvix
