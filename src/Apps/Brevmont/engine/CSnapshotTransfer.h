#pragma once

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// One snapshot GET over HTTP or HTTPS: name lookup, connection, TLS handshake with certificate
// and host-name checks when asked for, the request, the header block and a body of the announced
// length. Every step runs on the transfer's own strand. A failure, the time-out or Cancel ends the
// transfer; the completion then runs once, on the service thread, with the body (empty on failure).
// Pending operations hold the transfer, so it lives until its last handler has run.
class CSnapshotTransfer : public std::enable_shared_from_this<CSnapshotTransfer>
{
public:
    static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
    static constexpr std::int64_t kMaxBodyBytes = 8 * 1024 * 1024;

    struct Target
    {
        std::string host;
        std::string port;
        bool ssl = false;
        std::string request;
    };

    using Completion = std::function<void(bool ok, const std::string& body)>;

    CSnapshotTransfer(asio::io_context& service, asio::ssl::context& tls, Target target,
                      std::chrono::milliseconds timeout, Completion completion);

    CSnapshotTransfer(const CSnapshotTransfer&) = delete;
    CSnapshotTransfer& operator=(const CSnapshotTransfer&) = delete;

    // Both are safe from any thread.
    void Start();
    void Cancel();

    // The Content-Length of a header block (status line excluded), 0 when it is missing or not a number.
    static std::int64_t ContentLength(const std::string& headers);
    // True for a status line of an HTTP version with status 200.
    static bool IsStatusOk(const std::string& statusLine);

private:
    using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

    template <class Operation>
    void OnStream(Operation&& operation);

    void Begin();
    void handle_resolve(const asio::error_code& error, const asio::ip::tcp::resolver::results_type& endpoints);
    void handle_connect(const asio::error_code& error);
    void handle_handshake(const asio::error_code& error);
    void handle_write_request(const asio::error_code& error);
    void handle_read_headers(const asio::error_code& error, std::size_t headerBytes);
    void handle_read_content(const asio::error_code& error);
    bool Ended(const asio::error_code& error);
    void Finish(bool ok);

    asio::strand<asio::io_context::executor_type> m_strand;
    Stream m_stream;
    asio::ip::tcp::resolver m_resolver;
    asio::steady_timer m_timer;
    const Target m_target;
    const std::chrono::milliseconds m_timeout;
    Completion m_completion;
    asio::streambuf m_response{kMaxHeaderBytes};
    std::string m_body;
    std::size_t m_contentLength = 0;
    bool m_finished = false;
};
