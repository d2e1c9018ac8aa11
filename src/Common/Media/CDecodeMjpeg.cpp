#include "CDecodeMjpeg.h"

#include "ZigzagScan.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

enum ChangeBits {
    kTypeChanged = 0x01,
    kTablesChanged = 0x02,
    kWidthChanged = 0x04,
    kHeightChanged = 0x08,
    kRestartChanged = 0x10,
    kTemplateChanged = 0x20,
    kEverything = 0x7F,
};

constexpr int kHeightOffset = 163;
constexpr int kWidthOffset = 165;
constexpr int kSamplingOffset = 169;
constexpr int kLumaTableOffset = 25;
constexpr int kChromaTableOffset = 94;
constexpr int kRestartOffset = 613;
constexpr int kRestartHeaderSize = 4;
constexpr int kTableHeaderSize = 4;

// ITU-T T.81 Annex K.1 and K.2 quantisers in natural order.
constexpr unsigned char kLumaQuantiser[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24, 40, 57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78,  87,  103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
constexpr unsigned char kChromaQuantiser[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// ITU-T T.81 Annex K.3 Huffman tables: code counts per length, then the values.
constexpr unsigned char kLumaDcBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr unsigned char kChromaDcBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr unsigned char kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr unsigned char kLumaAcBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr unsigned char kLumaAcValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22,
    0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33,
    0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34,
    0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55,
    0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76,
    0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5,
    0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4,
    0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr unsigned char kChromaAcBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr unsigned char kChromaAcValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
    0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62,
    0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29,
    0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54,
    0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75,
    0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94,
    0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3,
    0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2,
    0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

class HeaderWriter
{
public:
    explicit HeaderWriter(unsigned char* out) : m_pOut(out) {}
    void Bytes(std::initializer_list<unsigned char> bytes)
    {
        for (unsigned char b : bytes)
            *m_pOut++ = b;
    }
    void Bytes(const unsigned char* data, int count)
    {
        std::memcpy(m_pOut, data, size_t(count));
        m_pOut += count;
    }
    void QuantTable(unsigned char id)
    {
        Bytes({0xFF, 0xDB, 0x00, 0x43, id});
        std::memset(m_pOut, 1, 64);
        m_pOut += 64;
    }
    void HuffmanTable(unsigned char classAndId, const unsigned char* bits, const unsigned char* values, int count)
    {
        const int length = 2 + 1 + 16 + count;
        Bytes({0xFF, 0xC4, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length), classAndId});
        Bytes(bits, 16);
        Bytes(values, count);
    }

private:
    unsigned char* m_pOut;
};

int SizeFromByte(unsigned char value)
{
    return value ? value * 8 : 2048;
}

} // namespace

CDecodeMjpeg::CDecodeMjpeg()
{
    DoJpegJHeader(m_aHeader, true);
}

void CDecodeMjpeg::DoJpegJHeader(unsigned char* out, bool withRestart)
{
    HeaderWriter w(out);
    w.Bytes({0xFF, 0xD8});
    w.Bytes({0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
    w.QuantTable(0);
    w.QuantTable(1);
    w.Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0xF0, 0x01, 0x40, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03,
             0x11, 0x01});
    w.HuffmanTable(0x00, kLumaDcBits, kDcValues, 12);
    w.HuffmanTable(0x10, kLumaAcBits, kLumaAcValues, 162);
    w.HuffmanTable(0x01, kChromaDcBits, kDcValues, 12);
    w.HuffmanTable(0x11, kChromaAcBits, kChromaAcValues, 162);
    if (withRestart)
        w.Bytes({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x05});
    w.Bytes({0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
}

void CDecodeMjpeg::MakeQTables(int q, unsigned char* luminance, unsigned char* chrominance)
{
    q = std::clamp(q, 1, 99);
    const int scale = q < 50 ? 5000 / q : 200 - q * 2;
    auto scaled = [scale](int quantiser) {
        return static_cast<unsigned char>(std::clamp((quantiser * scale + 50) / 100, 1, 255));
    };
    for (int i = 0; i < 64; ++i) {
        luminance[i] = scaled(kLumaQuantiser[kZigzag8x8[i]]);
        chrominance[i] = scaled(kChromaQuantiser[kZigzag8x8[i]]);
    }
}

int CDecodeMjpeg::CheckJpegConsistency(const unsigned char* payload, int length)
{
    if (!payload || length < 8)
        return -1;
    const int type = payload[4];
    const int q = payload[5];
    const int restartSize = type >= 64 ? kRestartHeaderSize : 0;
    int headerSize = 8 + restartSize;
    int tableCount = 0;
    if (length < headerSize)
        return -1;
    if (q >= 128) {
        if (length < headerSize + kTableHeaderSize)
            return -1;
        const int precision = payload[headerSize + 1];
        const int tableLength = payload[headerSize + 2] << 8 | payload[headerSize + 3];
        const bool usable = tableLength == 0 || ((tableLength == 64 || tableLength == 128) && precision == 0);
        if (!usable || length < headerSize + kTableHeaderSize + tableLength)
            return -1;
        tableCount = tableLength / 64;
        headerSize += kTableHeaderSize + tableLength;
    }

    int changes = m_bBuilt ? 0 : kEverything;
    if (type != m_nType)
        changes |= kTypeChanged;
    if (q != m_nQ || m_nQ == 255)
        changes |= kTablesChanged;
    const int width = SizeFromByte(payload[6]);
    const int height = SizeFromByte(payload[7]);
    if (width != m_nWidth)
        changes |= kWidthChanged;
    if (height != m_nHeight)
        changes |= kHeightChanged;
    const int restart = restartSize ? payload[8] << 8 | payload[9] : 0;
    if (restart != m_nRestartInterval)
        changes |= restart && m_nRestartInterval ? kRestartChanged : kRestartChanged | kTemplateChanged;

    m_nType = type;
    m_nQ = q;
    m_nWidth = width;
    m_nHeight = height;
    m_nRestartInterval = restart;
    m_nTableCount = tableCount;
    m_nTableOffset = 8 + restartSize + kTableHeaderSize;
    m_nRtpHeaderSize = headerSize;
    return changes;
}

const unsigned char* CDecodeMjpeg::SetJpegHeaderData(const unsigned char* payload, int length)
{
    int changes = CheckJpegConsistency(payload, length);
    if (changes < 0)
        return nullptr;
    if (changes & kTemplateChanged) {
        // A fresh template holds placeholders only: every field is written again.
        DoJpegJHeader(m_aHeader, m_nRestartInterval != 0);
        changes = kEverything;
    }
    if (m_nRestartInterval && (changes & kRestartChanged))
        WriteBigEndian16(kRestartOffset, m_nRestartInterval);
    if (changes & kHeightChanged)
        WriteBigEndian16(kHeightOffset, m_nHeight);
    if (changes & kWidthChanged)
        WriteBigEndian16(kWidthOffset, m_nWidth);
    WriteTables(payload);
    if (changes & kTypeChanged)
        m_aHeader[kSamplingOffset] = m_nType % 2 ? 0x22 : 0x21;
    m_bBuilt = true;
    return m_aHeader;
}

// Tables carried by the packet are kept for later frames that send none; below
// Q 128, or before any table came, they are computed from Q.
void CDecodeMjpeg::WriteTables(const unsigned char* payload)
{
    unsigned char computed[128];
    const unsigned char* tables = m_aTableCache;
    if (m_nTableCount > 0) {
        const unsigned char* received = payload + m_nTableOffset;
        if (!m_bHaveTables || m_nTableCount == 2)
            std::memcpy(m_aTableCache + 64, received + (m_nTableCount == 2 ? 64 : 0), 64);
        std::memcpy(m_aTableCache, received, 64);
        m_bHaveTables = true;
    } else if (m_nQ < 128 || !m_bHaveTables) {
        MakeQTables(m_nQ, computed, computed + 64);
        tables = computed;
    }
    std::memcpy(m_aHeader + kLumaTableOffset, tables, 64);
    std::memcpy(m_aHeader + kChromaTableOffset, tables + 64, 64);
}

void CDecodeMjpeg::WriteBigEndian16(int offset, int value)
{
    m_aHeader[offset] = static_cast<unsigned char>(value >> 8);
    m_aHeader[offset + 1] = static_cast<unsigned char>(value);
}

int CDecodeMjpeg::FindJpegHeaderSize() const
{
    return m_nRestartInterval ? kHeaderSizeWithRestart : kHeaderSize;
}
