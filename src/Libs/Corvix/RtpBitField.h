#pragma once

#include <cstdint>
#include <initializer_list>

namespace Corvix {

// Bit helpers for RTP header words.

// Byte swap of the low 32 bits.
inline uint64_t Endian4(uint64_t v)
{
    const uint32_t x = uint32_t(v);
    return (x >> 24) | ((x >> 8) & 0xFF00u) | ((x << 8) & 0xFF0000u) | (x << 24);
}

inline uint16_t Endian2(uint16_t v)
{
    return uint16_t((v >> 8) | (v << 8));
}

// A 32-bit word whose top n bits are set; 0 for n below 1.
inline uint32_t GetMask(int n)
{
    if (n < 1)
        return 0;
    return n >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> n);
}

// The top n bits of v placed at bit offset; 0 for n below 1.
inline uint64_t MoveBits(uint32_t v, int offset, int n)
{
    if (n < 1)
        return 0;
    return uint64_t((v & GetMask(n)) >> (32 - (n > 32 ? 32 : n))) << offset;
}

// The low 32 bits of v taken in network order and cut into fields of the given widths from
// the top: the first field ends up in the lowest bits of the result.
inline uint64_t EndianBitField(uint64_t v, std::initializer_list<int> widths)
{
    uint32_t x = uint32_t(Endian4(v));
    uint64_t result = 0;
    int offset = 0;
    for (int width : widths) {
        result |= MoveBits(x, offset, width);
        x = width >= 32 ? 0 : x << width;
        offset += width;
    }
    return result;
}

} // namespace Corvix
