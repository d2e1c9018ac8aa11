#pragma once

#include <cstdint>

// One completed frame of the depacketiser. The record and the bytes it points to
// belong to the depacketiser and are reused for the next frame: a receiver copies
// what it keeps before it returns.
struct RTPFrame
{
    enum StreamType { StreamLive = 1, StreamPlayback = 2 };
    enum MediaType { MediaNone = 0, MediaVideo = 1, MediaAudio = 2, MediaMetadata = 8 };
    enum VideoCodec { VideoJpeg = 1, VideoMpeg4 = 2, VideoH264 = 3 };
    enum AudioCodec { AudioLinearPcm = 1, AudioPcmu = 2, AudioPcma = 3, AudioG726 = 4, AudioAac = 5 };
    // Video frame types; an H.264 slice that is not an I slice gives SliceBase + slice_type.
    enum FrameType {
        FrameUnknown = 0,
        FrameKey = 1,
        FrameP = 2,
        FrameB = 3,
        FrameSps = 4,
        FramePpsWithoutSps = 5,
        FramePps = 6,
        FrameSei = 7,
        FrameSliceBase = 8,
    };

    struct Time
    {
        int64_t seconds = 0;
        uint16_t milliseconds = 0;
    };

    struct Video
    {
        int codec = 0;
        int width = 0;
        int height = 0;
        int frameType = FrameUnknown;
    };

    struct Audio
    {
        int codec = 0;
        // Bits per sample (linear PCM), 8000 (G.711), the bit rate (G.726) or the SDP bit rate (AAC).
        int parameter = 0;
        // The clock rate; for AAC the sampling rate of the AudioSpecificConfig.
        int rate = 0;
        // AAC only: the AudioSpecificConfig the decoder needs with every access unit.
        const unsigned char* config = nullptr;
        int configLength = 0;
    };

    int streamType = StreamLive;
    int mediaType = MediaNone;
    int channel = 0;
    const unsigned char* data = nullptr;
    int length = 0;
    Time receiveTime;
    Time frameTime;
    Video video;
    Audio audio;
};
