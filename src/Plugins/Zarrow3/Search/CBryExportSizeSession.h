#pragma once

#include "CBryCmdManager.h"
#include "_DATETIME_PARAM.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>

// The short-lived, synchronous session that asks a recorder for the byte count of an
// export: connects on the caller's thread (private I/O service), logs in, reads the
// capability text, asks for the overlap id of the start and then for the size. Each
// read, and the connect, waits at most the read limit. Bytes beyond one reply are
// kept for the next read.
class CBryExportSizeSession
{
public:
    enum Result { Size, Refused, Failed };

    static constexpr std::chrono::milliseconds kReadLimit{3000};

    explicit CBryExportSizeSession(std::chrono::milliseconds readLimit = kReadLimit) : m_readLimit(readLimit) {}

    // Runs the whole session; size receives the byte count when the result is Size.
    Result GetSyncSessionCalcExportDataSize(const CBryCmdManager::Target& target, const _DATETIME_PARAM& start,
                                            const _DATETIME_PARAM& end, uint32_t channelMask, int64_t& size);

private:
    static constexpr size_t kReplyBuffer = 4096;

    bool Open(const CBryCmdManager::Target& target);
    bool Send(const std::vector<uint8_t>& request);
    // Waits for bytes at most the read limit; false on silence, end of stream or error.
    bool ReceiveMore();
    // Until size bytes are buffered; they are then taken into reply.
    bool SyncSeissionFixSizeRead(std::vector<uint8_t>& reply, size_t size);
    // One packet of the length its header gives (a text reply, 64 KiB at most).
    bool SyncSeissionFlexibleSizeRead(std::vector<uint8_t>& reply);

    const std::chrono::milliseconds m_readLimit;
    asio::io_context m_io;
    asio::ip::tcp::socket m_socket{m_io};
    std::vector<uint8_t> m_buffered;
};
