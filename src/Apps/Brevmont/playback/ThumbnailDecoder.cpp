/*
 * Decodes single compressed pictures with FFmpeg and writes them, scaled to BGRA, into the
 * caller's buffer. After open_codec has succeeded, each decode turns the packet into a frame,
 * reuses or rebuilds the scaler, converts into m_output and copies the result out. One global
 * mutex serialises opening and closing across all decoders. decode takes no lock itself, so it
 * must not run beside open_codec or close on the same object.
 */
#include "ThumbnailDecoder.h"

#include <QDebug>

#include <cstdio>
#include <cstring>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

QMutex g_thumbnailDecoderMutex;

namespace {

constexpr AVPixelFormat kOutputFormat = AV_PIX_FMT_BGRA;

} // namespace

ThumbnailDecoder::~ThumbnailDecoder()
{
    close();
}

bool ThumbnailDecoder::open_codec(AVCodecID codec)
{
    QMutexLocker locker(&g_thumbnailDecoderMutex);
    // Opening an open decoder starts afresh instead of leaking the old context.
    ReleaseScaler();
    ReleaseCodec();
    const AVCodec* decoder = avcodec_find_decoder(codec);
    if (!decoder)
        return false;
    m_codecId = codec;
    m_pContext = avcodec_alloc_context3(decoder);
    m_pFrame = av_frame_alloc();
    m_pPacket = av_packet_alloc();
    // One failed allocation gives up all three; the free functions accept null.
    if (!m_pContext || !m_pFrame || !m_pPacket) {
        ReleaseCodec();
        return false;
    }
    // No size preset: FFmpeg 5.1's MJPEG decoder refuses every frame of a size other than a preset one.
    m_pContext->thread_count = int(std::max(1u, std::thread::hardware_concurrency()));
    // Slice threads only: a frame comes out of the call that carried it.
    m_pContext->thread_type = FF_THREAD_SLICE;
    m_pContext->idct_algo = FF_IDCT_AUTO;
    m_pContext->workaround_bugs = 0;
    m_pContext->error_concealment = FF_EC_DEBLOCK;
    m_pContext->pix_fmt = AV_PIX_FMT_YUV420P;
    if (avcodec_open2(m_pContext, decoder, nullptr) < 0) {
        ReleaseCodec();
        return false;
    }
    m_bOpened = true;
    return true;
}

bool ThumbnailDecoder::reopen_codec(AVCodecID codec)
{
    // close and open_codec each take the mutex for themselves, so it must not be held here.
    close();
    return open_codec(codec);
}

void ThumbnailDecoder::close()
{
    QMutexLocker locker(&g_thumbnailDecoderMutex);
    ReleaseScaler();
    ReleaseCodec();
}

// FFmpeg's free functions set the pointers to null, so this also works on a half opened or already
// closed decoder. The caller holds the mutex.
void ThumbnailDecoder::ReleaseCodec()
{
    avcodec_free_context(&m_pContext);
    av_frame_free(&m_pFrame);
    av_packet_free(&m_pPacket);
    m_codecId = AV_CODEC_ID_NONE;
    m_bOpened = false;
}

void ThumbnailDecoder::ReleaseScaler()
{
    sws_freeContext(m_pScaler);
    // sws_freeContext can't reset the caller's pointer, and PrepareScaler takes a null scaler as
    // the sign to build one.
    m_pScaler = nullptr;
    m_output.clear();
    m_output.shrink_to_fit();
}

bool ThumbnailDecoder::DecodePicture(uchar* data, int length)
{
    m_pPacket->data = data;
    m_pPacket->size = length;
    int result = avcodec_send_packet(m_pContext, m_pPacket);
    // The packet only borrows the caller's bytes, so this clears its fields without freeing them.
    av_packet_unref(m_pPacket);
    if (result >= 0)
        result = avcodec_receive_frame(m_pContext, m_pFrame);
    if (result == AVERROR(EAGAIN)) {
        // A decoder that holds pictures back for reordering gives this one on draining.
        avcodec_send_packet(m_pContext, nullptr);
        result = avcodec_receive_frame(m_pContext, m_pFrame);
        // After draining, a decoder refuses further packets until it is flushed.
        avcodec_flush_buffers(m_pContext);
    }
    if (result < 0 || m_pFrame->width <= 0 || m_pFrame->height <= 0) {
        av_frame_unref(m_pFrame);
        qDebug() << "Thumbnail decod fail";
        return false;
    }
    // On success the frame stays referenced, and decode has to release it.
    return true;
}

// Keeps the scaler while the frame's size and format and the requested size stay the same. After a
// failure the scaler is null, so the next call tries again.
bool ThumbnailDecoder::PrepareScaler(int width, int height)
{
    if (m_pScaler && m_nDecodedWidth == m_pFrame->width && m_nDecodedHeight == m_pFrame->height
        && m_nDecodedFormat == m_pFrame->format && m_nRequestedWidth == width && m_nRequestedHeight == height)
        return true;
    ReleaseScaler();
    m_nDecodedWidth = m_pFrame->width;
    m_nDecodedHeight = m_pFrame->height;
    m_nDecodedFormat = m_pFrame->format;
    m_nRequestedWidth = width;
    m_nRequestedHeight = height;
    // A height of 0 keeps the decoded size and ignores the width: a 1920x1080 frame then needs
    // 8294400 bytes, while a request for 160x90 needs 57600.
    m_nOutputWidth = height == 0 ? m_nDecodedWidth : width;
    m_nOutputHeight = height == 0 ? m_nDecodedHeight : height;
    const int size = av_image_get_buffer_size(kOutputFormat, m_nOutputWidth, m_nOutputHeight, 1);
    if (size > 0) {
        m_output.resize(size_t(size));
        m_pScaler = sws_getContext(m_nDecodedWidth, m_nDecodedHeight, AVPixelFormat(m_nDecodedFormat), m_nOutputWidth,
                                   m_nOutputHeight, kOutputFormat, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    }
    if (!m_pScaler) {
        ReleaseScaler();
        fprintf(stderr, "Cannot initialize the conversion context!\n");
        return false;
    }
    return true;
}

// outLength carries the buffer's capacity in and the bytes written out. A false result leaves both
// it and the buffer unchanged.
bool ThumbnailDecoder::decode(uchar* data, int length, int width, int height, uchar* out, int* outLength)
{
    if (!m_bOpened || !data || length <= 0 || !out || !outLength)
        return false;
    if (!DecodePicture(data, length))
        return false;
    const bool prepared = PrepareScaler(width, height);
    const int frameHeight = m_pFrame->height;
    bool written = false;
    // A buffer that is too small fails here, before any conversion.
    if (prepared && int(m_output.size()) <= *outLength) {
        uint8_t* planes[4] = {};
        int strides[4] = {};
        av_image_fill_arrays(planes, strides, m_output.data(), kOutputFormat, m_nOutputWidth, m_nOutputHeight, 1);
        if (sws_scale(m_pScaler, m_pFrame->data, m_pFrame->linesize, 0, frameHeight, planes, strides) < 0) {
            qDebug() << "sws_scale Fail";
        } else {
            std::memcpy(out, m_output.data(), m_output.size());
            *outLength = int(m_output.size());
            written = true;
        }
    }
    // Reached with or without a converted picture, so the frame is released either way.
    av_frame_unref(m_pFrame);
    return written;
}
