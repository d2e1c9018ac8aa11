#pragma once

#include "CBryDstEnd.h"
#include "CBryRequest.h"
#include "_DATETIME_PARAM.h"

#include <cstdint>

// Request packets of an export connection (DVR control, type 5) and the
// daylight-saving marks of its two time-range requests.
class CBryExportRequest
{
public:
    using Buffer = CBryRequest::Buffer;

    static constexpr uint32_t kMark = 99;
    static constexpr size_t kFirstMarkOffset = 68;
    static constexpr size_t kSecondMarkOffset = 72;

    struct Marks {
        uint32_t first = 0;
        uint32_t second = 0;
    };

    // The marks of a range against the repeated hour before the end of daylight
    // saving time. Only wall-clock fields are compared, so the answer is the same
    // in every zone: a range that ends inside the repeated hour gets the first mark;
    // a range inside it gets both when the second occurrence is asked for.
    static Marks DstMarks(const CBryDstEnd& dstEnd, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                          bool secondOccurrence);
    // Export size (62) or export start (63): overlap selector, channel mask, start and
    // end as six bytes each, and the marks.
    static Buffer Range(uint32_t code, uint32_t overlap, uint32_t mask, const _DATETIME_PARAM& start,
                        const _DATETIME_PARAM& end, Marks marks);
    static Buffer ChannelSelection(uint32_t mask);
    static Buffer Overlap(const _DATETIME_PARAM& start);
    static Buffer Capabilities();
};
