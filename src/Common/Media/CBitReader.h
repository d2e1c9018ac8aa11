#pragma once

#include <cstddef>
#include <cstdint>

// Reads bits most significant first from a byte span. Reads past the end give
// zero bits and mark the reader as overrun; nothing outside the span is touched.
class CBitReader
{
public:
    CBitReader(const unsigned char* data, size_t length);

    uint32_t ReadBits(int count);
    void SkipBits(size_t count);
    bool ReadFlag() { return ReadBits(1) != 0; }
    // Unsigned exp-Golomb code (at most 32 leading zeros).
    uint32_t ReadUE();
    // Signed exp-Golomb code.
    int32_t ReadSE();

    bool IsOverrun() const { return m_bOverrun; }
    size_t BitsLeft() const { return m_nPos < m_nBits ? m_nBits - m_nPos : 0; }

private:
    const unsigned char* m_pData;
    size_t m_nBits;
    size_t m_nPos = 0;
    bool m_bOverrun = false;
};
