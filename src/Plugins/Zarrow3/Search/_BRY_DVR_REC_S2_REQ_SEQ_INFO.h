#pragma once

#include <cstdint>

// An outstanding 1-minute, 30-minute or 1-day record request of a search connection.
struct _BRY_DVR_REC_S2_REQ_SEQ_INFO {
    uint32_t nReqID = 0;
    // The requested date and time read as if it were UTC, in seconds since 1970;
    // what the request does not carry counts as 0.
    uint64_t nReqTime = 0;
    // The channel (1-minute, 30-minute) or the range (1-day) the request carried.
    uint32_t nRange = 0;
    // The reply payload, set only while the reply is handed on.
    const uint8_t* pData = nullptr;
};
