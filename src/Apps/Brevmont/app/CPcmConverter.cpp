/*
 * Converts a whole sound in one pass through libswresample. Convert checks both formats, widens
 * 24-bit input, sizes the output for the worst case and refuses oversized results before
 * allocating. It then converts, flushes the frames the resampler still holds and trims the buffer
 * to what was written.
 */
#include "CPcmConverter.h"

#include <QtEndian>

#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

bool IsLittleEndianPcm(const QAudioFormat& format)
{
    return format.codec() == QLatin1String("audio/pcm") && format.byteOrder() == QAudioFormat::LittleEndian
           && format.channelCount() > 0 && format.sampleRate() > 0;
}

// The sample format libswresample reads; 24-bit samples are widened to 32 bits first.
AVSampleFormat SampleFormatOf(const QAudioFormat& format)
{
    // Only packed formats are returned, so one data pointer per side is enough for swr_convert.
    switch (format.sampleType()) {
    case QAudioFormat::UnSignedInt:
        return format.sampleSize() == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_NONE;
    case QAudioFormat::SignedInt:
        return format.sampleSize() == 16 ? AV_SAMPLE_FMT_S16
               : (format.sampleSize() == 24 || format.sampleSize() == 32) ? AV_SAMPLE_FMT_S32
                                                                           : AV_SAMPLE_FMT_NONE;
    case QAudioFormat::Float:
        return format.sampleSize() == 32 ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_NONE;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

// Puts the three bytes into the upper part of a 32-bit sample and leaves the lowest byte zero,
// which keeps sign and relative loudness: bytes 01 02 03 become 0x03020100, and the lowest value
// 0x800000 becomes 0x80000000. One or two bytes left over at the end are dropped.
QByteArray Widen24(const QByteArray& input)
{
    const int samples = input.size() / 3;
    QByteArray wide(samples * 4, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const quint8*>(input.constData());
    for (int i = 0; i < samples; ++i) {
        const quint32 value = quint32(in[3 * i]) << 8 | quint32(in[3 * i + 1]) << 16 | quint32(in[3 * i + 2]) << 24;
        qToLittleEndian<quint32>(value, wide.data() + 4 * i);
    }
    return wide;
}

struct SwrFree {
    void operator()(SwrContext* context) const { swr_free(&context); }
};

} // namespace

// For 44100 frames from 44100 to 48000 Hz at 8 bytes a frame, this gives (48000 + 256) * 8 =
// 386048 bytes. The source rate must not be zero; Convert checks that first.
qint64 CPcmConverter::OutputBytes(qint64 inFrames, int fromRate, int toRate, int outFrameBytes)
{
    // Room for the frames the resampler holds back and gives out when flushed.
    return (inFrames * toRate / fromRate + 256) * outFrameBytes;
}

// The output is meaningful only when true is returned; a failed conversion can leave an unfilled
// buffer in it.
bool CPcmConverter::Convert(const QByteArray& input, const QAudioFormat& from, const QAudioFormat& to,
                            QByteArray& output)
{
    const AVSampleFormat inFormat = SampleFormatOf(from);
    const AVSampleFormat outFormat = SampleFormatOf(to);
    // 24-bit output is refused because SampleFormatOf maps it to 32-bit samples, and there is no
    // step that narrows them again.
    if (!IsLittleEndianPcm(from) || !IsLittleEndianPcm(to) || inFormat == AV_SAMPLE_FMT_NONE
        || outFormat == AV_SAMPLE_FMT_NONE || to.sampleSize() == 24) {
        qWarning("[CPcmConverter::Convert] ERROR - no conversion from %d-bit to %d-bit samples", from.sampleSize(),
                 to.sampleSize());
        return false;
    }
    const QByteArray samples = from.sampleSize() == 24 ? Widen24(input) : input;
    const int inFrames = samples.size() / (av_get_bytes_per_sample(inFormat) * from.channelCount());
    const int outFrameBytes = av_get_bytes_per_sample(outFormat) * to.channelCount();
    const qint64 outBytes = OutputBytes(inFrames, from.sampleRate(), to.sampleRate(), outFrameBytes);
    // This limit also keeps the casts of the byte and frame counts to int below within range.
    if (outBytes > kMaxOutputBytes) {
        qWarning("[CPcmConverter::Convert] ERROR - the converted sound would exceed %lld bytes", kMaxOutputBytes);
        return false;
    }
    AVChannelLayout inLayout;
    AVChannelLayout outLayout;
    av_channel_layout_default(&inLayout, from.channelCount());
    av_channel_layout_default(&outLayout, to.channelCount());
    SwrContext* raw = nullptr;
    const int made = swr_alloc_set_opts2(&raw, &outLayout, outFormat, to.sampleRate(), &inLayout, inFormat,
                                         from.sampleRate(), 0, nullptr);
    // Ownership is taken before the result is tested, so each return below frees the context.
    std::unique_ptr<SwrContext, SwrFree> context(raw);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (made < 0 || swr_init(context.get()) < 0) {
        qWarning("[CPcmConverter::Convert] ERROR - the resampler refused the formats");
        return false;
    }
    const qint64 outFrames = outBytes / outFrameBytes;
    output = QByteArray(int(outBytes), Qt::Uninitialized);
    auto* out = reinterpret_cast<uint8_t*>(output.data());
    const auto* in = reinterpret_cast<const uint8_t*>(samples.constData());
    const int converted = swr_convert(context.get(), &out, int(outFrames), &in, inFrames);
    if (converted < 0) {
        qWarning("[CPcmConverter::Convert] ERROR - the conversion failed");
        return false;
    }
    // The flushed frames go right behind the converted ones, into the room that is left. A failed
    // flush counts as zero frames and keeps the rest of the sound.
    uint8_t* tail = out + qint64(converted) * outFrameBytes;
    const int flushed = swr_convert(context.get(), &tail, int(outFrames) - converted, nullptr, 0);
    output.resize(int(qint64(converted + qMax(flushed, 0)) * outFrameBytes));
    return true;
}
