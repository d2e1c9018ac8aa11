#include "CBryExportRequest.h"

#include "PACKET_HEADER.h"
#include "_BRY_DVR_CONTROL_CMD.h"

namespace {

constexpr size_t kStartOffset = 24;
constexpr size_t kEndOffset = 36;
constexpr uint32_t kStreamModeField = 2;
constexpr uint32_t kCapabilityRequest = 2;

} // namespace

CBryExportRequest::Marks CBryExportRequest::DstMarks(const CBryDstEnd& dstEnd, const _DATETIME_PARAM& start,
                                                     const _DATETIME_PARAM& end, bool secondOccurrence)
{
    Marks marks;
    const QDateTime s = start.ToWallClock();
    const QDateTime e = end.ToWallClock();
    const QDateTime lower = dstEnd.RepeatedHour(s.date().year());
    const QDateTime upper = dstEnd.EndHour(e.date().year());
    if (!s.isValid() || !e.isValid() || !lower.isValid() || !upper.isValid())
        return marks;
    const bool endInside = lower <= e && e <= upper;
    if (s < lower && endInside) {
        marks.first = kMark;
    } else if (lower <= s && s <= upper && endInside && secondOccurrence) {
        marks.first = kMark;
        marks.second = kMark;
    }
    return marks;
}

CBryExportRequest::Buffer CBryExportRequest::Range(uint32_t code, uint32_t overlap, uint32_t mask,
                                                   const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                                   Marks marks)
{
    Buffer packet = CBryRequest::Control(code, {overlap, mask});
    start.PutBytes(packet.data() + kStartOffset);
    end.PutBytes(packet.data() + kEndOffset);
    Bry::PutU32(packet.data(), kFirstMarkOffset, marks.first);
    Bry::PutU32(packet.data(), kSecondMarkOffset, marks.second);
    return packet;
}

CBryExportRequest::Buffer CBryExportRequest::ChannelSelection(uint32_t mask)
{
    return CBryRequest::Control(BRY_DVR_CTL_CMD_CHANNEL_CHANGE, {mask, kStreamModeField});
}

CBryExportRequest::Buffer CBryExportRequest::Overlap(const _DATETIME_PARAM& start)
{
    return CBryRequest::Control(BRY_DVR_CTL_CMD_OVERLAPINFO_GET, {0, 0, BRY_PACKED_TIME(start), 0});
}

CBryExportRequest::Buffer CBryExportRequest::Capabilities()
{
    return CBryRequest::Control(BRY_DVR_CTL_CMD_INFO, {kCapabilityRequest});
}
