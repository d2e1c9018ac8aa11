/*
 * Builds a one-second alert tone in memory as a complete WAV file. wav() takes each value from
 * sample(), writes it once per channel, and puts the result of header() in front when the data
 * size is known.
 */
#include "AlertSound.h"

#include <QDataStream>
#include <QtMath>

QByteArray AlertSound::wav()
{
    const int count = kRate;                    // one second
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < count; ++i) {
        // The tone peaks at 0.85 plus 0.15 at most and is halved, so values stay within 16384 and
        // fit qint16.
        const qint16 value = qint16(qRound(sample(i, count) * 32767.0));
        for (int c = 0; c < kChannels; ++c)
            s << value;
    }
    return header(quint32(data.size())) + data;
}

QByteArray AlertSound::header(quint32 dataBytes)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // 36 is 4 bytes for WAVE, 24 for the fmt chunk and 8 for the head of the data chunk.
    s << quint32(36 + dataBytes);
    s.writeRawData("WAVE", 4);
    s.writeRawData("fmt ", 4);
    s << quint32(16) << quint16(1) << quint16(kChannels) << quint32(kRate)
      << quint32(kRate * kChannels * kBits / 8) << quint16(kChannels * kBits / 8) << quint16(kBits);
    s.writeRawData("data", 4);
    s << dataBytes;
    return out;
}

double AlertSound::sample(int index, int count)
{
    // four notes of 250 ms alternating 880 Hz and 1320 Hz, each with 12 ms edges,
    // the whole under a 30 ms fade in and a 120 ms fade out
    const int note = count / 4;
    const int inNote = index % note;
    const double frequency = (index / note) % 2 == 0 ? 880.0 : 1320.0;
    const int edge = kRate * 12 / 1000;
    // The envelope is 0 at both ends of a note, so the frequency changes in silence.
    double envelope = qMin(1.0, qMin(inNote, note - 1 - inNote) / double(edge));
    envelope *= qMin(1.0, index / (kRate * 0.030));
    envelope *= qMin(1.0, (count - 1 - index) / (kRate * 0.120));
    const double t = double(index) / kRate;
    const double tone = 0.85 * qSin(2 * M_PI * frequency * t) + 0.15 * qSin(2 * M_PI * 2 * frequency * t);
    return 0.5 * envelope * tone;
}
