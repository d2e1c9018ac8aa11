#pragma once

#include "PACKET_HEADER.h"

// Codes of the DVR control packet (type 5), repeated at offset 12 of the reply.
enum _BRY_DVR_CONTROL_COMMAND : uint32_t {
    BRY_DVR_CTL_CMD_CHANNEL_CHANGE = 0,
    BRY_DVR_CTL_CMD_PB_PAUSE = 10,
    BRY_DVR_CTL_CMD_PB_PLAY = 12,
    BRY_DVR_CTL_CMD_CALINFO_GET = 33,
    BRY_DVR_CTL_CMD_EVENT = 35,
    BRY_DVR_CTL_CMD_OVERLAPINFO_GET = 48,
    BRY_DVR_CTL_CMD_AUDIO_TWOWAY_ON = 49,
    BRY_DVR_CTL_CMD_AUDIO_TWOWAY_OFF = 50,
    BRY_DVR_CTL_CMD_DAYINFO_GET = 51,
    BRY_DVR_CTL_CMD_24HOURINFO_GET = 53,
    BRY_DVR_CTL_CMD_CAMERA_STATUS = 61,
    BRY_DVR_CTL_CMD_EXPORT_SIZE = 62,
    BRY_DVR_CTL_CMD_EXPORT = 63,
    BRY_DVR_CTL_CMD_PB_EVENT_SEARCH_COUNT = 67,
    BRY_DVR_CTL_CMD_PB_EVENT_SEARCH_DATA = 68,
    BRY_DVR_CTL_CMD_PB_PREVIEW = 69,
    BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA = 70,
    BRY_DVR_CTL_CMD_PB_PLAY_SELVANTA = 71,
    BRY_DVR_CTL_CMD_INFO = 72,
    BRY_DVR_CTL_CMD_POS_SEARCH = 73,
    BRY_DVR_CTL_CMD_SYSTEM_LOG = 74,
    BRY_DVR_CTL_CMD_EVENT_LOG = 75,
    BRY_DVR_CTL_CMD_CAMERA_CONFIG = 76,
    BRY_DVR_CTL_CMD_S2_REC_RANGE = 89,
    BRY_DVR_CTL_CMD_S2_1MIN = 90,
    BRY_DVR_CTL_CMD_S2_30MIN = 91,
    BRY_DVR_CTL_CMD_S2_1DAY = 92,
    BRY_DVR_CTL_CMD_S2_THUMBNAIL = 93,
    BRY_DVR_CTL_CMD_PB_VA_EVENT_SEARCH_DATA = 101,
    BRY_DVR_CTL_CMD_CAMERA_STATUS_EX = 102,
};

// Layout of the control body from offset 12: the code, six parameters, then 36
// further bytes. A reply carries its results in the parameter places.
struct _BRY_DVR_CONTROL_CMD {
    static constexpr size_t kParamCount = 6;
    static constexpr size_t kOffsetParams = Bry::kOffsetParam1;

    static constexpr size_t ParamOffset(size_t index) { return kOffsetParams + 4 * index; }
};
