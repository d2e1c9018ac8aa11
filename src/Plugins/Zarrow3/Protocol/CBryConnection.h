#pragma once

#include "CBryReceiveBuffer.h"

#include <QString>

#include <asio.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

struct IO_CONTEXT;

// The TCP skeleton every recorder connection of the plug-in is built on: name
// resolution and connecting, socket options, a continuous read into one receive
// buffer, a send queue written one request at a time, and one error path.
//
// Every completion runs through the connection's strand. A connect, a close or a
// failure starts a new generation: completions of an older socket are dropped, so
// a closed connection never reports again. Completions hold the connection alive.
//
// Lock order: the state mutex, then the queue mutex, then the socket mutex.
class CBryConnection : public std::enable_shared_from_this<CBryConnection>
{
public:
    enum State : int { kNeverConnected = -1, kConnected = 0, kDisconnected = 1, kConnecting = 2 };

    struct SocketOptions {
        bool linger = true;       // close resets the connection at once
        bool keepAlive = true;    // probes find a peer that vanished
    };

    explicit CBryConnection(const char* name);
    virtual ~CBryConnection();
    CBryConnection(const CBryConnection&) = delete;
    CBryConnection& operator=(const CBryConnection&) = delete;

    State GetState() const;
    const char* Name() const { return m_name; }

    // Runs the receive step over bytes as if they had been read (tests, fuzzing).
    void Feed(const uint8_t* bytes, size_t count);

protected:
    // Closes a socket still open, resolves host (IPv4) and connects to port. The
    // caller holds the state mutex and has set the state.
    void StartConnect(const QString& host, uint16_t port, SocketOptions options);
    // Cancels and closes the socket; later completions of it have no effect. The
    // caller holds the state mutex.
    void CloseSocket();
    // Takes the error path for the connection as it is now (a reply that did not
    // come in time). Call without the state mutex.
    void FailCurrent(const char* where, const asio::error_code& error);
    // Queues a request; dropped when the socket is not open.
    void async_request_command(std::vector<uint8_t> request);

    // Hooks, run on the strand of the current generation.
    // The socket is connected and its options set; runs under the state mutex.
    virtual void OnSocketConnected() = 0;
    // New bytes are in m_receive; runs under the state mutex. False stops reading
    // and takes the error path.
    virtual bool OnReceived() = 0;
    // After OnReceived, without any lock: reports that must not run under the state mutex.
    virtual void AfterReceived() {}
    // The error path of a failed resolve, connect, write or read, or of a refused
    // step; runs under the state mutex after the socket was closed and the queue freed.
    virtual void OnError(const char* where, const asio::error_code& error) = 0;
    // After OnError, without any lock.
    virtual void AfterError() {}

    mutable std::mutex m_stateMutex;
    State m_state = kNeverConnected;
    CBryReceiveBuffer m_receive;

private:
    using Generation = uint64_t;

    bool IsCurrent(Generation generation);
    // Ends the generation: closes the socket and frees the queue. False when the
    // generation was not the current one.
    bool Retire(Generation generation);
    Generation CurrentGeneration();
    void OnResolved(Generation generation, const asio::error_code& error,
                    const asio::ip::tcp::resolver::results_type& results, SocketOptions options);
    void OnConnected(Generation generation, const asio::error_code& error, SocketOptions options);
    void StartRead(Generation generation);
    void OnRead(Generation generation, const asio::error_code& error, size_t count);
    void StartWrite(Generation generation);
    void OnWritten(Generation generation, const asio::error_code& error);
    void ApplyOptions(SocketOptions options);
    void FailGeneration(Generation generation, const char* where, const asio::error_code& error);

    const char* m_name;
    std::unique_ptr<IO_CONTEXT> m_io;
    std::mutex m_queueMutex;
    std::deque<std::vector<uint8_t>> m_queue;
    bool m_writing = false;
    std::mutex m_socketMutex;
    Generation m_generation = 0;
};
