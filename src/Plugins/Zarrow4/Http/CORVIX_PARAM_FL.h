#pragma once

#include <cstdint>

// The first or the last recording of a device.
struct CORVIX_PARAM_FL {
    int32_t reserved = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t timeIndex = 0;
};
