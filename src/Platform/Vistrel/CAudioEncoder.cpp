/*
 * Encodes 16-bit mono PCM to G.711 mu-law through FFmpeg. Open must succeed before Encode does
 * anything, and an open context is what Type, BitRate and SampleRate report on. The frame and
 * packet are allocated once and reused across calls and reopenings.
 */
#include "CAudioEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>

namespace Vistrel {

namespace {

constexpr unsigned int kMaxBlock = 1u << 20;

} // namespace

CAudioEncoder::CAudioEncoder()
    : m_frame(av_frame_alloc()), m_packet(av_packet_alloc())
{
}

CAudioEncoder::~CAudioEncoder()
{
    Close();
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

bool CAudioEncoder::Open(_AV_CODEC_TYPE codec, int sampleRate, int sampleBits)
{
    Close();
    if (codec != AVCODEC_TYPE_G711U || sampleBits != 16 || sampleRate <= 0 || sampleRate > 192000 || !m_frame
        || !m_packet)
        return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_MULAW);
    if (!encoder)
        return false;
    m_context = avcodec_alloc_context3(encoder);
    if (!m_context)
        return false;
    m_context->sample_fmt = AV_SAMPLE_FMT_S16;
    m_context->sample_rate = sampleRate;
    av_channel_layout_default(&m_context->ch_layout, 1);
    if (avcodec_open2(m_context, encoder, nullptr) < 0) {
        avcodec_free_context(&m_context);
        return false;
    }
    return true;
}

void CAudioEncoder::Close()
{
    // Also sets m_context to null, which makes IsOpen false and a repeated Close harmless.
    avcodec_free_context(&m_context);
}

_AV_CODEC_TYPE CAudioEncoder::Type() const
{
    return m_context ? AVCODEC_TYPE_G711U : AVCODEC_TYPE_NONE;
}

int CAudioEncoder::BitRate() const
{
    // Mu-law takes 8 bits per sample, so 8000 Hz gives 64000 bit/s.
    return m_context ? m_context->sample_rate * 8 : 0;
}

int CAudioEncoder::SampleRate() const
{
    return m_context ? m_context->sample_rate : 0;
}

bool CAudioEncoder::Encode(const char* pcm, unsigned int length, char*& out, unsigned int& outLength)
{
    // An odd last byte is dropped: 321 bytes make 160 samples and 160 bytes of output.
    const int samples = int(length / 2);
    if (!m_context || !pcm || samples == 0 || length > kMaxBlock)
        return false;
    // Unreferencing resets all fields, so it has to precede setting them. av_frame_get_buffer then
    // allocates new memory, sized from format, layout and nb_samples.
    av_frame_unref(m_frame);
    m_frame->format = AV_SAMPLE_FMT_S16;
    m_frame->sample_rate = m_context->sample_rate;
    m_frame->nb_samples = samples;
    if (av_channel_layout_copy(&m_frame->ch_layout, &m_context->ch_layout) < 0 || av_frame_get_buffer(m_frame, 0) < 0)
        return false;
    std::memcpy(m_frame->data[0], pcm, size_t(samples) * 2);
    if (avcodec_send_frame(m_context, m_frame) < 0)
        return false;
    m_output.clear();
    while (avcodec_receive_packet(m_context, m_packet) == 0) {
        m_output.insert(m_output.end(), m_packet->data, m_packet->data + m_packet->size);
        av_packet_unref(m_packet);
    }
    if (m_output.empty())
        return false;
    // Points into m_output, which the next successful send overwrites. On failure out and
    // outLength are left untouched.
    out = m_output.data();
    outLength = unsigned(m_output.size());
    return true;
}

} // namespace Vistrel
