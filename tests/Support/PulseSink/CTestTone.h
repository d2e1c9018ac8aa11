#pragma once

#include <QByteArray>
#include <QList>
#include <QVector>

// WAVE files of a 1 kHz test tone, and what a recording of signed 16-bit samples holds.
class CTestTone
{
public:
    static constexpr double kFrequency = 1000.0;

    struct Chunk {
        QByteArray id;
        QByteArray body;
    };

    // What is heard on one channel of a recording.
    struct Heard {
        int first = -1;       // first sample above the threshold, -1 when none
        int last = -1;        // last such sample
        double peak = 0;      // largest magnitude anywhere, of full scale
        double frequency = 0; // of the middle half of the sound
        double rms = 0;       // of the middle half, of full scale
    };

    // The body of a "fmt " chunk.
    static QByteArray FormatBody(quint16 format, quint16 channels, quint32 rate, quint16 bits);
    // A RIFF WAVE file of the chunks in order.
    static QByteArray Riff(const QList<Chunk>& chunks);
    // The tone's samples at the amplitude (of full scale) in every channel; 8-bit samples
    // unsigned, wider ones signed, little-endian.
    static QByteArray Samples(int bits, int channels, int rate, double seconds, double amplitude);
    // A PCM file of the tone, with the given chunks between the format and the samples.
    static QByteArray File(int bits, int channels, int rate, double seconds, double amplitude,
                           const QList<Chunk>& between = {});
    // A PCM file's chunks up to its samples, which it declares to be that many bytes.
    static QByteArray Header(int bits, int channels, int rate, quint32 dataBytes);
    // One channel of signed 16-bit interleaved samples, as fractions of full scale.
    static QVector<double> Channel(const QByteArray& pcm, int channels, int channel);
    static Heard Analyse(const QVector<double>& samples, int rate, double threshold);
};
