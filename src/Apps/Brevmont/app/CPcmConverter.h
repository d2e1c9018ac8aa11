#pragma once

#include <QAudioFormat>
#include <QByteArray>

// Converts little-endian PCM samples between rates, channel counts and sample formats with
// libswresample: unsigned 8-bit, signed 16-, 24- and 32-bit integers, 32-bit float.
class CPcmConverter
{
public:
    // Converted sounds beyond this size are refused.
    static constexpr qint64 kMaxOutputBytes = 64 * 1024 * 1024;

    // The bytes a conversion of that many frames takes at most, with the frame size given in bytes.
    static qint64 OutputBytes(qint64 inFrames, int fromRate, int toRate, int outFrameBytes);

    // False, with a log line, when either format is not one of the above or the conversion fails.
    static bool Convert(const QByteArray& input, const QAudioFormat& from, const QAudioFormat& to, QByteArray& output);
};
