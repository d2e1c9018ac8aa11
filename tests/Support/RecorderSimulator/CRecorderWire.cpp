/*
 * Builds and reads packets as byte arrays with fixed offsets and little-endian 32-bit fields.
 * Packet zero-fills a buffer and writes the magic and type; the control, video, playback and audio
 * builders add their fields on top. Relay packets have a six-byte header of their own, without the
 * magic, and a scrambled payload.
 */
#include "CRecorderWire.h"

#include <cmath>
#include <cstring>

namespace {

const char kMagic[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// Takes the exponent from the highest set bit of the biased magnitude, the mantissa from the four
// bits below it, and inverts the byte. For 8000 the biased value is 8132, so the exponent is 5,
// the mantissa 15 and the result 0xA0; 0 gives 0xFF.
uint8_t MuLaw(int16_t sample)
{
    const int bias = 0x84;
    int sign = (sample >> 8) & 0x80;
    int value = sign ? -int(sample) : int(sample);
    // The clip keeps the sum within 32767, below bit 15, and the bias sets bit 7 or a higher one,
    // so the loop finds a bit.
    value = std::min(value, 32635) + bias;
    int exponent = 7;
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    const int mantissa = (value >> (exponent + 3)) & 0x0F;
    return uint8_t(~(sign | (exponent << 4) | mantissa));
}

} // namespace

uint32_t CRecorderWire::Get32(const QByteArray& bytes, int offset)
{
    // A field that does not lie wholly inside the bytes reads as 0, the same as a stored zero.
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData()) + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void CRecorderWire::Put32(QByteArray& bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
}

void CRecorderWire::Put8(QByteArray& bytes, int offset, uint8_t value)
{
    bytes[offset] = char(value);
}

int CRecorderWire::FindMagic(const QByteArray& bytes, int from)
{
    return bytes.indexOf(QByteArray::fromRawData(kMagic, sizeof(kMagic)), from);
}

int CRecorderWire::ControlSize(uint32_t code)
{
    switch (code) {
    case 101: return 176;
    case 73: return 360;
    default: return kHeader;
    }
}

QByteArray CRecorderWire::Packet(uint32_t type, int size)
{
    QByteArray packet(size, '\0');
    std::memcpy(packet.data(), kMagic, sizeof(kMagic));
    Put32(packet, 8, type);
    return packet;
}

QByteArray CRecorderWire::ControlPacket(uint32_t code, int size)
{
    QByteArray packet = Packet(Control, size);
    Put32(packet, 12, code);
    return packet;
}

QByteArray CRecorderWire::VideoHeader(uint32_t length, uint32_t kind, uint32_t channel, uint32_t width,
                                      uint32_t height, uint8_t codecTag, const QDateTime& utc)
{
    QByteArray header = Packet(Video);
    const QDateTime time = utc.toUTC();
    Put32(header, 12, length);
    Put32(header, 16, kind);
    Put32(header, 32, channel);
    Put32(header, 36, width);
    Put32(header, 40, height);
    Put8(header, 56, uint8_t(time.date().year() - 2000));
    Put8(header, 57, uint8_t(time.date().month()));
    Put8(header, 58, uint8_t(time.date().day()));
    Put8(header, 59, uint8_t(time.time().hour()));
    // Milliseconds become microseconds: 250 is stored as 250000.
    Put32(header, 64, uint32_t(time.time().msec()) * 1000);
    Put8(header, 72, uint8_t(time.time().minute()));
    Put8(header, 73, uint8_t(time.time().second()));
    Put8(header, 75, codecTag);
    return header;
}

QByteArray CRecorderWire::PlaybackHeader(uint32_t type, uint32_t length, uint32_t kind, uint32_t channel,
                                         uint32_t width, uint32_t height, uint8_t codecTag, const QDateTime& wall,
                                         const QDateTime& instant)
{
    QByteArray header = VideoHeader(length, kind, channel, width, height, codecTag, wall);
    Put32(header, 8, type);
    Put32(header, 60, uint32_t(instant.toSecsSinceEpoch()));
    return header;
}

QByteArray CRecorderWire::AudioHeader(uint32_t type, uint32_t length, uint32_t channel, const QDateTime& utc)
{
    QByteArray header = Packet(type);
    Put32(header, 12, length);
    Put32(header, 16, channel);
    Put32(header, 20, uint32_t(utc.toSecsSinceEpoch()));
    Put32(header, 24, uint32_t(utc.time().msec()) * 1000);
    return header;
}

QByteArray CRecorderWire::EventReport(uint32_t motion, uint32_t alarm, uint32_t loss, const QDateTime& local)
{
    QByteArray report = ControlPacket(35);
    Put32(report, 20, motion);
    Put32(report, 24, alarm);
    Put32(report, 28, loss);
    const QDateTime time = local.toLocalTime();
    Put8(report, 36, uint8_t(time.date().year() - 2000));
    Put8(report, 37, uint8_t(time.date().month()));
    Put8(report, 38, uint8_t(time.date().day()));
    Put8(report, 39, uint8_t(time.time().hour()));
    Put8(report, 40, uint8_t(time.time().minute()));
    Put8(report, 41, uint8_t(time.time().second()));
    return report;
}

// Year, month, day, hour, minute and second take 6, 4, 5, 5, 6 and 6 bits from the lowest up.
// 38104 is 24 + (3 << 6) + (5 << 10) + (1 << 15), 5 March 2024 at 01:00. A zero month or day gives
// an invalid result.
QDateTime CRecorderWire::UnpackTime(uint32_t packed)
{
    const QDate date(2000 + int(packed & 0x3F), int(packed >> 6 & 0xF), int(packed >> 10 & 0x1F));
    const QTime time(int(packed >> 15 & 0x1F), int(packed >> 20 & 0x3F), int(packed >> 26 & 0x3F));
    return QDateTime(date, time, Qt::LocalTime);
}

// Takes the fields as they stand, without a zone conversion, and drops the milliseconds. The year
// has six bits: 2063 is the last, and 2064 comes out as 2000.
uint32_t CRecorderWire::PackTime(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    return uint32_t((d.year() - 2000) & 0x3F) | uint32_t(d.month()) << 6 | uint32_t(d.day()) << 10
           | uint32_t(t.hour()) << 15 | uint32_t(t.minute()) << 20 | uint32_t(t.second()) << 26;
}

// The XOR key counts down and wraps from 0 to 255, so a start of 1 gives 1, 0, 255. A second call
// with the same start restores the payload.
void CRecorderWire::Scramble(QByteArray& payload, uint8_t start)
{
    uint8_t key = start;
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(uint8_t(payload[i]) ^ key--);
}

QByteArray CRecorderWire::RelayPacket(uint8_t type, uint8_t result, const QByteArray& payload, uint8_t scrambleStart)
{
    QByteArray scrambled = payload;
    Scramble(scrambled, scrambleStart);
    QByteArray packet(6, '\0');
    packet[0] = char(0xF1);
    packet[1] = char(0x6A);
    packet[2] = char(type);
    packet[3] = char(result);
    // Low byte first: a length of 300 is stored as 0x2C, 0x01.
    packet[4] = char(payload.size() & 0xFF);
    packet[5] = char(payload.size() >> 8 & 0xFF);
    return packet + scrambled;
}

// At 8000 samples a second, a 400 Hz period is 20 samples. Passing the count made so far as first
// continues the wave without a jump: 160 is eight whole periods, so it starts at phase zero again.
QByteArray CRecorderWire::Tone(int first, int count)
{
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i) {
        const double phase = 2 * M_PI * 400.0 * double(first + i) / 8000.0;
        bytes[i] = char(MuLaw(int16_t(8000 * std::sin(phase))));
    }
    return bytes;
}
