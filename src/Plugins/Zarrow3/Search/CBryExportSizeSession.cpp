/*
 * Asks a recorder for the size of an export over its own TCP connection while the caller waits.
 * The exchange goes request by request: login, capabilities, overlap id, size, and each step needs
 * the reply bytes of the one before it out of the way. The socket is non-blocking and poll sets
 * the time limits. Received bytes collect in m_buffered, from which the fixed-size read cuts one
 * reply at a time; the flexible read is built on top of it.
 */
#include "CBryExportSizeSession.h"

#include "CBryExportRequest.h"
#include "PACKET_HEADER.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

#include <poll.h>

namespace {

constexpr size_t kLoginReplySize = Bry::kHeaderSize;
constexpr size_t kOverlapReplySize = 204;
constexpr size_t kSizeReplySize = 84;
constexpr int64_t kSizeUnit = int64_t(1) << 30;

} // namespace

CBryExportSizeSession::Result CBryExportSizeSession::GetSyncSessionCalcExportDataSize(
    const CBryCmdManager::Target& target, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
    uint32_t channelMask, int64_t& size)
{
    if (!Open(target))
        return Failed;
    std::vector<uint8_t> reply;
    if (!Send(CBryRequest::LoginRequest(target.login)) || !SyncSeissionFixSizeRead(reply, kLoginReplySize))
        return Failed;
    if (Bry::U32(reply.data(), Bry::kOffsetCode) != CBryCmdManager::kLoginAccepted) {
        qDebug("[CBryExportSizeSession::GetSyncSessionCalcExportDataSize] ERROR - the recorder refused the login");
        return Refused;
    }
    // The text is not used; a failed read lets the next one fail.
    if (Send(CBryExportRequest::Capabilities()))
        SyncSeissionFlexibleSizeRead(reply);
    // The capability text has to be out of the buffer by now, because the fixed-size read takes
    // whatever bytes come next as the overlap reply.
    if (!Send(CBryExportRequest::Overlap(start)) || !SyncSeissionFixSizeRead(reply, kOverlapReplySize))
        return Failed;
    const uint32_t overlapCount = Bry::U32(reply.data(), Bry::kHeaderSize);
    // The first id follows the count. With a count of 0 there is no id to use, and all bits set
    // goes into the size request instead.
    const uint32_t overlap = overlapCount != 0 ? Bry::U32(reply.data(), Bry::kHeaderSize + 4) : uint32_t(-1);
    if (!Send(CBryExportRequest::Range(BRY_DVR_CTL_CMD_EXPORT_SIZE, overlap, channelMask, start, end, {}))
        || !SyncSeissionFixSizeRead(reply, kSizeReplySize))
        return Failed;
    const uint32_t units = Bry::U32(reply.data(), Bry::kHeaderSize);
    // The widening to 64 bits comes before the multiplication: 5 units and a second word of 100
    // give 5368709220, which 32 bits could not hold.
    size = int64_t(units) * kSizeUnit + int32_t(Bry::U32(reply.data(), Bry::kHeaderSize + 4));
    if (units != 0)
        qDebug("[CBryExportSizeSession::GetSyncSessionCalcExportDataSize] INFO - %u GiB and more", units);
    asio::error_code ignored;
    m_socket.close(ignored);
    qDebug("version info Socket Close");
    return Size;
}

bool CBryExportSizeSession::Open(const CBryCmdManager::Target& target)
{
    asio::error_code error;
    asio::ip::tcp::resolver resolver(m_io);
    const auto results = resolver.resolve(asio::ip::tcp::v4(), target.host.toStdString(),
                                          std::to_string(target.port), error);
    if (error || results.empty()) {
        qDebug("[CBryExportSizeSession::Open] ERROR - the recorder's address does not resolve");
        return false;
    }
    const asio::ip::tcp::endpoint endpoint = results.begin()->endpoint();
    m_socket.open(endpoint.protocol(), error);
    // Set before the connect, so that connect returns at once and the poll below decides how long
    // to wait.
    if (!error)
        m_socket.non_blocking(true, error);
    if (error)
        return false;
    m_socket.connect(endpoint, error);
    if (error == asio::error::in_progress || error == asio::error::would_block) {
        pollfd descriptor{m_socket.native_handle(), POLLOUT, 0};
        if (::poll(&descriptor, 1, int(m_readLimit.count())) != 1) {
            qDebug("[CBryExportSizeSession::Open] ERROR - no connection within %lld ms",
                   static_cast<long long>(m_readLimit.count()));
            return false;
        }
        // A writable socket only says that the attempt has ended. SO_ERROR tells how: 0 for
        // connected, otherwise the reason for the failure.
        int code = 0;
        socklen_t length = sizeof(code);
        ::getsockopt(m_socket.native_handle(), SOL_SOCKET, SO_ERROR, &code, &length);
        error = asio::error_code(code, asio::system_category());
    }
    // With linger on and a time of 0, close resets the connection at once instead of going through
    // the orderly TCP shutdown.
    if (!error)
        m_socket.set_option(asio::socket_base::linger(true, 0), error);
    if (error) {
        qDebug("[CBryExportSizeSession::Open] ERROR - connect: %s", error.message().c_str());
        return false;
    }
    return true;
}

bool CBryExportSizeSession::Send(const std::vector<uint8_t>& request)
{
    size_t sent = 0;
    while (sent < request.size()) {
        asio::error_code error;
        // A write may take only part of the request; sent advances by that part and the next round
        // offers the rest. A full send buffer is waited out with poll.
        sent += m_socket.write_some(asio::buffer(request.data() + sent, request.size() - sent), error);
        if (error == asio::error::would_block) {
            pollfd descriptor{m_socket.native_handle(), POLLOUT, 0};
            if (::poll(&descriptor, 1, int(m_readLimit.count())) != 1)
                return false;
        } else if (error) {
            return false;
        }
    }
    return true;
}

bool CBryExportSizeSession::ReceiveMore()
{
    // The limit starts anew with each call, so a reply that arrives in pieces may take longer than
    // one limit in total.
    pollfd descriptor{m_socket.native_handle(), POLLIN, 0};
    if (::poll(&descriptor, 1, int(m_readLimit.count())) != 1) {
        qDebug("[CBryExportSizeSession::ReceiveMore] ERROR - no reply within %lld ms",
               static_cast<long long>(m_readLimit.count()));
        // Closing here makes later sends and reads of the session fail at once, and a late reply
        // cannot be taken for the answer to the next request.
        asio::error_code ignored;
        m_socket.close(ignored);
        return false;
    }
    uint8_t block[kReplyBuffer];
    asio::error_code error;
    const size_t count = m_socket.read_some(asio::buffer(block), error);
    if (error)
        return false;
    m_buffered.insert(m_buffered.end(), block, block + count);
    return true;
}

bool CBryExportSizeSession::SyncSeissionFixSizeRead(std::vector<uint8_t>& reply, size_t size)
{
    // Bytes left from an earlier read are used first, so a reply that is already complete in the
    // buffer needs no wait.
    while (m_buffered.size() < size) {
        if (!m_socket.is_open() || !ReceiveMore())
            return false;
    }
    // The check comes after size bytes are present, so size must cover at least the magic.
    if (!Bry::StartsWithMagic(m_buffered.data())) {
        qDebug("[CBryExportSizeSession::SyncSeissionFixSizeRead] ERROR - a reply without the magic");
        return false;
    }
    reply.assign(m_buffered.begin(), m_buffered.begin() + ptrdiff_t(size));
    m_buffered.erase(m_buffered.begin(), m_buffered.begin() + ptrdiff_t(size));
    return true;
}

bool CBryExportSizeSession::SyncSeissionFlexibleSizeRead(std::vector<uint8_t>& reply)
{
    if (!SyncSeissionFixSizeRead(reply, Bry::kHeaderSize))
        return false;
    const uint32_t length = Bry::U32(reply.data(), Bry::kOffsetParam2);
    if (Bry::U32(reply.data(), Bry::kOffsetParam1) == 0 || length == 0)
        return true;
    if (length > Bry::kMaxTextLength) {
        qDebug("[CBryExportSizeSession::SyncSeissionFlexibleSizeRead] ERROR - capability text of %u bytes", length);
        return false;
    }
    // The header goes back in front of the buffered bytes, because the second read expects a whole
    // packet that begins with the magic and returns header and text together.
    m_buffered.insert(m_buffered.begin(), reply.begin(), reply.end());
    return SyncSeissionFixSizeRead(reply, Bry::kHeaderSize + length);
}
