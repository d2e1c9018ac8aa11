#pragma once

#include "CFramePool.h"
#include "CPaddedPacket.h"

#include <cstdint>

struct AVCodecContext;
struct AVFrame;

namespace Vistrel {

// One FFmpeg video decoder, opened for the codec of the frames it is given and
// opened again when the codec changes. Runs on one thread, no frame delay.
class CVideoDecoder
{
public:
    CVideoDecoder();
    ~CVideoDecoder();
    CVideoDecoder(const CVideoDecoder&) = delete;
    CVideoDecoder& operator=(const CVideoDecoder&) = delete;

    // Decodes one access unit; the newest picture it completed, or null. The
    // picture stays valid until the next call.
    const AVFrame* Decode(int codec, const uint8_t* data, uint32_t length);

private:
    bool Open(int codec);
    void Close();

    CFramePool m_pool;
    AVCodecContext* m_context = nullptr;
    CPaddedPacket m_packet;
    AVFrame* m_frame = nullptr;
    AVFrame* m_received = nullptr;
    int m_codec = -1;
};

} // namespace Vistrel
