#pragma once

#include <QtGlobal>

#include <vector>

// Payloads of the recording-map messages 57 (1-minute), 58 (30-minute) and 59
// (1-day). A search plug-in builds one per answer; the device engine hands it on
// to its playback owner. A record lives for the delivery only: receivers copy
// what they keep.
namespace COMMONDEFINE {

// One channel of a 1-minute map: two runs of values per minute from the start,
// the record kind (0 = nothing recorded) and a second per-minute value, both as
// the device sent them.
struct CH_REC_MINUTE_INFO {
    std::vector<int> vecRecType;
    std::vector<int> vecRecFlag;
};

// One channel of a 30-minute or 1-day map: one value per slot from the start,
// the record kind (0 = nothing recorded).
struct element {
    std::vector<int> vecRecType;
};

// Channels in device order; the start (seconds since 1970, wall clock labelled
// UTC) and the range the request carried (hours for the minute maps, days for
// the day map).
struct REC_RANGE_1MIN_INFO_EX {
    std::vector<CH_REC_MINUTE_INFO> vecChannels;
    quint64 nStart = 0;
    quint64 nCount = 0;
};

struct REC_RANGE_30MIN_INFO_EX {
    std::vector<element> vecChannels;
    quint64 nStart = 0;
    quint64 nCount = 0;
};

struct REC_RANGE_1DAY_INFO_EX {
    std::vector<element> vecChannels;
    quint64 nStart = 0;
    quint64 nCount = 0;
};

} // namespace COMMONDEFINE
