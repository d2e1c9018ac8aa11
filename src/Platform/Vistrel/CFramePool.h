#pragma once

#include <cstddef>
#include <cstdint>

struct AVBufferPool;
struct AVCodecContext;
struct AVFrame;

namespace Vistrel {

// The picture buffers of one video decoder (its get_buffer2): every buffer a mapping of its
// own holding all planes of a picture, kept for reuse while the decoder runs and unmapped
// whole when the decoder closes, so the pictures of closed views go back to the system at
// once instead of staying in the C library's heaps. Formats it does not lay out, and decoders
// that take no buffers of the caller's, get FFmpeg's own buffers.
class CFramePool
{
public:
    CFramePool() = default;
    ~CFramePool();
    CFramePool(const CFramePool&) = delete;
    CFramePool& operator=(const CFramePool&) = delete;

    // Makes the context take its picture buffers from this pool; before avcodec_open2.
    void Attach(AVCodecContext& context);
    // Drops the pool's buffers: those in use go when their last picture does.
    void Release();

private:
    static int GetBuffer(AVCodecContext* context, AVFrame* frame, int flags);
    // Lays out pictures of the frame's format and size; false when it cannot.
    bool Prepare(AVCodecContext& context, const AVFrame& frame);
    bool Fill(AVFrame& frame);

    AVBufferPool* m_pool = nullptr;
    int m_format = -1;
    int m_width = 0;
    int m_height = 0;
    int m_linesizes[4] = {};
    size_t m_offsets[4] = {};
    int m_planes = 0;
};

} // namespace Vistrel
