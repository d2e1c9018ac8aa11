#include "CPicture.h"

extern "C" {
#include <libavutil/mem.h>
}

namespace Vistrel {

void CPicture::Free::operator()(uint8_t* data) const
{
    av_free(data);
}

bool CPicture::Reserve(size_t bytes)
{
    if (bytes <= m_capacity)
        return true;
    auto* data = static_cast<uint8_t*>(av_malloc(bytes));
    if (!data)
        return false;
    m_data.reset(data);
    m_capacity = bytes;
    return true;
}

int CPicture::BytesPerPixel(_DISP_VIDEO_OUTPUT format)
{
    switch (format) {
    case DISP_VIDEO_RGB32: return 4;
    case DISP_VIDEO_RGB24: return 3;
    case DISP_VIDEO_YUY2: case DISP_VIDEO_UYVY: case DISP_VIDEO_RGB565: return 2;
    default: return 1;
    }
}

bool CPicture::IsPlanar(_DISP_VIDEO_OUTPUT format)
{
    return format == DISP_VIDEO_I420 || format == DISP_VIDEO_YV12;
}

int CPicture::PlaneCount() const
{
    return m_audio || !IsPlanar(Format()) ? 1 : 3;
}

bool CPicture::Allocate(_DISP_VIDEO_OUTPUT format, int width, int height)
{
    if (width < 2 || height < 2 || width > kMaxSide || height > kMaxSide || format > DISP_VIDEO_RGB565)
        return false;
    const bool planar = IsPlanar(format);
    const size_t lumaStride = size_t(width) * size_t(BytesPerPixel(format));
    const size_t lumaBytes = lumaStride * size_t(height);
    const size_t chromaStride = planar ? size_t(width / 2) : 0;
    const size_t chromaBytes = chromaStride * size_t(height / 2);
    if (!Reserve(lumaBytes + 2 * chromaBytes))
        return false;
    m_audio = false;
    m_format = format;
    m_width = width;
    m_height = height;
    m_bytes = lumaBytes + 2 * chromaBytes;
    m_planes[0] = m_data.get();
    m_planes[1] = planar ? m_planes[0] + lumaBytes : nullptr;
    m_planes[2] = planar ? m_planes[1] + chromaBytes : nullptr;
    m_strides[0] = int(lumaStride);
    m_strides[1] = m_strides[2] = int(chromaStride);
    return true;
}

bool CPicture::AllocateAudio(int frames, int channels, int sampleRate)
{
    if (frames <= 0 || channels <= 0 || channels > 8 || sampleRate <= 0)
        return false;
    const size_t bytes = size_t(frames) * size_t(channels) * sizeof(int16_t);
    if (!Reserve(bytes))
        return false;
    m_audio = true;
    m_width = frames;
    m_height = sampleRate;
    m_bytes = bytes;
    m_planes[0] = m_data.get();
    m_planes[1] = m_planes[2] = nullptr;
    m_strides[0] = int(bytes);
    m_strides[1] = channels;
    m_strides[2] = 0;
    return true;
}

void CPicture::Publish(_DECODED_PICTURE& record)
{
    ++m_sequence;
    record.pPlane0 = m_planes[0];
    record.pPlane1 = m_planes[1];
    record.pPlane2 = m_planes[2];
    record.nStride0 = uint32_t(m_strides[0]);
    record.nStride12 = uint32_t(m_strides[1]);
    record.nWidth = uint32_t(m_width);
    record.nHeight = uint32_t(m_height);
    record.nBytes = uint32_t(m_bytes);
    record.nSequence = m_sequence;
}

} // namespace Vistrel
