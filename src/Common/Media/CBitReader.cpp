/*
 * Builds fixed-width numbers and exp-Golomb codes from single bits of a byte span. The other
 * readers rest on ReadBits, and once the overrun mark is set it stays set.
 */
#include "CBitReader.h"

CBitReader::CBitReader(const unsigned char* data, size_t length)
    : m_pData(data), m_nBits(data ? length * 8 : 0)
{
}

uint32_t CBitReader::ReadBits(int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value <<= 1;
        if (m_nPos < m_nBits)
            value |= (m_pData[m_nPos / 8] >> (7 - m_nPos % 8)) & 1;
        else
            m_bOverrun = true;
        ++m_nPos;
    }
    return value;
}

void CBitReader::SkipBits(size_t count)
{
    if (count > BitsLeft())
        m_bOverrun = true;
    m_nPos = count > BitsLeft() ? m_nBits : m_nPos + count;
}

uint32_t CBitReader::ReadUE()
{
    int zeros = 0;
    while (zeros < 32 && !ReadFlag()) {
        if (m_bOverrun)
            return 0;
        ++zeros;
    }
    if (zeros == 0)
        return 0;
    // The bits 00101 have two leading zeros and the rest 01, which gives 4 - 1 + 1 = 4.
    const uint64_t value = (uint64_t(1) << zeros) - 1 + ReadBits(zeros);
    return value > UINT32_MAX ? UINT32_MAX : uint32_t(value);
}

int32_t CBitReader::ReadSE()
{
    const uint32_t code = ReadUE();
    // Odd codes are positive and even ones negative: 3 gives 2, and 4 gives -2.
    const int64_t magnitude = (int64_t(code) + 1) / 2;
    return int32_t(code & 1 ? magnitude : -magnitude);
}
