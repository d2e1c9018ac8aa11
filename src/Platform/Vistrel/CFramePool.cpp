/*
 * Supplies a decoder's picture buffers from a pool of anonymous memory mappings. Attach registers
 * GetBuffer with the context, and FFmpeg then calls it for a new picture. GetBuffer lets Prepare
 * lay out the planes and create the pool when format or size changed, then Fill takes a buffer and
 * points the frame's planes into it. The layout members are valid while m_pool is set. Pictures
 * that Prepare turns down go to FFmpeg's default allocator.
 */
#include "CFramePool.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <sys/mman.h>

#include <climits>
#include <cstring>

namespace Vistrel {

namespace {

// Plane alignment and the bytes behind a plane that vector code may read or write.
constexpr size_t kAlign = 64;
constexpr size_t kPlanePadding = 16 + kAlign;

// The mask works because kAlign is a power of two: 65 becomes 128, and 128 stays 128.
size_t AlignUp(size_t bytes)
{
    return (bytes + kAlign - 1) & ~(kAlign - 1);
}

// munmap needs the length, which Map passed along in the opaque pointer; no separate record has to
// be allocated.
void Unmap(void* bytes, uint8_t* data)
{
    munmap(data, reinterpret_cast<uintptr_t>(bytes));
}

AVBufferRef* Map(void*, size_t bytes)
{
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return nullptr;
    AVBufferRef* buffer = av_buffer_create(static_cast<uint8_t*>(data), bytes, Unmap,
                                           reinterpret_cast<void*>(uintptr_t(bytes)), 0);
    // When av_buffer_create fails it has not taken over the mapping, which would leak without this
    // call.
    if (!buffer)
        munmap(data, bytes);
    return buffer;
}

// Hardware surfaces have no plane bytes to lay out, and palette and bitstream formats do not fit
// the plain plane layout used here. An unknown format has no descriptor and is refused too.
bool Laid(int format)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(format));
    return descriptor && !(descriptor->flags & (AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM));
}

} // namespace

CFramePool::~CFramePool()
{
    Release();
}

// Takes the context's opaque field, so nothing else may use it, and the pool must outlive the
// context's decoding.
void CFramePool::Attach(AVCodecContext& context)
{
    context.opaque = this;
    context.get_buffer2 = &CFramePool::GetBuffer;
}

// Uninit accepts a null pool and sets m_pool to null, so a second call does no harm and the next
// Prepare lays out anew.
void CFramePool::Release()
{
    av_buffer_pool_uninit(&m_pool);
    m_format = -1;
}

int CFramePool::GetBuffer(AVCodecContext* context, AVFrame* frame, int flags)
{
    auto* pool = static_cast<CFramePool*>(context->opaque);
    const bool direct = context->codec && (context->codec->capabilities & AV_CODEC_CAP_DR1);
    // Without the DR1 capability a codec does not support buffers supplied by the caller.
    if (!pool || !direct || context->codec_type != AVMEDIA_TYPE_VIDEO || !pool->Prepare(*context, *frame))
        return avcodec_default_get_buffer2(context, frame, flags);
    return pool->Fill(*frame) ? 0 : AVERROR(ENOMEM);
}

bool CFramePool::Prepare(AVCodecContext& context, const AVFrame& frame)
{
    if (m_pool && frame.format == m_format && frame.width == m_width && frame.height == m_height)
        return true;
    // The old pool goes before the new layout is tried. After a failure m_pool stays null, so the
    // next picture tries again.
    Release();
    if (frame.width <= 0 || frame.height <= 0 || !Laid(frame.format))
        return false;
    int width = frame.width;
    int height = frame.height;
    int strideAlign[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(&context, &width, &height, strideAlign);
    // Wider lines until every plane's line meets its alignment, as FFmpeg's own pool does.
    for (bool aligned = false; !aligned; width += width & ~(width - 1)) {
        // The loop's step adds the lowest set bit of the width: 1928 goes to 1936, 1952 and 1984,
        // divisible by 16, 32 and 64.
        if (av_image_fill_linesizes(m_linesizes, AVPixelFormat(frame.format), width) < 0)
            return false;
        aligned = true;
        for (int i = 0; i < 4; ++i)
            aligned = aligned && (strideAlign[i] == 0 || m_linesizes[i] % strideAlign[i] == 0);
    }
    ptrdiff_t linesizes[4];
    size_t sizes[4];
    for (int i = 0; i < 4; ++i)
        linesizes[i] = m_linesizes[i];
    if (av_image_fill_plane_sizes(sizes, AVPixelFormat(frame.format), height, linesizes) < 0)
        return false;
    size_t bytes = 0;
    m_planes = 0;
    // The first empty plane ends the layout. A first plane of 1000 bytes plus 80 of padding rounds
    // up to 1088, where the second plane starts.
    for (int i = 0; i < 4 && sizes[i] > 0; ++i) {
        m_offsets[i] = bytes;
        bytes = AlignUp(bytes + sizes[i] + kPlanePadding);
        ++m_planes;
    }
    if (m_planes == 0 || bytes > size_t(INT_MAX))
        return false;
    m_pool = av_buffer_pool_init2(bytes, nullptr, Map, nullptr);
    if (!m_pool)
        return false;
    m_format = frame.format;
    m_width = frame.width;
    m_height = frame.height;
    return true;
}

bool CFramePool::Fill(AVFrame& frame)
{
    AVBufferRef* buffer = av_buffer_pool_get(m_pool);
    if (!buffer)
        return false;
    std::memset(frame.data, 0, sizeof(frame.data));
    std::memset(frame.linesize, 0, sizeof(frame.linesize));
    for (int i = 0; i < m_planes; ++i) {
        frame.data[i] = buffer->data + m_offsets[i];
        frame.linesize[i] = m_linesizes[i];
    }
    // One reference covers the planes together, since they share a buffer; the frame now owns it,
    // and releasing it returns the buffer to the pool.
    frame.buf[0] = buffer;
    frame.extended_data = frame.data;
    return true;
}

} // namespace Vistrel
