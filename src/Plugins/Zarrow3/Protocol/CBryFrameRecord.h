#pragma once

#include "PACKET_HEADER.h"

#include <QDateTime>

#include <cstdint>

class CCameraHandlerManager;
struct RECEIVE_BUF;
struct _YVODATAAUDIO;
struct _YVODATAVIDEO;
struct _YVOSTREAMDATA;

// The fields of the recorders' video (and picture) and audio frame headers, and the
// parts of the plug-in's frame records made from them, for the live and the search
// objects alike.
class CBryFrameRecord
{
public:
    // Video frame header.
    static constexpr size_t kVideoKindOffset = 16;
    static constexpr size_t kVideoChannelOffset = 32;
    static constexpr size_t kVideoWidthOffset = 36;
    static constexpr size_t kVideoHeightOffset = 40;
    static constexpr size_t kVideoFlagsOffset = 44;
    static constexpr size_t kVideoDateOffset = 56;          // year - 2000, month, day, hour
    static constexpr size_t kVideoUtcOffset = 60;           // seconds since 1970 UTC
    static constexpr size_t kVideoMicrosecondsOffset = 64;
    static constexpr size_t kVideoMinuteOffset = 72;        // minute, second
    static constexpr size_t kVideoCodecOffset = 75;
    // Audio frame header.
    static constexpr size_t kAudioChannelOffset = 16;
    static constexpr size_t kAudioSecondsOffset = 20;
    static constexpr size_t kAudioMicrosecondsOffset = 24;
    static constexpr size_t kAudioPrefixSize = 4;
    static constexpr uint32_t kAudioRate = 8000;

    static uint32_t ChannelBit(int channel) { return 1u << (unsigned(channel) % 32); }
    // Milliseconds of a microseconds field, at most 999.
    static uint16_t Milliseconds(uint32_t microseconds);
    // Codec, size and frame type of a video header; with flags also the property bytes.
    // False when the codec tag is none of H.264 and H.265 (the codec stays "none").
    static bool VideoInfo(const PACKET_HEADER& header, bool withFlags, _YVODATAVIDEO& video);
    // The wall-clock date and time of a video header, labelled UTC; invalid when the fields are.
    static QDateTime WallClock(const uint8_t* header);
    // G.711 mu-law for the second audio type, no codec for the first; 8 kHz.
    static void AudioInfo(const PACKET_HEADER& header, _YVODATAAUDIO& audio);
    // A recorded video frame as a stream record over the frame's payload, timed by the
    // recorder's wall clock; the record's information is video. Logs an unknown codec
    // tag or frame kind, as the caller.
    static void RecordedVideo(const RECEIVE_BUF& frame, bool withFlags, const char* caller, _YVODATAVIDEO& video,
                              _YVOSTREAMDATA& data);
    // A recorded audio frame (its seconds already on the wall clock) without the payload's prefix.
    static void RecordedAudio(const RECEIVE_BUF& frame, _YVODATAAUDIO& audio, _YVOSTREAMDATA& data);
    // Message 3 (stream opened) or 4 (closed) with the channel and stream data type.
    static void ReportStream(CCameraHandlerManager& handlers, unsigned long long source, uint32_t type, int channel,
                             uint64_t dataType);
};
