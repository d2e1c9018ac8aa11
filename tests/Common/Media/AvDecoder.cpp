/*
 * Feeds data to a libavcodec decoder and keeps totals in public fields for tests to compare. The
 * constructor sets opened once the codec is ready; Decode sends one packet and Flush ends the
 * stream, and both then call Receive, which empties the decoder. Call Flush once after the last
 * Decode and before reading the totals.
 */
#include "AvDecoder.h"

#include <cstring>

AvDecoder::AvDecoder(AVCodecID codec, const QByteArray& extradata, int rate, int channelCount, int bitsPerCodedSample)
{
    const AVCodec* decoder = avcodec_find_decoder(codec);
    m_context = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_context || !m_frame || !m_packet)
        return;
    m_context->err_recognition = AV_EF_EXPLODE | AV_EF_BITSTREAM | AV_EF_BUFFER;
    m_context->sample_rate = rate;
    m_context->bits_per_coded_sample = bitsPerCodedSample;
    if (channelCount > 0)
        av_channel_layout_default(&m_context->ch_layout, channelCount);
    if (!extradata.isEmpty()) {
        // libavcodec wants zeroed padding behind the extradata, and the context frees this buffer,
        // so it must come from the av_malloc family.
        m_context->extradata = static_cast<uint8_t*>(av_mallocz(size_t(extradata.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(m_context->extradata, extradata.constData(), size_t(extradata.size()));
        m_context->extradata_size = extradata.size();
    }
    opened = avcodec_open2(m_context, decoder, nullptr) == 0;
}

AvDecoder::~AvDecoder()
{
    avcodec_free_context(&m_context);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
}

void AvDecoder::Decode(const QByteArray& data)
{
    // Without an open decoder each call counts as an error, so a failed open can't pass as
    // error-free decoding.
    if (!opened || av_new_packet(m_packet, data.size()) < 0) {
        ++errors;
        return;
    }
    std::memcpy(m_packet->data, data.constData(), size_t(data.size()));
    if (avcodec_send_packet(m_context, m_packet) < 0)
        ++errors;
    av_packet_unref(m_packet);
    Receive();
}

void AvDecoder::Flush()
{
    if (!opened)
        return;
    // A null packet starts draining: the decoder gives out the frames it held back and then
    // reports the end of the stream.
    avcodec_send_packet(m_context, nullptr);
    Receive();
}

void AvDecoder::KeepLuma()
{
    QByteArray luma;
    luma.reserve(m_frame->width * m_frame->height);
    // Rows lie linesize bytes apart, which can be more than the width, so they are copied one at a
    // time.
    for (int row = 0; row < m_frame->height; ++row)
        luma.append(reinterpret_cast<const char*>(m_frame->data[0] + row * m_frame->linesize[0]), m_frame->width);
    lumas.append(luma);
    keyPictures.append(m_frame->key_frame != 0);
}

void AvDecoder::Receive()
{
    for (;;) {
        const int result = avcodec_receive_frame(m_context, m_frame);
        // Both are normal ends: the decoder wants more input, or it is drained.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        if (result < 0) {
            ++errors;
            return;
        }
        if (m_frame->decode_error_flags || (m_frame->flags & AV_FRAME_FLAG_CORRUPT))
            ++errors;
        if (m_context->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++pictures;
            width = m_frame->width;
            height = m_frame->height;
            if (keepLuma)
                KeepLuma();
        } else {
            sampleRate = m_frame->sample_rate;
            channels = m_frame->ch_layout.nb_channels;
            samples += m_frame->nb_samples;
        }
        av_frame_unref(m_frame);
    }
}
