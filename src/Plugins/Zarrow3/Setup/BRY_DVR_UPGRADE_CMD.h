#pragma once

#include "CBryRequest.h"

#include <QByteArray>

#include <cstdint>

// The firmware upload packet (type 17): the upgrade command code at 12, sizes,
// chunk length, sequence number and result or completion flag after it; a file
// name or a data chunk follows the header.
struct BRY_DVR_UPGRADE_CMD {
    enum Code : uint32_t {
        kAnnounce = 256,
        kAckInfo = 257,
        kSize = 258,
        kAckSize = 259,
        kData = 260,
        kAckData = 261,
        kComplete = 262,
        kAckComplete = 263,
        kFileName = 264,
    };

    static constexpr size_t kOffsetSize = 40;
    static constexpr size_t kOffsetLength = 44;
    static constexpr size_t kOffsetSequence = 48;
    static constexpr size_t kOffsetResult = 52;
    static constexpr size_t kFileNameSize = 128;
    static constexpr uint32_t kAcceptSmallChunks = 1;
    static constexpr uint32_t kAcceptLargeChunks = 100;
    static constexpr uint32_t kChunkReceived = 1;

    static CBryRequest::Buffer Announce() { return Command(kAnnounce); }
    // The name's UTF-8 bytes, at most 128, after the header.
    static CBryRequest::Buffer FileName(const QByteArray& name);
    static CBryRequest::Buffer Size(uint32_t size);
    static CBryRequest::Buffer Data(uint32_t sequence, const char* bytes, uint32_t count);
    static CBryRequest::Buffer Complete();

private:
    static CBryRequest::Buffer Command(uint32_t code, size_t size = 76);
};
