#include "CBitArray.h"

#include <algorithm>

CBitArray::CBitArray(std::uint64_t bitCount)
{
    Resize(bitCount);
}

void CBitArray::Resize(std::uint64_t bitCount)
{
    m_bitCount = bitCount;
    m_bytes.resize(bitCount / 8 + 1, 0);
}

void CBitArray::Assign(const std::uint8_t* bytes, std::uint64_t length)
{
    if (!bytes && length > 0)
        return;
    m_bitCount = length * 8;
    m_bytes.assign(length + 1, 0);
    std::copy(bytes, bytes + length, m_bytes.begin());
}

void CBitArray::ExclusiveOR(const std::uint8_t* bytes, std::uint64_t length)
{
    if (!bytes)
        return;
    const std::uint64_t count = std::min<std::uint64_t>(length, m_bytes.size());
    for (std::uint64_t i = 0; i < count; ++i)
        m_bytes[i] |= bytes[i];
}

void CBitArray::Reset(bool value)
{
    std::fill(m_bytes.begin(), m_bytes.end(), value ? 0xFF : 0x00);
}

bool CBitArray::Get(std::uint64_t position) const
{
    if (position > m_bitCount)
        return false;
    return (m_bytes[position / 8] >> (position % 8)) & 1;
}

void CBitArray::Set(std::uint64_t position, bool value)
{
    if (position > m_bitCount)
        return;
    const std::uint8_t mask = static_cast<std::uint8_t>(1u << (position % 8));
    if (value)
        m_bytes[position / 8] |= mask;
    else
        m_bytes[position / 8] &= static_cast<std::uint8_t>(~mask);
}
