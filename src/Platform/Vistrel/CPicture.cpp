/*
 * Keeps a video picture or a block of 16-bit PCM in an FFmpeg frame and mirrors its planes,
 * strides and sizes in plain fields. Both allocating methods go through Reserve, which keeps the
 * present buffer when the layout is unchanged. The fields are written only after Reserve succeeds,
 * so a failed call leaves the former content described. Publish hands out pointers into the
 * buffer, not copies; they hold until another layout is reserved or the object goes.
 */
#include "CPicture.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>

namespace Vistrel {

void CPicture::FreeFrame::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

template <class Unchanged, class Prepare> bool CPicture::Reserve(Unchanged unchanged, Prepare prepare)
{
    if (m_frame && m_frame->buf[0] && unchanged(*m_frame))
        return true;
    // The new frame is built aside and replaces m_frame only once it has a buffer, so a failure
    // loses nothing.
    std::unique_ptr<AVFrame, FreeFrame> frame(av_frame_alloc());
    if (!frame)
        return false;
    prepare(*frame);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    m_frame = std::move(frame);
    return true;
}

int CPicture::BytesPerPixel(_DISP_VIDEO_OUTPUT format)
{
    switch (format) {
    case DISP_VIDEO_RGB32: return 4;
    case DISP_VIDEO_RGB24: return 3;
    case DISP_VIDEO_YUY2: case DISP_VIDEO_UYVY: case DISP_VIDEO_RGB565: return 2;
    // Planar formats count one byte per sample, each plane being handled by itself.
    default: return 1;
    }
}

bool CPicture::IsPlanar(_DISP_VIDEO_OUTPUT format)
{
    return format == DISP_VIDEO_I420 || format == DISP_VIDEO_YV12;
}

int CPicture::PixelFormatOf(_DISP_VIDEO_OUTPUT format)
{
    switch (format) {
    case DISP_VIDEO_I420: case DISP_VIDEO_YV12: return AV_PIX_FMT_YUV420P;
    case DISP_VIDEO_RGB32: return AV_PIX_FMT_BGRA;
    case DISP_VIDEO_RGB24: return AV_PIX_FMT_RGB24;
    case DISP_VIDEO_YUY2: return AV_PIX_FMT_YUYV422;
    case DISP_VIDEO_UYVY: return AV_PIX_FMT_UYVY422;
    case DISP_VIDEO_RGB565: return AV_PIX_FMT_RGB565;
    default: return AV_PIX_FMT_NONE;
    }
}

int CPicture::PlaneCount() const
{
    return m_audio || !IsPlanar(Format()) ? 1 : 3;
}

bool CPicture::Allocate(_DISP_VIDEO_OUTPUT format, int width, int height)
{
    const int pixelFormat = PixelFormatOf(format);
    if (width < 2 || height < 2 || width > kMaxSide || height > kMaxSide || pixelFormat == AV_PIX_FMT_NONE)
        return false;
    const bool reserved = Reserve(
        [&](const AVFrame& frame) { return frame.format == pixelFormat && frame.width == width && frame.height == height; },
        [&](AVFrame& frame) {
            frame.format = pixelFormat;
            frame.width = width;
            frame.height = height;
        });
    if (!reserved)
        return false;
    // PlaneCount reads m_audio and m_format, so both are set before the loop.
    m_audio = false;
    m_format = format;
    m_width = width;
    m_height = height;
    m_bytes = 0;
    for (int i = 0; i < 3; ++i) {
        const bool used = i < PlaneCount();
        m_planes[i] = used ? m_frame->data[i] : nullptr;
        m_strides[i] = used ? m_frame->linesize[i] : 0;
        // Chroma lines are rounded up, 481 giving 241. With strides 640, 320 and 320, a height of
        // 480 makes 307200 + 2 * 76800 = 460800 bytes.
        m_bytes += size_t(m_strides[i]) * size_t(i == 0 ? height : (height + 1) / 2);
    }
    return true;
}

bool CPicture::AllocateAudio(int frames, int channels, int sampleRate)
{
    if (frames <= 0 || channels <= 0 || channels > 8 || sampleRate <= 0)
        return false;
    const bool reserved = Reserve(
        [&](const AVFrame& frame) {
            return frame.format == AV_SAMPLE_FMT_S16 && frame.nb_samples == frames
                && frame.ch_layout.nb_channels == channels;
        },
        [&](AVFrame& frame) {
            frame.format = AV_SAMPLE_FMT_S16;
            frame.nb_samples = frames;
            av_channel_layout_default(&frame.ch_layout, channels);
        });
    if (!reserved)
        return false;
    const size_t bytes = size_t(frames) * size_t(channels) * sizeof(int16_t);
    // Audio reuses the picture's fields: width is the frame count, height the sample rate, stride
    // 0 the byte count and stride 1 the channels. 1024 frames in stereo make 4096 bytes.
    m_audio = true;
    m_width = frames;
    m_height = sampleRate;
    m_bytes = bytes;
    m_planes[0] = m_frame->data[0];
    m_planes[1] = m_planes[2] = nullptr;
    m_strides[0] = int(bytes);
    m_strides[1] = channels;
    m_strides[2] = 0;
    return true;
}

size_t CPicture::PackedBytes() const
{
    // Audio has no line padding to drop, and an empty picture may have no frame to ask.
    if (m_audio || IsEmpty())
        return m_bytes;
    return size_t(av_image_get_buffer_size(AVPixelFormat(m_frame->format), m_width, m_height, 1));
}

void CPicture::CopyPacked(uint8_t* out) const
{
    if (IsEmpty())
        return;
    if (m_audio) {
        std::copy(m_planes[0], m_planes[0] + m_bytes, out);
        return;
    }
    av_image_copy_to_buffer(out, int(PackedBytes()), m_frame->data, m_frame->linesize,
                            AVPixelFormat(m_frame->format), m_width, m_height, 1);
}

void CPicture::Publish(_DECODED_PICTURE& record)
{
    // The count rises with each call, so a reader can tell a new picture even when the plane
    // pointers are the same.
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
