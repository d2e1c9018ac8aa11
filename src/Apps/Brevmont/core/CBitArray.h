#pragma once

#include <cstdint>
#include <vector>

// A resizable array of bits, least significant bit of each byte first.
// Positions 0 to the bit count inclusive are valid: the array always holds
// bit count / 8 + 1 bytes.
class CBitArray
{
public:
    explicit CBitArray(std::uint64_t bitCount = 0);
    virtual ~CBitArray() = default;

    void Resize(std::uint64_t bitCount);
    // Takes length bytes: bit count length x 8.
    void Assign(const std::uint8_t* bytes, std::uint64_t length);
    // ORs the given bytes into the stored ones (byte by byte, as far as both reach).
    void ExclusiveOR(const std::uint8_t* bytes, std::uint64_t length);
    void Reset(bool value);
    bool Get(std::uint64_t position) const;
    void Set(std::uint64_t position, bool value);

    std::uint64_t BitCount() const { return m_bitCount; }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_bitCount = 0;
};
