/*
 * Decodes audio buffers to interleaved 16-bit PCM through FFmpeg. Decode derives a Setup from each
 * buffer and reopens the decoder only when it differs from the current one, so decoder state
 * carries over between buffers of one stream. It then passes the payload, whole or split into AAC
 * access units, to DecodeUnit, which drains the decoder and lets Append convert each frame. The
 * resampler is created by the first frame after an open and dropped by Close.
 */
#include "CAudioDecoder.h"

#include "YVODefine.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstring>

namespace Vistrel {

namespace {

constexpr int kDefaultRate = 8000;

AVCodecID CodecIdOf(int codec, int param)
{
    switch (codec) {
    case AVCODEC_TYPE_PCM: return param == 8 ? AV_CODEC_ID_PCM_U8 : AV_CODEC_ID_PCM_S16BE;
    case AVCODEC_TYPE_G711U: return AV_CODEC_ID_PCM_MULAW;
    case AVCODEC_TYPE_G711A: return AV_CODEC_ID_PCM_ALAW;
    case AVCODEC_TYPE_G726: return AV_CODEC_ID_ADPCM_G726LE;
    case AVCODEC_TYPE_AAC: return AV_CODEC_ID_AAC;
    default: return AV_CODEC_ID_NONE;
    }
}

// G.726 bits per sample from its bit rate (16000..40000 bit/s, or in kbit/s).
int G726Bits(int param)
{
    const int rate = param >= 1000 ? param / 1000 : param;
    // A rate of 32000 or 32 gives 4 bits, and 24000 gives 3; values outside 16 to 40 kbit/s fall
    // back to 4.
    return rate >= 16 && rate <= 40 ? rate / 8 : 4;
}

} // namespace

bool CAudioDecoder::Setup::operator==(const Setup& other) const
{
    // Every field takes part, so a changed AAC configuration alone is enough to reopen the
    // decoder.
    return codec == other.codec && param == other.param && sampleRate == other.sampleRate && config == other.config;
}

CAudioDecoder::CAudioDecoder()
    : m_frame(av_frame_alloc())
{
}

CAudioDecoder::~CAudioDecoder()
{
    Close();
    av_frame_free(&m_frame);
}

void CAudioDecoder::Close()
{
    avcodec_free_context(&m_context);
    swr_free(&m_resampler);
    // Codec -1 marks that nothing is open. After a failed Open the next buffer therefore differs
    // from m_setup and the open is tried again.
    m_setup = Setup{-1, 0, 0, {}};
}

bool CAudioDecoder::Open(const Setup& setup)
{
    Close();
    const AVCodec* decoder = avcodec_find_decoder(CodecIdOf(setup.codec, setup.param));
    if (!decoder)
        return false;
    m_context = avcodec_alloc_context3(decoder);
    if (!m_context)
        return false;
    m_context->sample_rate = setup.sampleRate;
    av_channel_layout_default(&m_context->ch_layout, 1);
    if (setup.codec == AVCODEC_TYPE_G726)
        m_context->bits_per_coded_sample = G726Bits(setup.param);
    if (!setup.config.empty()) {
        // FFmpeg requires zeroed padding behind extradata, since its bit readers may read past the
        // end. The block must come from av_mallocz because avcodec_free_context releases it.
        m_context->extradata = static_cast<uint8_t*>(av_mallocz(setup.config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!m_context->extradata)
            return false;
        std::memcpy(m_context->extradata, setup.config.data(), setup.config.size());
        m_context->extradata_size = int(setup.config.size());
    }
    if (avcodec_open2(m_context, decoder, nullptr) < 0) {
        avcodec_free_context(&m_context);
        return false;
    }
    m_setup = setup;
    return true;
}

bool CAudioDecoder::Append(const AVFrame& frame, std::vector<int16_t>& pcm)
{
    if (frame.nb_samples <= 0 || frame.ch_layout.nb_channels <= 0)
        return false;
    if (!m_resampler) {
        AVChannelLayout layout{};
        if (av_channel_layout_copy(&layout, &frame.ch_layout) < 0)
            return false;
        // Layout and rate are the same on both sides, so only the sample format changes, for
        // example planar float from AAC to interleaved 16-bit. That is why nb_samples is enough
        // room for the output.
        const int made = swr_alloc_set_opts2(&m_resampler, &layout, AV_SAMPLE_FMT_S16, frame.sample_rate, &layout,
                                             AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&layout);
        if (made < 0
            || swr_init(m_resampler) < 0) {
            swr_free(&m_resampler);
            return false;
        }
    }
    const int channels = frame.ch_layout.nb_channels;
    if (!m_converted.AllocateAudio(frame.nb_samples, channels, frame.sample_rate))
        return false;
    uint8_t* out = m_converted.Plane(0);
    const int converted = swr_convert(m_resampler, &out, frame.nb_samples,
                                      const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted <= 0)
        return false;
    const auto* samples = reinterpret_cast<const int16_t*>(out);
    // swr_convert counts samples per channel: 1024 converted stereo samples append 2048 values.
    pcm.insert(pcm.end(), samples, samples + size_t(converted) * size_t(channels));
    return true;
}

bool CAudioDecoder::DecodeUnit(const uint8_t* data, size_t length, std::vector<int16_t>& pcm)
{
    const int sent = m_packet.Send(m_context, data, length);
    if (sent < 0)
        return false;
    bool got = false;
    while (avcodec_receive_frame(m_context, m_frame) == 0) {
        // Append stands left of || so that it runs for each frame, even after an earlier one
        // succeeded.
        got = Append(*m_frame, pcm) || got;
        av_frame_unref(m_frame);
    }
    return got;
}

bool CAudioDecoder::Decode(const _MEDIA_BUFFER_T& buffer, std::vector<int16_t>& pcm, int& channels, int& sampleRate)
{
    if (!m_packet.IsValid() || !m_frame || !buffer.pData || buffer.nLength == 0 || buffer.nLength > (1u << 24))
        return false;
    // For audio the sample rate is taken from nHeight, or from nWidth when nHeight is 0; results
    // outside 1 to 192000 become 8000.
    Setup setup{int(buffer.nCodec), buffer.nFrameType, int(buffer.nHeight ? buffer.nHeight : buffer.nWidth), {}};
    if (setup.sampleRate <= 0 || setup.sampleRate > 192000)
        setup.sampleRate = kDefaultRate;
    if (buffer.nCodec == AVCODEC_TYPE_AAC && buffer.pConfig && buffer.nConfigLength > 0 && buffer.nConfigLength <= 64)
        setup.config.assign(buffer.pConfig, buffer.pConfig + buffer.nConfigLength);
    if (!(setup == m_setup) && !Open(setup))
        return false;

    const uint8_t* data = buffer.pData;
    const size_t length = buffer.nLength;
    bool got = false;
    // An RTP AAC payload: 16-bit AU-headers length in bits, 2-byte headers of a
    // 13-bit size and 3-bit index, then the units. Taken only when the sizes add up.
    if (buffer.nCodec == AVCODEC_TYPE_AAC && length > 4 && !(data[0] == 0xFF && (data[1] & 0xF0) == 0xF0)) {
        const size_t headerBits = (size_t(data[0]) << 8) | data[1];
        const size_t headers = headerBits / 16;
        const size_t start = 2 + headers * 2;
        if (headerBits % 16 == 0 && headers > 0 && start <= length) {
            size_t total = 0;
            for (size_t i = 0; i < headers; ++i)
                total += ((size_t(data[2 + i * 2]) << 8) | data[3 + i * 2]) >> 3;
            // The sizes must fill the buffer exactly. Bytes 00 10 0C 80 mean 16 header bits, so
            // one header and start 4; 0x0C80 >> 3 is 400, so the length must be 404. Otherwise the
            // payload is decoded as one unit below.
            if (start + total == length) {
                size_t offset = start;
                for (size_t i = 0; i < headers; ++i) {
                    const size_t size = ((size_t(data[2 + i * 2]) << 8) | data[3 + i * 2]) >> 3;
                    got = DecodeUnit(data + offset, size, pcm) || got;
                    offset += size;
                }
                channels = m_context->ch_layout.nb_channels;
                sampleRate = m_context->sample_rate;
                return got;
            }
        }
    }
    got = DecodeUnit(data, length, pcm);
    // Read after decoding, because the decoder may replace the mono layout and the rate set in
    // Open with those found in the stream.
    channels = m_context->ch_layout.nb_channels;
    sampleRate = m_context->sample_rate;
    return got;
}

} // namespace Vistrel
