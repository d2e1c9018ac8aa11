#pragma once

#include <cstdint>

// A record-presence calendar: '1' marks a day, hour or minute with recordings.
struct CORVIX_PARAM_CALENDAR {
    static constexpr int kDays = 31;
    static constexpr int kHours = 24;
    static constexpr int kMinutes = 60;

    uint8_t reserved[2] = {};
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    char dayFlags[kDays] = {};
    char hourFlags[kHours] = {};
    char minuteFlags[kMinutes] = {};
};
