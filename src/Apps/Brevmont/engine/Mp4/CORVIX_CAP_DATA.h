#pragma once

#include <cstddef>
#include <cstdint>

struct _YVOSTREAMDATA;
struct _YVOTIMEB;

// The engine's own frame record on its way from a stream sink to a file writer.
// It lives in this namespace so that it never meets the device communication
// library's C record of the same name.
namespace Engine {

enum CAP_MEDIA_TYPE : uint32_t {
    CAP_MEDIA_VIDEO = 1,
    CAP_MEDIA_AUDIO = 2,
    CAP_MEDIA_END = 10,
};

// Codec codes; the media type tells which set applies (80 is used in both).
enum CAP_CODEC : uint32_t {
    CAP_CODEC_NONE = 0,
    CAP_VIDEO_MJPEG = 80,
    CAP_VIDEO_MPEG4 = 96,
    CAP_VIDEO_H264 = 112,
    CAP_VIDEO_H265 = 128,
    CAP_AUDIO_G711A = 80,
    CAP_AUDIO_G711U = 81,
    CAP_AUDIO_G726 = 82,
    CAP_AUDIO_AAC = 83,
};

// Calendar fields in UTC: year, month (1-12), day of week (1 Monday .. 7 Sunday),
// day, hour, minute, second, millisecond (left 0).
struct CAP_CALENDAR {
    uint16_t wYear;
    uint16_t wMonth;
    uint16_t wDayOfWeek;
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

// One encoded video or audio frame. Filled field by field after zeroing; the
// payload belongs to the producer and is valid for one call.
struct CORVIX_CAP_DATA {
    char szName[64];
    uint32_t nMediaType;      // CAP_MEDIA_TYPE
    int32_t nSource;
    int32_t nChannel;         // 0-based device channel
    CAP_CALENDAR stTime;
    int64_t nSeconds;         // since 1970-01-01 UTC
    int64_t nMilliseconds;    // 0..999
    uint64_t nReserved1;
    uint32_t nCodec;          // CAP_CODEC
    uint8_t* pData;
    int32_t nLength;
    union {
        // Video: key-frame flag (1 key frame), then 1 when the plug-in's completeness
        // value was 0, then two zero bytes.
        uint8_t aVideo[4];
        // Audio: bit rate in bit/s.
        int32_t nBitRate;
    } info;
    uint32_t nSampleRate;     // audio only
    uint16_t nWidth;          // video only
    uint16_t nHeight;         // video only
    uint8_t aReserved2[6];
    uint8_t bFlush;
    uint8_t aReserved3[5];

    bool IsVideo() const { return nMediaType == CAP_MEDIA_VIDEO; }
    bool IsAudio() const { return nMediaType == CAP_MEDIA_AUDIO; }
    bool IsKeyFrame() const { return IsVideo() && info.aVideo[0] == 1; }
    // The frame time in milliseconds since 1970-01-01 UTC.
    int64_t TimeMs() const { return nSeconds * 1000 + nMilliseconds; }
};

static_assert(offsetof(CORVIX_CAP_DATA, nMediaType) == 64, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, nChannel) == 72, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, stTime) == 76, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, nSeconds) == 96, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, nCodec) == 120, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, pData) == 128, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, info) == 140, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, nWidth) == 148, "record layout");
static_assert(offsetof(CORVIX_CAP_DATA, bFlush) == 158, "record layout");
static_assert(sizeof(CORVIX_CAP_DATA) == 168, "record layout");

// The UTC calendar fields of a time in seconds since 1970-01-01 UTC (millisecond 0).
void FillCalendar(CAP_CALENDAR& calendar, int64_t seconds);

// Builds the record of a video or audio stream frame: zeroed, then channel, UTC calendar
// time, seconds and milliseconds, codec, payload (not copied) and the media fields.
// False for other media types (the record is then zeroed only).
bool FillCapData(CORVIX_CAP_DATA& record, const _YVOSTREAMDATA& frame);
// The same with the frame time taken from the given stamp of the frame (a recorded frame
// carries its recording time in its first stamp, the receive stamp).
bool FillCapData(CORVIX_CAP_DATA& record, const _YVOSTREAMDATA& frame, const _YVOTIMEB& stamp);

} // namespace Engine
