#pragma once

// The event codes that device sessions report.
enum YVO_EVENT_TYPE : unsigned int {
    YVO_EVENT_NONE = 0,
    YVO_EVENT_MOTION = 2,
    YVO_EVENT_VIDEO_LOSS = 3,
    YVO_EVENT_ALARM = 6,
    YVO_EVENT_TRIGGER = 7,
    YVO_EVENT_RESERVED = 8,
    YVO_EVENT_TAMPERING = 9,
    YVO_EVENT_AUDIO = 10,
    YVO_EVENT_VA_MOTION = 16,
    YVO_EVENT_VA_LINE = 18,
    YVO_EVENT_VA_FIELD = 19,
    YVO_EVENT_VA_ABSENCE = 20,
    // 21 to 39: removal, loitering, scene change, unfocus, windy, line count, presence, exit,
    // appear, disappear, stopped, dwell, tamper, direction filter, speed filter, tailgating,
    // audio detection, human detection, intrusion.
    YVO_EVENT_VA_REMOVAL = 21,
    YVO_EVENT_VA_INTRUSION = 39,
};
