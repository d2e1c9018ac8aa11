#include "CAacTranscoder.h"

#include "CExtradata.h"
#include "CORVIX_CAP_DATA.h"

#include <QDebug>

#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kAacSampleRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                   22050, 16000, 12000, 11025, 8000,  7350};

AVCodecID DecoderIdOf(uint32_t codec)
{
    switch (codec) {
    case Engine::CAP_AUDIO_G711A: return AV_CODEC_ID_PCM_ALAW;
    case Engine::CAP_AUDIO_G711U: return AV_CODEC_ID_PCM_MULAW;
    case Engine::CAP_AUDIO_G726: return AV_CODEC_ID_ADPCM_G726LE;
    case Engine::CAP_AUDIO_AAC: return AV_CODEC_ID_AAC;
    default: return AV_CODEC_ID_NONE;
    }
}

// An AudioSpecificConfig for raw AAC LC mono at the rate; ADTS frames carry their own
// header, which the decoder reads instead. Empty for a rate AAC has no index for.
QByteArray AacLcMonoConfig(int sampleRate)
{
    for (int index = 0; index < int(std::size(kAacSampleRates)); ++index) {
        if (kAacSampleRates[index] != sampleRate)
            continue;
        const int objectType = 2;
        const int channelConfig = 1;
        QByteArray config(2, 0);
        config[0] = char((objectType << 3) | (index >> 1));
        config[1] = char(((index & 1) << 7) | (channelConfig << 3));
        return config;
    }
    return QByteArray();
}

// G.726 code word bits from the bit rate: 16, 24, 32 or 40 kbit/s at 8000 Hz.
int G726Bits(int bitRate, int sampleRate)
{
    int bits = static_cast<int>(std::lround(double(bitRate) / sampleRate));
    if (bits == 6)
        bits = 5;
    return bits;
}

} // namespace

CAacTranscoder::CAacTranscoder() = default;

CAacTranscoder::~CAacTranscoder()
{
    Close();
}

bool CAacTranscoder::OpenEncoder()
{
    if (m_encoder)
        return true;
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    m_encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_encoder) {
        qDebug("[CAacTranscoder::OpenEncoder] ERROR - FFmpeg has no AAC encoder");
        return false;
    }
    m_encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_encoder->sample_rate = kSampleRate;
    av_channel_layout_default(&m_encoder->ch_layout, 1);
    m_encoder->bit_rate = kSampleRate;
    m_encoder->profile = FF_PROFILE_AAC_LOW;
    m_encoder->time_base = AVRational{1, kSampleRate};
    m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int result = avcodec_open2(m_encoder, codec, nullptr);
    m_fifo = result >= 0 ? av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, 1, 4 * m_encoder->frame_size) : nullptr;
    m_encodeFrame = av_frame_alloc();
    m_output = av_packet_alloc();
    if (result < 0 || !m_fifo || !m_encodeFrame || !m_output) {
        qDebug("[CAacTranscoder::OpenEncoder] ERROR - the AAC encoder does not open (%d)", result);
        Close();
        return false;
    }
    m_encodeFrame->format = AV_SAMPLE_FMT_FLTP;
    m_encodeFrame->sample_rate = kSampleRate;
    m_encodeFrame->nb_samples = m_encoder->frame_size;
    av_channel_layout_default(&m_encodeFrame->ch_layout, 1);
    if (av_frame_get_buffer(m_encodeFrame, 0) < 0) {
        Close();
        return false;
    }
    return true;
}

QByteArray CAacTranscoder::EncoderConfig() const
{
    if (!m_encoder || !m_encoder->extradata)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(m_encoder->extradata), m_encoder->extradata_size);
}

bool CAacTranscoder::IsDecoderOpenFor(uint32_t codec) const
{
    return m_decoder && m_decoderCodec == codec;
}

bool CAacTranscoder::OpenDecoder(uint32_t codec, int sampleRate, int bitRate)
{
    CloseDecoder();
    const AVCodecID id = DecoderIdOf(codec);
    const AVCodec* decoder = id != AV_CODEC_ID_NONE ? avcodec_find_decoder(id) : nullptr;
    if (!decoder)
        return false;
    if (sampleRate <= 0)
        sampleRate = kSampleRate;
    m_decoder = avcodec_alloc_context3(decoder);
    if (!m_decoder)
        return false;
    m_decoder->sample_rate = sampleRate;
    m_decoder->bit_rate = bitRate;
    av_channel_layout_default(&m_decoder->ch_layout, 1);
    bool ready = true;
    if (id == AV_CODEC_ID_ADPCM_G726LE)
        m_decoder->bits_per_coded_sample = G726Bits(bitRate, sampleRate);
    if (id == AV_CODEC_ID_AAC) {
        const QByteArray config = AacLcMonoConfig(sampleRate);
        ready = !config.isEmpty() && CExtradata::Assign(m_decoder->extradata, m_decoder->extradata_size, config);
    }
    if (!ready || avcodec_open2(m_decoder, decoder, nullptr) < 0) {
        qDebug("[CAacTranscoder::OpenDecoder] ERROR - no decoder for audio codec %u at %d Hz, %d bit/s", codec,
               sampleRate, bitRate);
        CloseDecoder();
        return false;
    }
    m_input = m_input ? m_input : av_packet_alloc();
    m_decoded = m_decoded ? m_decoded : av_frame_alloc();
    m_lastDecoded = m_lastDecoded ? m_lastDecoded : av_frame_alloc();
    m_decoderCodec = codec;
    return m_input && m_decoded && m_lastDecoded;
}

void CAacTranscoder::CloseDecoder()
{
    avcodec_free_context(&m_decoder);
    m_decoderCodec = 0;
    if (m_lastDecoded)
        av_frame_unref(m_lastDecoded);
}

bool CAacTranscoder::Decode(const uint8_t* data, int length)
{
    if (!m_decoder || !m_encoder || !data || length <= 0)
        return false;
    m_input->data = const_cast<uint8_t*>(data);
    m_input->size = length;
    const int sent = avcodec_send_packet(m_decoder, m_input);
    m_input->data = nullptr;
    m_input->size = 0;
    bool decoded = false;
    while (sent >= 0 && avcodec_receive_frame(m_decoder, m_decoded) >= 0) {
        decoded = QueueConverted(m_decoded) || decoded;
        av_frame_unref(m_lastDecoded);
        av_frame_move_ref(m_lastDecoded, m_decoded);
    }
    if (sent < 0 && m_lastDecoded->nb_samples > 0)
        return QueueConverted(m_lastDecoded);
    return decoded;
}

bool CAacTranscoder::PrepareResampler(const AVFrame* frame)
{
    const int channels = frame->ch_layout.nb_channels > 0 ? frame->ch_layout.nb_channels : 1;
    if (m_resampler && m_resamplerRate == frame->sample_rate && m_resamplerFormat == frame->format
        && m_resamplerChannels == channels)
        return true;
    swr_free(&m_resampler);
    AVChannelLayout input;
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&input, channels);
    else
        av_channel_layout_copy(&input, &frame->ch_layout);
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    const int result = swr_alloc_set_opts2(&m_resampler, &mono, AV_SAMPLE_FMT_FLTP, kSampleRate, &input,
                                           AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (result < 0 || swr_init(m_resampler) < 0) {
        qDebug("[CAacTranscoder::PrepareResampler] ERROR - cannot convert %d Hz audio of format %d", frame->sample_rate,
               frame->format);
        swr_free(&m_resampler);
        return false;
    }
    m_resamplerRate = frame->sample_rate;
    m_resamplerFormat = frame->format;
    m_resamplerChannels = channels;
    return true;
}

bool CAacTranscoder::QueueConverted(const AVFrame* frame)
{
    if (!frame || frame->sample_rate <= 0 || !PrepareResampler(frame))
        return false;
    return Resample(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
}

bool CAacTranscoder::Resample(const uint8_t** input, int count)
{
    const int room = swr_get_out_samples(m_resampler, count);
    if (room <= 0)
        return room == 0;
    std::vector<float> samples(static_cast<size_t>(room));
    uint8_t* planes[] = {reinterpret_cast<uint8_t*>(samples.data())};
    const int converted = swr_convert(m_resampler, planes, room, input, count);
    if (converted <= 0)
        return converted == 0;
    return av_audio_fifo_write(m_fifo, reinterpret_cast<void**>(planes), converted) == converted;
}

int CAacTranscoder::QueuedSamples() const
{
    return m_fifo ? av_audio_fifo_size(m_fifo) : 0;
}

int CAacTranscoder::Encode(const PacketSink& sink)
{
    if (!m_encoder)
        return 0;
    while (av_audio_fifo_size(m_fifo) >= m_encoder->frame_size) {
        const int result = SendFrame(m_encoder->frame_size, sink);
        if (result < 0)
            return result;
    }
    return 0;
}

int CAacTranscoder::Flush(const PacketSink& sink)
{
    if (!m_encoder)
        return 0;
    if (m_resampler)
        Resample(nullptr, 0);
    int result = Encode(sink);
    const int rest = av_audio_fifo_size(m_fifo);
    if (result >= 0 && rest > 0)
        result = SendFrame(rest, sink);
    if (result < 0)
        return result;
    avcodec_send_frame(m_encoder, nullptr);
    return ReceivePackets(sink);
}

int CAacTranscoder::SendFrame(int samples, const PacketSink& sink)
{
    if (av_frame_make_writable(m_encodeFrame) < 0)
        return AVERROR(ENOMEM);
    m_encodeFrame->nb_samples = samples;
    if (av_audio_fifo_read(m_fifo, reinterpret_cast<void**>(m_encodeFrame->data), samples) != samples)
        return AVERROR(EIO);
    m_encodeFrame->pts = m_nextPts;
    m_nextPts += samples;
    const int sent = avcodec_send_frame(m_encoder, m_encodeFrame);
    if (sent < 0) {
        qDebug("[CAacTranscoder::SendFrame] ERROR - the AAC encoder refused a frame (%d)", sent);
        return 0;
    }
    return ReceivePackets(sink);
}

int CAacTranscoder::ReceivePackets(const PacketSink& sink)
{
    int received = 0;
    while ((received = avcodec_receive_packet(m_encoder, m_output)) >= 0) {
        const int result = sink(m_output);
        av_packet_unref(m_output);
        if (result < 0)
            return result;
    }
    return received == AVERROR(EAGAIN) || received == AVERROR_EOF ? 0 : received;
}

void CAacTranscoder::Close()
{
    CloseDecoder();
    avcodec_free_context(&m_encoder);
    swr_free(&m_resampler);
    m_resamplerRate = 0;
    m_resamplerFormat = -1;
    m_resamplerChannels = 0;
    if (m_fifo) {
        av_audio_fifo_free(m_fifo);
        m_fifo = nullptr;
    }
    av_packet_free(&m_input);
    av_packet_free(&m_output);
    av_frame_free(&m_decoded);
    av_frame_free(&m_lastDecoded);
    av_frame_free(&m_encodeFrame);
    m_nextPts = 0;
}
