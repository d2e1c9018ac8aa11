/*
 * Turns one access unit at a time into a picture with FFmpeg. Decode opens the decoder when the
 * codec differs from the open one, sends the packet, then drains the finished pictures and keeps
 * the last in m_frame, which stays owned by this object.
 */
#include "CVideoDecoder.h"

#include "CStageTimes.h"
#include "YVODefine.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace Vistrel {

namespace {

AVCodecID CodecIdOf(int codec)
{
    switch (codec) {
    case AVCODEC_TYPE_MJPEG: return AV_CODEC_ID_MJPEG;
    case AVCODEC_TYPE_MPEG4: return AV_CODEC_ID_MPEG4;
    case AVCODEC_TYPE_H264: return AV_CODEC_ID_H264;
    case AVCODEC_TYPE_H265: return AV_CODEC_ID_HEVC;
    default: return AV_CODEC_ID_NONE;
    }
}

} // namespace

CVideoDecoder::CVideoDecoder()
    : m_frame(av_frame_alloc()), m_received(av_frame_alloc())
{
}

CVideoDecoder::~CVideoDecoder()
{
    Close();
    av_frame_free(&m_frame);
    av_frame_free(&m_received);
}

void CVideoDecoder::Close()
{
    // The context and the held frame give up their buffers before the pool is released.
    avcodec_free_context(&m_context);
    av_frame_unref(m_frame);
    m_pool.Release();
    m_codec = -1;
}

bool CVideoDecoder::Open(int codec)
{
    Close();
    const AVCodec* decoder = avcodec_find_decoder(CodecIdOf(codec));
    if (!decoder)
        return false;
    m_context = avcodec_alloc_context3(decoder);
    if (!m_context)
        return false;
    // One thread and no frame threading: every access unit gives its picture at once.
    m_context->thread_count = 1;
    m_context->thread_type = 0;
    m_pool.Attach(*m_context);
    if (avcodec_open2(m_context, decoder, nullptr) < 0) {
        avcodec_free_context(&m_context);
        return false;
    }
    // Set only on success: after a failed open it stays -1 with a null context, so the next Decode
    // tries again.
    m_codec = codec;
    return true;
}

const AVFrame* CVideoDecoder::Decode(int codec, const uint8_t* data, uint32_t length)
{
    if (!m_packet.IsValid() || !m_frame || !m_received || !data || length == 0 || length > (1u << 30))
        return nullptr;
    if ((codec != m_codec || !m_context) && !Open(codec))
        return nullptr;
    const CStageTimes::Scope stage(CStageTimes::Decode);
    const int sent = m_packet.Send(m_context, data, length);
    // EAGAIN means that the decoder wants its output read first, so the loop below still runs.
    if (sent < 0 && sent != AVERROR(EAGAIN))
        return nullptr;
    bool got = false;
    while (avcodec_receive_frame(m_context, m_received) == 0) {
        // av_frame_move_ref expects an empty target and would leak the older picture otherwise.
        av_frame_unref(m_frame);
        av_frame_move_ref(m_frame, m_received);
        got = true;
    }
    return got ? m_frame : nullptr;
}

} // namespace Vistrel
