#pragma once

#include <QByteArray>
#include <QDateTime>

#include <cstdint>

// The recorder side of the binary command protocol, written from its tables:
// a 76-byte header (magic 01..08, packet type, 64 bytes by type), little-endian
// integers, and the relay lookup packet with its scrambled payload.
class CRecorderWire
{
public:
    static constexpr int kHeader = 76;
    static constexpr int kLoginAccepted = 0x1001;

    enum Type : uint32_t {
        Login = 1, Video = 2, Audio = 3, Ptz = 4, Control = 5, RecordedExtra = 16, Firmware = 17, Audio2 = 18,
        Picture = 19
    };

    static uint32_t Get32(const QByteArray& bytes, int offset);
    static void Put32(QByteArray& bytes, int offset, uint32_t value);
    static void Put8(QByteArray& bytes, int offset, uint8_t value);
    // Offset of the first magic at or after from in bytes, -1 when none starts there.
    static int FindMagic(const QByteArray& bytes, int from);

    // The whole size of a control request of the code: the VA search (101) and the POS
    // search (73) carry a body after the header.
    static int ControlSize(uint32_t code);
    // A zero-filled packet of size bytes with the magic and the type.
    static QByteArray Packet(uint32_t type, int size = kHeader);
    // A control packet of size bytes with the code at 12.
    static QByteArray ControlPacket(uint32_t code, int size = kHeader);
    // A video frame header: kind 0 for a key frame, codec tag 0x40 H.264 / 0x41 H.265.
    static QByteArray VideoHeader(uint32_t length, uint32_t kind, uint32_t channel, uint32_t width, uint32_t height,
                                  uint8_t codecTag, const QDateTime& utc);
    // A recorded frame header (video, or picture type 19): the recorder's wall-clock date
    // and time in the date fields and the instant as seconds since 1970 UTC at 60.
    static QByteArray PlaybackHeader(uint32_t type, uint32_t length, uint32_t kind, uint32_t channel, uint32_t width,
                                     uint32_t height, uint8_t codecTag, const QDateTime& wall, const QDateTime& instant);
    // An audio frame header; length includes the 4-byte prefix.
    static QByteArray AudioHeader(uint32_t type, uint32_t length, uint32_t channel, const QDateTime& utc);
    // An event report with the three channel masks and the recorder's local time.
    static QByteArray EventReport(uint32_t motion, uint32_t alarm, uint32_t loss, const QDateTime& local);
    // The date and time of a packed 32-bit control argument.
    static QDateTime UnpackTime(uint32_t packed);
    static uint32_t PackTime(const QDateTime& time);

    // Relay lookup packets: XOR of the payload with start, start - 1, ...
    static void Scramble(QByteArray& payload, uint8_t start);
    static QByteArray RelayPacket(uint8_t type, uint8_t result, const QByteArray& payload, uint8_t scrambleStart);

    // Mu-law bytes of a 400 Hz tone at 8 kHz, starting at sample index first.
    static QByteArray Tone(int first, int count);
};
