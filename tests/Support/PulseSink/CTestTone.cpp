/*
 * Builds WAVE files in memory and measures the tone in recorded samples. File and Header assemble
 * chunks that Riff joins, with Samples supplying the sine. In the other direction, Channel picks
 * one channel out of interleaved samples and Analyse finds where the sound lies, then measures its
 * pitch and level. All of it is static and without shared state.
 */
#include "CTestTone.h"

#include <QDataStream>
#include <QtEndian>
#include <QtMath>

namespace {

// A chunk is its four-character id, a little-endian size and the body, padded to an even length.
// The padding is not counted in the size: a 3-byte body declares 3 and takes 12 bytes in all.
QByteArray ChunkBytes(const CTestTone::Chunk& chunk)
{
    QByteArray bytes = chunk.id;
    char size[4];
    qToLittleEndian<quint32>(quint32(chunk.body.size()), size);
    bytes.append(size, 4);
    bytes += chunk.body;
    if (chunk.body.size() % 2)
        bytes += '\0';
    return bytes;
}

// Format tag 1 stands for integer PCM.
CTestTone::Chunk PcmFormat(int bits, int channels, int rate)
{
    return {"fmt ", CTestTone::FormatBody(1, quint16(channels), quint32(rate), quint16(bits))};
}

} // namespace

QByteArray CTestTone::FormatBody(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    QByteArray body;
    QDataStream s(&body, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4, and so 192,000 bytes per second at
    // 48,000 Hz.
    const quint16 align = quint16(channels * bits / 8);
    // The stream writes each value in the width of its type, 16 bytes in total, so the integer
    // types are part of the file layout.
    s << format << channels << rate << quint32(rate * align) << align << bits;
    return body;
}

QByteArray CTestTone::Riff(const QList<Chunk>& chunks)
{
    QByteArray body = "WAVE";
    for (const Chunk& chunk : chunks)
        body += ChunkBytes(chunk);
    char size[4];
    // The RIFF size counts "WAVE" and the chunks, but not the eight bytes of "RIFF" and the size
    // itself.
    qToLittleEndian<quint32>(quint32(body.size()), size);
    return QByteArray("RIFF") + QByteArray(size, 4) + body;
}

QByteArray CTestTone::Samples(int bits, int channels, int rate, double seconds, double amplitude)
{
    const int frames = int(rate * seconds);
    QByteArray samples;
    samples.reserve(frames * channels * bits / 8);
    for (int i = 0; i < frames; ++i) {
        const double value = amplitude * qSin(2 * M_PI * kFrequency * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // 8-bit samples are centred on 128, so full amplitude spans 1 to 255.
                samples += char(quint8(qRound(128 + value * 127)));
                continue;
            }
            // Full scale is the largest positive value: 32,767 for 16 bits, so an amplitude of 0.5
            // peaks at 16,384. The 64-bit shift keeps 32-bit samples from overflowing.
            const qint32 full = qint32(qRound64(value * double((qint64(1) << (bits - 1)) - 1)));
            char bytes[4];
            qToLittleEndian<qint32>(full, bytes);
            // In little-endian order the low bytes come first, so the leading bits / 8 bytes are
            // the sample in its narrower width.
            samples.append(bytes, bits / 8);
        }
    }
    return samples;
}

QByteArray CTestTone::File(int bits, int channels, int rate, double seconds, double amplitude,
                           const QList<Chunk>& between)
{
    QList<Chunk> chunks{PcmFormat(bits, channels, rate)};
    chunks += between;
    chunks.append({"data", Samples(bits, channels, rate, seconds, amplitude)});
    return Riff(chunks);
}

QByteArray CTestTone::Header(int bits, int channels, int rate, quint32 dataBytes)
{
    QByteArray header = Riff({PcmFormat(bits, channels, rate), {"data", {}}});
    // The empty data chunk comes last, so its size is the final four bytes, at offset 40 of 44.
    // They are overwritten with the declared count, and no samples follow.
    qToLittleEndian<quint32>(dataBytes, header.data() + header.size() - 4);
    return header;
}

QVector<double> CTestTone::Channel(const QByteArray& pcm, int channels, int channel)
{
    QVector<double> values;
    // An incomplete frame at the end is dropped. With two channels, channel 1 of frame 3 is read
    // at byte 2 * (3 * 2 + 1) = 14.
    const int frames = pcm.size() / (2 * channels);
    values.reserve(frames);
    for (int i = 0; i < frames; ++i)
        values.append(qFromLittleEndian<qint16>(pcm.constData() + 2 * (i * channels + channel)) / 32768.0);
    return values;
}

CTestTone::Heard CTestTone::Analyse(const QVector<double>& samples, int rate, double threshold)
{
    Heard heard;
    for (int i = 0; i < samples.size(); ++i) {
        heard.peak = qMax(heard.peak, qAbs(samples.at(i)));
        if (qAbs(samples.at(i)) > threshold) {
            if (heard.first < 0)
                heard.first = i;
            heard.last = i;
        }
    }
    if (heard.first < 0)
        return heard;
    // A quarter is cut from either end to keep the start and stop of the sound out of the
    // measurement. Sound from sample 1,000 to 5,000 is measured from 2,000 to 4,000.
    const int length = heard.last - heard.first;
    const int begin = heard.first + length / 4;
    const int end = heard.last - length / 4;
    int crossings = 0;
    double energy = 0;
    for (int i = begin + 1; i < end; ++i) {
        if ((samples.at(i - 1) < 0) != (samples.at(i) < 0))
            ++crossings;
        energy += samples.at(i) * samples.at(i);
    }
    // A sine crosses zero twice per period. Over 2,000 samples at 48,000 Hz, 83 crossings give
    // 41.5 periods in 1/24 s, or 996 Hz for a 1 kHz tone, so callers have to allow for the
    // rounding to whole crossings.
    heard.frequency = crossings / 2.0 / (double(end - begin) / rate);
    heard.rms = qSqrt(energy / qMax(1, end - begin - 1));
    return heard;
}
