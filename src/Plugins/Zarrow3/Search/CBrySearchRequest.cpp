#include "CBrySearchRequest.h"

#include "CStrList.h"
#include "PACKET_HEADER.h"

#include <QString>

#include <algorithm>

namespace {

constexpr size_t kTimeOffset = 24;
constexpr size_t kSectionOffset = 36;
constexpr uint32_t kFirstSectionMark = 99;
constexpr uint32_t kVATypesField = 64;
constexpr size_t kPosBodyOffset = Bry::kHeaderSize;

// The item of the filter with every key text removed, as a number (0 when it is none).
uint32_t Flag(const CStrList& items, int index, const char* key)
{
    QString item = items[index];
    item.remove(QLatin1String(key));
    bool ok = false;
    const uint value = item.toUInt(&ok);
    return ok ? value : 0;
}

} // namespace

CBrySearchRequest::Buffer CBrySearchRequest::Words(uint32_t code, std::initializer_list<uint32_t> words)
{
    Buffer packet = CBryRequest::Control(code);
    size_t offset = Bry::kOffsetParam1;
    for (const uint32_t word : words) {
        if (offset + 4 > Bry::kHeaderSize)
            break;
        Bry::PutU32(packet.data(), offset, word);
        offset += 4;
    }
    return packet;
}

CBrySearchRequest::Buffer CBrySearchRequest::Playback(uint32_t code, uint32_t overlapId, uint32_t mask,
                                                      const _DATETIME_PARAM& time, bool firstSection)
{
    Buffer packet = Words(code, {overlapId, mask});
    time.PutBytes(packet.data() + kTimeOffset);
    if (firstSection)
        Bry::PutU32(packet.data(), kSectionOffset, kFirstSectionMark);
    return packet;
}

CBrySearchRequest::Buffer CBrySearchRequest::Thumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key,
                                                       int value)
{
    return Words(93, {kAllBits, time.year, time.month, time.day, time.hour, time.minute, time.second,
                      uint32_t(key), uint32_t(value), uint32_t(channel)});
}

CBrySearchRequest::Buffer CBrySearchRequest::EventSearch(uint32_t overlapId, uint32_t mask, uint32_t eventMask,
                                                         const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                                         uint32_t firstRow, uint32_t lastRow)
{
    return Words(68, {overlapId, mask, eventMask, BRY_PACKED_TIME(start), BRY_PACKED_TIME(end), firstRow, lastRow, 0});
}

CBrySearchRequest::Buffer CBrySearchRequest::VASearch(uint32_t overlapId, uint32_t mask,
                                                      const std::vector<uint32_t>& types,
                                                      const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                                      uint32_t firstRow, uint32_t lastRow)
{
    Buffer packet = Words(101, {overlapId, mask, kVATypesField, BRY_PACKED_TIME(start), BRY_PACKED_TIME(end),
                                firstRow, lastRow, 1, uint32_t(kMaxVATypes)});
    packet.resize(kVARequestSize, 0);
    const size_t count = std::min(types.size(), kMaxVATypes);
    for (size_t i = 0; i < count; ++i)
        packet[Bry::kHeaderSize + i] = uint8_t(types[i]);
    return packet;
}

CBrySearchRequest::PosFilter CBrySearchRequest::ParsePosFilter(const QString& filter)
{
    const CStrList items(filter, QStringLiteral(","));
    PosFilter parsed;
    QString keyword = items[0];
    keyword.remove(QLatin1String("Keyword="));
    parsed.keyword = keyword.toUtf8().left(int(kPosKeywordSize));
    parsed.caseSensitive = Flag(items, 1, "CaseSensitive=");
    parsed.wholeWord = Flag(items, 2, "WholeWord=");
    return parsed;
}

CBrySearchRequest::Buffer CBrySearchRequest::PosSearch(uint32_t overlapId, uint32_t mask,
                                                       const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                                       const PosFilter& filter, uint32_t kind, uint32_t firstRow,
                                                       uint32_t pageSize)
{
    Buffer packet = Words(73, {overlapId, mask, 0, BRY_PACKED_TIME(start), BRY_PACKED_TIME(end)});
    packet.resize(kPosRequestSize, 0);
    std::copy_n(filter.keyword.constData(), std::min<size_t>(size_t(filter.keyword.size()), kPosKeywordSize),
                packet.begin() + ptrdiff_t(kPosBodyOffset));
    uint8_t* body = packet.data() + kPosBodyOffset;
    Bry::PutU32(body, 256, filter.caseSensitive);
    Bry::PutU32(body, 260, filter.wholeWord);
    Bry::PutU32(body, 264, kind);
    Bry::PutU32(body, 268, firstRow);
    Bry::PutU32(body, 276, pageSize);
    return packet;
}
