/*
 * Runs a small HTTP server on loopback that misbehaves in one chosen way. Start opens the listener
 * and a thread running Accept, which gives each connection its own thread in Serve; that reads a
 * request, answers it by kind, and repeats while Answer returns true. All waits are cut into short
 * polls that look at m_stop, so the destructor can end every thread even when a client neither
 * reads nor closes.
 */
#include "CHostilePeer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The longest single wait in a poll, and so roughly how long a thread takes to notice m_stop.
constexpr int kLookMs = 50;
constexpr int kDripBytes = 1000;
// 1,000 bytes at 100 ms each take about 100 s, yet no gap is long: a client that limits only the
// silence between reads would wait for all of it.
constexpr int kDripPauseMs = 100;
constexpr qint64 kOversizeBytes = 100 * 1000 * 1000;
constexpr int kFloodBlock = 64 * 1024;

QByteArray Head(const QByteArray& fields)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\n" + fields + "\r\n";
}

// A 200 of 1,000 bytes, of which only the first 10 come.
QByteArray ShortBody()
{
    return Head("Content-Length: 1000\r\n") + QByteArray(10, 'x');
}

} // namespace

CHostilePeer::CHostilePeer(Kind kind, int depth) : m_kind(kind), m_depth(depth)
{
}

// The order matters. Once the acceptor is joined, nothing adds to m_serving; the listener is
// closed last because Accept polls it. The serving threads do not take m_mutex, so joining them
// under it cannot deadlock.
CHostilePeer::~CHostilePeer()
{
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::thread& serving : m_serving)
        serving.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

quint16 CHostilePeer::Start()
{
    // The address leaves the port at 0, so the kernel picks a free one and getsockname reads it
    // back. A failed step returns 0 and leaves an open socket to the destructor.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
        || ::listen(m_listener, 16) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    m_acceptor = std::thread([this] { Accept(); });
    return ntohs(address.sin_port);
}

const QList<CHostilePeer::Case>& CHostilePeer::Cases()
{
    static const QList<Case> cases = {
        {"endless 100 Continue", Kind::EndlessInterim, 0},
        {"endless chunked body", Kind::EndlessChunked, 0},
        {"drip", Kind::Drip, 0},
        {"short body", Kind::ShortBody, 0},
        {"short body, then close", Kind::ShortBodyClosed, 0},
        {"Content-Length long, then close", Kind::LongLength, 0},
        {"oversize body", Kind::OversizeBody, 0},
        {"XML 50,000 levels deep", Kind::DeepXml, 50000},
        {"XML 200,000 levels deep", Kind::DeepXml, 200000},
    };
    return cases;
}

// Depth 2 gives <a><a></a></a> after the declaration: well formed, only deep.
QByteArray CHostilePeer::NestedXml(int depth)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + QByteArray("<a>").repeated(depth)
           + QByteArray("</a>").repeated(depth);
}

QByteArray CHostilePeer::WholeAnswer(const QByteArray& request)
{
    if (request.startsWith("GET "))
        return "model=HP-1\r\nfirmware=9.9.9\r\n";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
           "<env:Body><tds:GetDeviceInformationResponse xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\">"
           "<tds:Manufacturer>Hostile</tds:Manufacturer><tds:Model>HP-1</tds:Model>"
           "<tds:FirmwareVersion>9.9.9</tds:FirmwareVersion></tds:GetDeviceInformationResponse></env:Body></env:Envelope>";
}

void CHostilePeer::Accept()
{
    while (!m_stop) {
        pollfd look{m_listener, POLLIN, 0};
        if (::poll(&look, 1, kLookMs) <= 0)
            continue;
        const int descriptor = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0)
            continue;
        // Every accepted connection counts, whether or not a request follows. Threads that have
        // finished stay in m_serving until the destructor joins them.
        ++m_connections;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_serving.emplace_back([this, descriptor] { Serve(descriptor); });
    }
}

// Only DeepXml can keep the connection for another request; for the other kinds Answer returns
// false and the socket is closed.
void CHostilePeer::Serve(int descriptor)
{
    QByteArray request;
    while (!m_stop && ReadRequest(descriptor, &request) && Answer(descriptor, request)) {
    }
    ::close(descriptor);
}

// True once the head and as many body bytes as Content-Length names are in; without that field the
// body counts as empty. False when the client closes, on an error or on m_stop.
bool CHostilePeer::ReadRequest(int descriptor, QByteArray* request)
{
    QByteArray& received = *request;
    received.clear();
    for (;;) {
        const int end = received.indexOf("\r\n\r\n");
        if (end >= 0) {
            const int at = received.toLower().indexOf("\r\ncontent-length:");
            // The search text is 17 characters long, so the value starts at at + 17:
            // "Content-Length: 42" yields 42. A match beyond the end of the head is body text and
            // is ignored. toLower keeps the positions, so they hold for the original bytes.
            const int length = at < 0 || at > end ? 0 : received.mid(at + 17, received.indexOf('\r', at + 2) - at - 17).trimmed().toInt();
            if (received.size() >= end + 4 + length)
                return true;
        }
        pollfd look{descriptor, POLLIN, 0};
        if (m_stop || ::poll(&look, 1, kLookMs) < 0)
            return false;
        // No events means the wait ran out. A hang-up or an error also sets revents, and recv then
        // reports it.
        if (!look.revents)
            continue;
        char buffer[4096];
        const ssize_t got = ::recv(descriptor, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false;
        received.append(buffer, int(got));
    }
}

bool CHostilePeer::Answer(int descriptor, const QByteArray& request)
{
    switch (m_kind) {
    // Interim answers only, so the final status a client waits for never comes.
    case Kind::EndlessInterim:
        return SendForever(descriptor, QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(1000));
    // One byte of content per chunk, and never the zero-length chunk that would end the body.
    case Kind::EndlessChunked:
        return Send(descriptor, Head("Transfer-Encoding: chunked\r\n"))
               && SendForever(descriptor, QByteArray("1\r\nx\r\n").repeated(10000));
    case Kind::Drip:
        if (!Send(descriptor, Head("Content-Length: " + QByteArray::number(kDripBytes) + "\r\n")))
            return false;
        for (int sent = 0; sent < kDripBytes; ++sent) {
            // Gone is the pause between two bytes as well as the check that the client is still
            // there.
            if (!Send(descriptor, "x") || Gone(descriptor, kDripPauseMs))
                return false;
        }
        return false;
    case Kind::ShortBody:
        if (!Send(descriptor, ShortBody()))
            return false;
        // Holds the connection open in silence, so that only the client's own time limit, its
        // close or m_stop ends the wait.
        while (!Gone(descriptor, kLookMs)) {
        }
        return false;
    case Kind::ShortBodyClosed:
        Send(descriptor, ShortBody());
        return false;
    case Kind::LongLength: {
        const QByteArray body = WholeAnswer(request);
        // The body is whole, but the length claims 1,000 bytes more. Only a client that notices
        // the early close can tell that the answer is incomplete.
        Send(descriptor, Head("Content-Length: " + QByteArray::number(body.size() + 1000) + "\r\n") + body);
        return false;
    }
    case Kind::OversizeBody: {
        if (!Send(descriptor, Head("Content-Length: " + QByteArray::number(kOversizeBytes) + "\r\n")))
            return false;
        const QByteArray block(kFloodBlock, 'x');
        // Whole blocks are sent: 1,526 of 65,536 bytes make 100,007,936, just past the announced
        // length, and the connection is then closed.
        for (qint64 sent = 0; sent < kOversizeBytes; sent += block.size()) {
            if (!Send(descriptor, block))
                return false;
        }
        return false;
    }
    case Kind::DeepXml: {
        const QByteArray body = NestedXml(m_depth);
        return Send(descriptor, Head("Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body);
    }
    }
    return false;
}

// Sends all the bytes or returns false. Each send takes what the socket has room for, so a client
// that stops reading leaves this in the poll, where m_stop is seen. MSG_NOSIGNAL turns a write to
// a closed connection into an error instead of a SIGPIPE that would end the process.
bool CHostilePeer::Send(int descriptor, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        pollfd look{descriptor, POLLOUT, 0};
        if (m_stop || ::poll(&look, 1, kLookMs) < 0 || (look.revents & (POLLERR | POLLHUP)))
            return false;
        if (!(look.revents & POLLOUT))
            continue;
        const ssize_t sent = ::send(descriptor, bytes.constData() + done, size_t(bytes.size() - done),
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // EAGAIN and EINTR give -1, which counts as no progress, and the loop polls again.
        done += qMax<ssize_t>(sent, 0);
    }
    return true;
}

bool CHostilePeer::SendForever(int descriptor, const QByteArray& block)
{
    while (Send(descriptor, block)) {
    }
    return false;
}

// Waits up to ms and returns false if the client is still there at the end; a close, an error or
// m_stop returns true at once or within one slice. 100 ms are waited in slices of at most 50.
bool CHostilePeer::Gone(int descriptor, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stop) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        const int wait = int(qMin<qint64>(left.count(), kLookMs));
        pollfd look{descriptor, POLLIN, 0};
        const int ready = ::poll(&look, 1, wait);
        if (ready < 0)
            return true;
        if (ready == 0)
            continue;
        // The bytes of a next request stay unread; a close or an error ends the connection.
        char byte = 0;
        // A peek that returns 0 means the client has closed; the flag leaves real bytes in place
        // for ReadRequest.
        if (::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
            return true;
        // Unread bytes make every poll return immediately, so without this sleep the loop would
        // spin until the time is up.
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    return true;
}
