#pragma once

#include "CPaddedPacket.h"
#include "CPicture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct SwrContext;
struct _MEDIA_BUFFER_T;

namespace Vistrel {

// One FFmpeg audio decoder giving signed 16-bit interleaved PCM. Linear PCM is
// taken as network byte order (RTP L16) when 16 bits wide, unsigned when 8.
// G.726 is RTP's packing; AAC may come raw, in ADTS or as an RTP payload with
// AU headers.
class CAudioDecoder
{
public:
    CAudioDecoder();
    ~CAudioDecoder();
    CAudioDecoder(const CAudioDecoder&) = delete;
    CAudioDecoder& operator=(const CAudioDecoder&) = delete;

    // Appends the samples of one frame to pcm; false when nothing was decoded.
    bool Decode(const _MEDIA_BUFFER_T& buffer, std::vector<int16_t>& pcm, int& channels, int& sampleRate);

private:
    struct Setup {
        int codec;
        int param;
        int sampleRate;
        std::vector<uint8_t> config;
        bool operator==(const Setup& other) const;
    };

    bool Open(const Setup& setup);
    void Close();
    bool DecodeUnit(const uint8_t* data, size_t length, std::vector<int16_t>& pcm);
    bool Append(const AVFrame& frame, std::vector<int16_t>& pcm);

    AVCodecContext* m_context = nullptr;
    SwrContext* m_resampler = nullptr;
    CPaddedPacket m_packet;
    AVFrame* m_frame = nullptr;
    CPicture m_converted;
    Setup m_setup{-1, 0, 0, {}};
};

} // namespace Vistrel
