#pragma once

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Framing of the recorders' binary command protocol. Every packet, in both
// directions, starts with the 76-byte header: the magic bytes 01..08, the packet
// type, then 64 bytes whose layout depends on the type. Integers are little-endian.
namespace Bry {

constexpr size_t kHeaderSize = 76;
constexpr size_t kMagicSize = 8;
constexpr uint8_t kMagic[kMagicSize] = {1, 2, 3, 4, 5, 6, 7, 8};
// Longest frame payload and text payload a receiver accepts; longer ones are protocol errors.
constexpr uint32_t kMaxFramePayload = 16u << 20;
constexpr uint32_t kMaxTextLength = 64u << 10;
constexpr size_t kMaxPacketSize = kHeaderSize + kMaxFramePayload;

enum PacketType : uint32_t {
    kTypeLogin = 1,
    kTypeVideo = 2,
    kTypeAudio = 3,
    kTypePtz = 4,
    kTypeDvrControl = 5,
    kTypeSearchFrame = 16,
    kTypeFirmware = 17,
    kTypeAudio2 = 18,
    kTypeSearchPicture = 19,
};

// Offsets shared by several packet types.
constexpr size_t kOffsetType = 8;
constexpr size_t kOffsetCode = 12;   // login status, payload length or control code
constexpr size_t kOffsetParam1 = 16;
constexpr size_t kOffsetParam2 = 20;

inline uint32_t U32(const uint8_t* bytes, size_t offset)
{
    return qFromLittleEndian<uint32_t>(bytes + offset);
}

inline void PutU32(uint8_t* bytes, size_t offset, uint32_t value)
{
    qToLittleEndian<uint32_t>(value, bytes + offset);
}

inline bool StartsWithMagic(const uint8_t* bytes)
{
    return std::memcmp(bytes, kMagic, kMagicSize) == 0;
}

} // namespace Bry

// The header as a byte record; fields are read by offset.
struct PACKET_HEADER {
    uint8_t bytes[Bry::kHeaderSize];

    uint32_t Type() const { return Bry::U32(bytes, Bry::kOffsetType); }
    uint32_t U32(size_t offset) const { return Bry::U32(bytes, offset); }
    uint8_t U8(size_t offset) const { return bytes[offset]; }
};

static_assert(sizeof(PACKET_HEADER) == Bry::kHeaderSize);
