#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVPacket;

namespace Vistrel {

// Hands one compressed unit to a decoder from a copy with FFmpeg's zeroed
// padding behind it, so that no decoder reads past the caller's bytes.
class CPaddedPacket
{
public:
    CPaddedPacket();
    ~CPaddedPacket();
    CPaddedPacket(const CPaddedPacket&) = delete;
    CPaddedPacket& operator=(const CPaddedPacket&) = delete;

    bool IsValid() const { return m_packet != nullptr; }
    // avcodec_send_packet's result.
    int Send(AVCodecContext* context, const uint8_t* data, size_t length);

private:
    AVPacket* m_packet;
    std::vector<uint8_t> m_buffer;
};

} // namespace Vistrel
