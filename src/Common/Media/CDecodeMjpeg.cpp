/*
 * Keeps one JPEG header ready and patches it at fixed offsets for every frame. SetJpegHeaderData
 * lets CheckJpegConsistency compare the payload with the stored state, store the new values and
 * answer change bits, which then decide what is written again. The template is laid down anew only
 * on the first frame and when the restart segment has to come or go. FindJpegHeaderSize and
 * FindRtpjpegHeaderSize answer from the same state, so they must be asked after SetJpegHeaderData.
 */
#include "CDecodeMjpeg.h"

#include "JpegSegments.h"
#include "RtpJpegHeader.h"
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

// Offsets into what DoJpegJHeader writes, so a change to the template must be carried over here.
// The start marker (2 bytes) and the JFIF segment (18) end at 20, and 5 bytes of segment header
// lead to the first table's values at 25.
constexpr int kHeightOffset = 163;
constexpr int kWidthOffset = 165;
constexpr int kSamplingOffset = 169;
constexpr int kLumaTableOffset = 25;
constexpr int kChromaTableOffset = 94;
constexpr int kRestartOffset = 613;

// ITU-T T.81 Annex K.1 and K.2 quantisers in natural order.
constexpr unsigned char kLumaQuantiser[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24, 40, 57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78,  87,  103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
constexpr unsigned char kChromaQuantiser[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

class HeaderWriter
{
public:
    // The pointer moves on with each write and no end is known, so the target must have room for
    // the whole header.
    explicit HeaderWriter(unsigned char* out) : m_pOut(out) {}
    void Bytes(std::initializer_list<unsigned char> bytes)
    {
        for (unsigned char b : bytes)
            *m_pOut++ = b;
    }
    void QuantTable(int id)
    {
        unsigned char placeholder[64];
        // These ones only hold the place until WriteTables copies the real values over them.
        std::memset(placeholder, 1, sizeof(placeholder));
        m_pOut = WriteJpegQuantTable(m_pOut, id, placeholder);
    }
    void HuffmanTables() { m_pOut = WriteJpegHuffmanTables(m_pOut); }

private:
    unsigned char* m_pOut;
};


} // namespace

CDecodeMjpeg::CDecodeMjpeg()
{
    // The first payload lays the template again, because m_bBuilt is still false and so every
    // change bit gets set.
    DoJpegJHeader(m_aHeader, true);
}

void CDecodeMjpeg::DoJpegJHeader(unsigned char* out, bool withRestart)
{
    HeaderWriter w(out);
    w.Bytes({0xFF, 0xD8});
    w.Bytes({0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00});
    w.QuantTable(0);
    w.QuantTable(1);
    // The height 0x00F0 and width 0x0140 are 240 and 320, like the members' first values.
    w.Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0xF0, 0x01, 0x40, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03,
             0x11, 0x01});
    w.HuffmanTables();
    // Standing behind the Huffman tables, this segment moves only the scan header, by 6 bytes; the
    // offsets of size, sampling and tables hold in both forms.
    if (withRestart)
        w.Bytes({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x05});
    w.Bytes({0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
}

void CDecodeMjpeg::MakeQTables(int q, unsigned char* luminance, unsigned char* chrominance)
{
    // Keeps the division below from meeting 0 and the scale from falling to 0 or less.
    q = std::clamp(q, 1, 99);
    const int scale = q < 50 ? 5000 / q : 200 - q * 2;
    auto scaled = [scale](int quantiser) {
        // Adding 50 rounds to the nearest whole. Q 75 gives the scale 50, so a quantiser of 16
        // becomes (800 + 50) / 100 = 8. The result must fit a byte and may not be 0.
        return static_cast<unsigned char>(std::clamp((quantiser * scale + 50) / 100, 1, 255));
    };
    for (int i = 0; i < 64; ++i) {
        luminance[i] = scaled(kLumaQuantiser[kZigzag8x8[i]]);
        chrominance[i] = scaled(kChromaQuantiser[kZigzag8x8[i]]);
    }
}

int CDecodeMjpeg::CheckJpegConsistency(const unsigned char* payload, int length)
{
    RtpJpegHeader header;
    if (!ReadRtpJpegHeader(payload, length, &header))
        return -1;

    int changes = m_bBuilt ? 0 : kEverything;
    if (header.type != m_nType)
        changes |= kTypeChanged;
    // With Q 255 the tables may differ from frame to frame, so an equal Q does not show equal
    // tables.
    if (header.q != m_nQ || m_nQ == 255)
        changes |= kTablesChanged;
    if (header.width != m_nWidth)
        changes |= kWidthChanged;
    if (header.height != m_nHeight)
        changes |= kHeightChanged;
    // Going from 5 to 8 only needs a new number, but going from 0 to 5 or back also needs a new
    // template, as the segment appears or disappears.
    if (header.restartInterval != m_nRestartInterval)
        changes |= header.restartInterval && m_nRestartInterval ? kRestartChanged : kRestartChanged | kTemplateChanged;

    m_nType = header.type;
    m_nQ = header.q;
    m_nWidth = header.width;
    m_nHeight = header.height;
    m_nRestartInterval = header.restartInterval;
    m_nTableCount = header.tableCount;
    m_nTableOffset = header.tableOffset;
    m_nRtpHeaderSize = header.headerLength;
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
    // Without the restart segment this offset falls inside the scan header, so it must not be
    // written then.
    if (m_nRestartInterval && (changes & kRestartChanged))
        WriteBigEndian16(kRestartOffset, m_nRestartInterval);
    if (changes & kHeightChanged)
        WriteBigEndian16(kHeightOffset, m_nHeight);
    if (changes & kWidthChanged)
        WriteBigEndian16(kWidthOffset, m_nWidth);
    WriteTables(payload);
    // 0x22 samples luma twice in both directions (4:2:0), 0x21 twice across only (4:2:2).
    if (changes & kTypeChanged)
        m_aHeader[kSamplingOffset] = m_nType % 2 ? 0x22 : 0x21;
    m_bBuilt = true;
    return m_aHeader;
}

void CDecodeMjpeg::WriteTables(const unsigned char* payload)
{
    // The header read by CheckJpegConsistency is not kept, so its table fields are put together
    // again from the state.
    RtpJpegHeader header;
    header.q = m_nQ;
    header.tableCount = m_nTableCount;
    header.tableOffset = m_nTableOffset;
    const unsigned char* tables = m_tables.Select(header, payload);
    // Select answers 128 bytes here, the luma table followed by the chroma table.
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
