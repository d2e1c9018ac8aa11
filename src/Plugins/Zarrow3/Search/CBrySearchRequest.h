#pragma once

#include "CBryRequest.h"
#include "_DATETIME_PARAM.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Request packets of a search connection (DVR control, type 5). Bytes that no
// field names are zero.
class CBrySearchRequest
{
public:
    using Buffer = CBryRequest::Buffer;

    static constexpr size_t kVARequestSize = 176;
    static constexpr size_t kPosRequestSize = 360;
    static constexpr size_t kMaxVATypes = 100;
    static constexpr size_t kPosKeywordSize = 256;
    static constexpr uint32_t kAllBits = 0xFFFFFFFF;

    // The code with consecutive 32-bit words from offset 16.
    static Buffer Words(uint32_t code, std::initializer_list<uint32_t> words);
    // Playback start or preview from the time: overlap id, channel mask, the time as
    // six bytes at 24, and 99 at 36 for the first of two overlapped sections.
    static Buffer Playback(uint32_t code, uint32_t overlapId, uint32_t mask, const _DATETIME_PARAM& time,
                           bool firstSection);
    static Buffer Thumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key, int value);
    // Event and VA searches; a count request asks from row 0 to all bits set.
    static Buffer EventSearch(uint32_t overlapId, uint32_t mask, uint32_t eventMask, const _DATETIME_PARAM& start,
                              const _DATETIME_PARAM& end, uint32_t firstRow, uint32_t lastRow);
    static Buffer VASearch(uint32_t overlapId, uint32_t mask, const std::vector<uint32_t>& types,
                           const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t firstRow,
                           uint32_t lastRow);

    struct PosFilter {
        QByteArray keyword;
        uint32_t caseSensitive = 0;
        uint32_t wholeWord = 0;
    };
    // "Keyword=K,CaseSensitive=N,WholeWord=N" (the key names may be left out).
    static PosFilter ParsePosFilter(const QString& filter);
    // kind 1: count from row 0; 777: a page from the first row.
    static Buffer PosSearch(uint32_t overlapId, uint32_t mask, const _DATETIME_PARAM& start,
                            const _DATETIME_PARAM& end, const PosFilter& filter, uint32_t kind, uint32_t firstRow,
                            uint32_t pageSize);
};
