#pragma once

#include <QByteArray>

// The skin's alert: PCM, two channels, 44,100 Hz, 16 bits, a canonical 44-byte header
// and two alternating tones over about one second, faded in and out, peak near -6 dBFS.
class AlertSound
{
public:
    static QByteArray wav();

    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBits = 16;

private:
    static QByteArray header(quint32 dataBytes);
    static double sample(int index, int count);
};
