/*
 * Fetches one HTTP response body, over TLS when the target asks for it, and reports the outcome to
 * a completion. Each asynchronous step is started by the handler of the step before: resolve,
 * connect, handshake, write, headers, body. The handlers run on one strand, so the shared state
 * needs no lock, and each holds a shared pointer that keeps the transfer alive while it is
 * pending. Success, failure, timeout and cancelling all end in Finish, which acts only once.
 */
#include "CSnapshotTransfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

namespace {

const char kHeaderEnd[] = "\r\n\r\n";

std::string Trim(const std::string& text)
{
    // The unsigned char parameter matters, since std::isspace is undefined for negative char
    // values.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at begin, so text of only white space gives an empty string.
    const auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The whole text as a decimal number, 0 when it is anything else.
std::int64_t ToInt64(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "12a" stops before the end and an overflowing number sets ec, so both give 0; a minus sign
    // is accepted, and "-5" gives -5.
    return result.ec == std::errc() && result.ptr == end ? value : 0;
}

bool IsIpAddress(const std::string& host)
{
    asio::error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

} // namespace

CSnapshotTransfer::CSnapshotTransfer(asio::io_context& service, asio::ssl::context& tls, Target target,
                                     std::chrono::milliseconds timeout, Completion completion)
    : m_strand(asio::make_strand(service))
    , m_stream(m_strand, tls)
    , m_resolver(m_strand)
    , m_timer(m_strand)
    , m_target(std::move(target))
    , m_timeout(timeout)
    , m_completion(std::move(completion))
{
}

void CSnapshotTransfer::Start()
{
    // shared_from_this needs a shared pointer that already owns the object, which is why the work
    // cannot start in the constructor.
    asio::post(m_strand, [self = shared_from_this()] { self->Begin(); });
}

void CSnapshotTransfer::Cancel()
{
    // Posting puts the call on the strand with the handlers. If it runs before Begin, Begin finds
    // m_finished set and starts nothing.
    asio::post(m_strand, [self = shared_from_this()] { self->Finish(false); });
}

bool CSnapshotTransfer::IsStatusOk(const std::string& statusLine)
{
    std::istringstream in(statusLine);
    std::string version;
    unsigned int status = 0;
    in >> version >> status;
    // "HTTP/1.1 200 OK" passes; other codes fail, 206 and redirects included, and the reason text
    // is not looked at.
    return in && version.compare(0, 5, "HTTP/") == 0 && status == 200;
}

std::int64_t CSnapshotTransfer::ContentLength(const std::string& headers)
{
    std::int64_t length = 0;
    std::istringstream in(headers);
    // std::getline leaves the "\r" on each line; Trim removes it, so the blank line that ends the
    // headers is recognised.
    for (std::string line; std::getline(in, line) && !Trim(line).empty();) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && EqualsIgnoreCase(Trim(line.substr(0, colon)), "Content-Length"))
            length = ToInt64(Trim(line.substr(colon + 1)));
    }
    // A missing or unreadable length gives 0, which the caller rejects; of repeated headers the
    // last one counts.
    return length;
}

// Runs the operation on the TLS stream or, for plain HTTP, on its socket.
template <class Operation>
void CSnapshotTransfer::OnStream(Operation&& operation)
{
    // The two streams have different types, so callers pass a generic lambda that is compiled for
    // both.
    if (m_target.ssl)
        operation(m_stream);
    else
        operation(m_stream.next_layer());
}

void CSnapshotTransfer::Begin()
{
    if (m_finished)
        return;
    // One timer covers the whole transfer, not each step.
    m_timer.expires_after(m_timeout);
    m_timer.async_wait([self = shared_from_this()](const asio::error_code& error) {
        // Finish cancels the timer, which arrives here as operation_aborted. An expiry already
        // queued by then still calls Finish, which returns at once.
        if (error != asio::error::operation_aborted)
            self->Finish(false);
    });
    m_resolver.async_resolve(m_target.host, m_target.port,
                             [self = shared_from_this()](const asio::error_code& error,
                                                         const asio::ip::tcp::resolver::results_type& endpoints) {
                                 self->handle_resolve(error, endpoints);
                             });
}

void CSnapshotTransfer::handle_resolve(const asio::error_code& error,
                                       const asio::ip::tcp::resolver::results_type& endpoints)
{
    // Handlers check Ended first, because a successful result may already be queued when a timeout
    // or Cancel finishes the transfer.
    if (Ended(error))
        return;
    asio::async_connect(m_stream.next_layer(), endpoints,
                        [self = shared_from_this()](const asio::error_code& connectError, const asio::ip::tcp::endpoint&) {
                            self->handle_connect(connectError);
                        });
}

void CSnapshotTransfer::handle_connect(const asio::error_code& error)
{
    if (Ended(error))
        return;
    asio::error_code ignored;
    // Closing resets the connection; nothing is kept alive between cycles.
    m_stream.next_layer().set_option(asio::socket_base::linger(true, 0), ignored);
    m_stream.next_layer().set_option(asio::socket_base::reuse_address(true), ignored);
    // Plain HTTP has no handshake, so the next step is entered directly with an empty error.
    if (!m_target.ssl)
        return handle_handshake(asio::error_code());
    // The server name extension takes host names, not IP literals, and has to be set before the
    // handshake.
    if (!IsIpAddress(m_target.host))
        SSL_set_tlsext_host_name(m_stream.native_handle(), m_target.host.c_str());
    // With verify_peer a rejected certificate fails the handshake; the callback also compares the
    // certificate with the host asked for.
    m_stream.set_verify_mode(asio::ssl::verify_peer);
    m_stream.set_verify_callback(asio::ssl::host_name_verification(m_target.host));
    m_stream.async_handshake(asio::ssl::stream_base::client,
                             [self = shared_from_this()](const asio::error_code& handshakeError) {
                                 self->handle_handshake(handshakeError);
                             });
}

void CSnapshotTransfer::handle_handshake(const asio::error_code& error)
{
    if (Ended(error))
        return;
    OnStream([this](auto& stream) {
        // The buffer only points at m_target.request, which stays valid because the handler holds
        // the transfer.
        asio::async_write(stream, asio::buffer(m_target.request),
                          [self = shared_from_this()](const asio::error_code& writeError, std::size_t) {
                              self->handle_write_request(writeError);
                          });
    });
}

void CSnapshotTransfer::handle_write_request(const asio::error_code& error)
{
    if (Ended(error))
        return;
    // The buffer's size limit bounds the header block.
    OnStream([this](auto& stream) {
        asio::async_read_until(stream, m_response, kHeaderEnd,
                               [self = shared_from_this()](const asio::error_code& readError, std::size_t bytes) {
                                   // The count ends just after the blank line, but m_response may
                                   // already hold body bytes beyond it.
                                   self->handle_read_headers(readError, bytes);
                               });
    });
}

void CSnapshotTransfer::handle_read_headers(const asio::error_code& error, std::size_t headerBytes)
{
    if (Ended(error))
        return;
    const auto data = m_response.data();
    const std::string block(asio::buffers_begin(data), asio::buffers_begin(data) + headerBytes);
    m_response.consume(headerBytes);
    // The block ends with the delimiter, so a "\r\n" is always found here.
    const auto statusEnd = block.find("\r\n");
    const std::int64_t length = ContentLength(block.substr(statusEnd + 2));
    // A response without Content-Length, such as a chunked one, fails here.
    if (!IsStatusOk(block.substr(0, statusEnd)) || length <= 0 || length > kMaxBodyBytes)
        return Finish(false);

    m_contentLength = static_cast<std::size_t>(length);
    const auto early = m_response.data();
    // With a length of 1000 and 300 bytes already read, the body starts with those 300 and 700
    // remain to be read. Bytes beyond the stated length are dropped.
    m_body.assign(asio::buffers_begin(early),
                  asio::buffers_begin(early) + std::min(m_response.size(), m_contentLength));
    m_response.consume(m_response.size());
    if (m_body.size() == m_contentLength)
        return Finish(true);
    OnStream([this](auto& stream) {
        // The dynamic buffer appends to m_body, and transfer_exactly ends the read at the missing
        // count without waiting for the server to close.
        asio::async_read(stream, asio::dynamic_buffer(m_body, m_contentLength),
                         asio::transfer_exactly(m_contentLength - m_body.size()),
                         [self = shared_from_this()](const asio::error_code& readError, std::size_t) {
                             self->handle_read_content(readError);
                         });
    });
}

void CSnapshotTransfer::handle_read_content(const asio::error_code& error)
{
    if (!Ended(error))
        Finish(m_body.size() == m_contentLength);
}

// True when the transfer is over: finished before, or failed now with this error.
bool CSnapshotTransfer::Ended(const asio::error_code& error)
{
    // Finish sets m_finished, so the return below is true after a failure as well.
    if (!m_finished && error)
        Finish(false);
    return m_finished;
}

void CSnapshotTransfer::Finish(bool ok)
{
    if (m_finished)
        return;
    // Set before the cancels and the close, so that the handlers they wake find the transfer over.
    m_finished = true;
    asio::error_code ignored;
    m_timer.cancel();
    m_resolver.cancel();
    m_stream.next_layer().close(ignored);
    // Moving the completion out releases its captures when this call returns, so one that holds
    // the transfer's own pointer does not keep it alive.
    const Completion completion = std::move(m_completion);
    m_completion = nullptr;
    if (!ok)
        m_body.clear();
    // m_body is emptied right after this call, so a receiver that needs the bytes must take them
    // during it.
    if (completion)
        completion(ok, m_body);
    m_body = std::string();
}
