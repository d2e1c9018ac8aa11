#include "CBryConnection.h"

#include "IOService.h"
#include "IO_CONTEXT.h"

#include <QDebug>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// Keep-alive probing: first probe after 10 s of silence, then every 5 s, given up after 3.
constexpr int kKeepAliveIdleSeconds = 10;
constexpr int kKeepAliveIntervalSeconds = 5;
constexpr int kKeepAliveProbes = 3;
// What ends a connection whose packet the receiver refused: every refusal is of a packet
// larger than the protocol allows ("Message too long").
const asio::error_code kRefusedPacket = asio::error::message_size;

} // namespace

CBryConnection::CBryConnection(const char* name)
    : m_name(name)
    , m_io(IOService::CreateIOContext())
{
}

CBryConnection::~CBryConnection()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    asio::error_code ignored;
    m_io->resolver.cancel();
    m_io->socket.close(ignored);
}

CBryConnection::State CBryConnection::GetState() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_state;
}

void CBryConnection::Feed(const uint8_t* bytes, size_t count)
{
    bool keep = true;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_receive.Append(bytes, count);
        keep = OnReceived();
        if (!keep) {
            m_receive.Clear();
            OnError("receive", kRefusedPacket);
        }
    }
    if (keep)
        AfterReceived();
    else
        AfterError();
}

void CBryConnection::StartConnect(const QString& host, uint16_t port, SocketOptions options)
{
    std::shared_ptr<CBryConnection> self = shared_from_this();
    const Generation generation = CurrentGeneration() + 1;
    Retire(generation - 1);
    m_receive.Clear();
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (generation != m_generation)
        return;
    m_io->resolver.async_resolve(
        asio::ip::tcp::v4(), host.toStdString(), std::to_string(port),
        asio::bind_executor(m_io->strand, [self, generation, options](const asio::error_code& error,
                                                                      const asio::ip::tcp::resolver::results_type& results) {
            self->OnResolved(generation, error, results, options);
        }));
}

void CBryConnection::CloseSocket()
{
    Retire(CurrentGeneration());
}

void CBryConnection::FailCurrent(const char* where, const asio::error_code& error)
{
    FailGeneration(CurrentGeneration(), where, error);
}

void CBryConnection::async_request_command(std::vector<uint8_t> request)
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    Generation generation = 0;
    {
        std::lock_guard<std::mutex> socketLock(m_socketMutex);
        if (!m_io->socket.is_open())
            return;
        generation = m_generation;
    }
    m_queue.push_back(std::move(request));
    if (!m_writing) {
        m_writing = true;
        StartWrite(generation);
    }
}

CBryConnection::Generation CBryConnection::CurrentGeneration()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    return m_generation;
}

bool CBryConnection::IsCurrent(Generation generation)
{
    return CurrentGeneration() == generation;
}

bool CBryConnection::Retire(Generation generation)
{
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (generation != m_generation)
        return false;
    ++m_generation;
    asio::error_code ignored;
    m_io->resolver.cancel();
    m_io->socket.cancel(ignored);
    m_io->socket.close(ignored);
    m_queue.clear();
    m_writing = false;
    return true;
}

void CBryConnection::OnResolved(Generation generation, const asio::error_code& error,
                                const asio::ip::tcp::resolver::results_type& results, SocketOptions options)
{
    if (error || results.empty()) {
        FailGeneration(generation, "resolve", error ? error : asio::error::host_not_found);
        return;
    }
    std::shared_ptr<CBryConnection> self = shared_from_this();
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (generation != m_generation)
        return;
    m_io->socket.async_connect(
        results.begin()->endpoint(),
        asio::bind_executor(m_io->strand, [self, generation, options](const asio::error_code& connectError) {
            self->OnConnected(generation, connectError, options);
        }));
}

void CBryConnection::OnConnected(Generation generation, const asio::error_code& error, SocketOptions options)
{
    if (error) {
        FailGeneration(generation, "connect", error);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!IsCurrent(generation))
            return;
        ApplyOptions(options);
        OnSocketConnected();
    }
    StartRead(generation);
}

void CBryConnection::ApplyOptions(SocketOptions options)
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    asio::ip::tcp::socket& socket = m_io->socket;
    asio::error_code ignored;
    if (options.linger)
        socket.set_option(asio::socket_base::linger(true, 0), ignored);
    if (!options.keepAlive)
        return;
    socket.set_option(asio::socket_base::keep_alive(true), ignored);
    const int handle = socket.native_handle();
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &kKeepAliveIdleSeconds, sizeof(int));
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &kKeepAliveIntervalSeconds, sizeof(int));
    setsockopt(handle, IPPROTO_TCP, TCP_KEEPCNT, &kKeepAliveProbes, sizeof(int));
}

void CBryConnection::StartRead(Generation generation)
{
    std::shared_ptr<CBryConnection> self = shared_from_this();
    std::lock_guard<std::mutex> stateLock(m_stateMutex);
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (generation != m_generation)
        return;
    size_t free = 0;
    uint8_t* tail = m_receive.Tail(CBryReceiveBuffer::kMinimumRead, free);
    m_io->socket.async_read_some(
        asio::buffer(tail, free),
        asio::bind_executor(m_io->strand, [self, generation](const asio::error_code& error, size_t count) {
            self->OnRead(generation, error, count);
        }));
}

void CBryConnection::OnRead(Generation generation, const asio::error_code& error, size_t count)
{
    if (error) {
        FailGeneration(generation, "read", error);
        return;
    }
    bool keep = true;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!IsCurrent(generation))
            return;
        m_receive.Commit(count);
        keep = OnReceived();
    }
    if (!keep) {
        FailGeneration(generation, "receive", kRefusedPacket);
        return;
    }
    AfterReceived();
    StartRead(generation);
}

void CBryConnection::StartWrite(Generation generation)
{
    std::shared_ptr<CBryConnection> self = shared_from_this();
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (generation != m_generation) {
        m_writing = false;
        return;
    }
    const std::vector<uint8_t>& front = m_queue.front();
    asio::async_write(m_io->socket, asio::buffer(front),
                      asio::bind_executor(m_io->strand, [self, generation](const asio::error_code& error, size_t) {
                          self->OnWritten(generation, error);
                      }));
}

void CBryConnection::OnWritten(Generation generation, const asio::error_code& error)
{
    if (error) {
        FailGeneration(generation, "write", error);
        return;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (!IsCurrent(generation))
        return;
    m_queue.pop_front();
    if (m_queue.empty())
        m_writing = false;
    else
        StartWrite(generation);
}

void CBryConnection::FailGeneration(Generation generation, const char* where, const asio::error_code& error)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!Retire(generation))
            return;
        m_receive.Clear();
        OnError(where, error);
    }
    AfterError();
}
