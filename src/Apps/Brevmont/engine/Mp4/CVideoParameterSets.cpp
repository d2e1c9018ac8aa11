#include "CVideoParameterSets.h"

#include "CORVIX_CAP_DATA.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

bool IsStartCodeAt(const uint8_t* data, int at)
{
    return data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1;
}

// The first start code 0, 0, 1 at or after from, or length when there is none. Eight bytes
// at a time: a start code can only begin at a zero byte.
int FindStartCode(const uint8_t* data, int length, int from)
{
    int at = from;
    for (; at + 10 <= length; at += 8) {
        uint64_t word;
        std::memcpy(&word, data + at, sizeof(word));
        if (((word - kOnes) & ~word & kHighBits) == 0)
            continue;
        for (int i = at; i < at + 8; ++i) {
            if (IsStartCodeAt(data, i))
                return i;
        }
    }
    for (; at + 2 < length; ++at) {
        if (IsStartCodeAt(data, at))
            return at;
    }
    return length;
}

// The units behind the start codes of a frame, in order, found one at a time: a unit ends
// where the next start code begins, less the zero bytes that pad it up to it.
class CUnitWalk
{
public:
    CUnitWalk(const uint8_t* data, int length)
        : m_data(data)
        , m_length(data ? length : 0)
        , m_startCode(FindStartCode(m_data, m_length, 0))
    {
    }

    // Whether the frame holds a start code at all.
    bool HasStartCode() const { return m_startCode < m_length; }
    // Moves to the next unit; false after the last.
    bool Next()
    {
        if (m_begin >= 0 && m_end < 0)
            End();
        const int startCode = m_begin < 0 ? m_startCode : m_end;
        if (startCode >= m_length)
            return false;
        m_begin = startCode + 3;
        m_end = -1;
        return true;
    }
    int Begin() const { return m_begin; }
    // The unit's first byte, or -1 when the unit is empty. The end is looked for only when
    // the first byte may be padding.
    int Header()
    {
        if (m_begin < m_length && m_data[m_begin] != 0)
            return m_data[m_begin];
        return Length() > 0 ? 0 : -1;
    }
    int Length() { return TrimmedEnd() - m_begin; }

private:
    // The start code after the unit (or the frame's end).
    void End() { m_end = FindStartCode(m_data, m_length, m_begin); }
    int TrimmedEnd()
    {
        if (m_end < 0)
            End();
        int end = m_end;
        while (end > m_begin && m_data[end - 1] == 0)
            --end;
        return end;
    }

    const uint8_t* m_data;
    int m_length;
    int m_startCode;
    int m_begin = -1;
    int m_end = -1;
};

int NalType(uint32_t codec, uint8_t header)
{
    return codec == Engine::CAP_VIDEO_H265 ? (header >> 1) & 0x3f : header & 0x1f;
}

bool IsPictureUnit(uint32_t codec, int type)
{
    return codec == Engine::CAP_VIDEO_H265 ? type <= 31 : type >= 1 && type <= 5;
}

// The parameter set types a configuration needs, in stream order.
std::vector<int> ParameterSetTypes(uint32_t codec)
{
    if (codec == Engine::CAP_VIDEO_H265)
        return {32, 33, 34};
    return {7, 8};
}

QByteArray ExtractNalSets(uint32_t codec, const uint8_t* data, int length)
{
    static const char kStartCode[] = {0, 0, 0, 1};
    const std::vector<int> wanted = ParameterSetTypes(codec);
    std::vector<bool> found(wanted.size(), false);
    QByteArray sets;
    for (CUnitWalk unit(data, length); unit.Next();) {
        const int header = unit.Header();
        if (header < 0)
            continue;
        const int type = NalType(codec, uint8_t(header));
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i] != type)
                continue;
            found[i] = true;
            sets.append(kStartCode, 4);
            sets.append(reinterpret_cast<const char*>(data + unit.Begin()), unit.Length());
        }
    }
    for (bool present : found) {
        if (!present)
            return QByteArray();
    }
    return sets;
}

constexpr uint8_t kVopStart = 0xB6;
constexpr uint8_t kGovStart = 0xB3;

bool IsVolStart(int code)
{
    return code >= 0x20 && code <= 0x2F;
}

QByteArray ExtractVolHeader(const uint8_t* data, int length)
{
    bool hasVol = false;
    for (CUnitWalk unit(data, length); unit.Next();) {
        const int code = unit.Header();
        if (code < 0)
            continue;
        if (code == kVopStart || code == kGovStart) {
            const int end = unit.Begin() - 3;
            return hasVol ? QByteArray(reinterpret_cast<const char*>(data), end) : QByteArray();
        }
        hasVol = hasVol || IsVolStart(code);
    }
    return hasVol ? QByteArray(reinterpret_cast<const char*>(data), length) : QByteArray();
}

bool IsPicture(uint32_t codec, int header)
{
    return codec == Engine::CAP_VIDEO_MPEG4 ? header == kVopStart : IsPictureUnit(codec, NalType(codec, uint8_t(header)));
}

} // namespace

QByteArray CVideoParameterSets::Extract(uint32_t codec, const uint8_t* data, int length)
{
    switch (codec) {
    case Engine::CAP_VIDEO_H264:
    case Engine::CAP_VIDEO_H265: return ExtractNalSets(codec, data, length);
    case Engine::CAP_VIDEO_MPEG4: return ExtractVolHeader(data, length);
    default: return QByteArray();
    }
}

bool CVideoParameterSets::HasPicture(uint32_t codec, const uint8_t* data, int length)
{
    CUnitWalk unit(data, length);
    if (!unit.HasStartCode())
        return true;
    // The picture comes after the units in front of it; the rest of the frame is not read.
    while (unit.Next()) {
        const int header = unit.Header();
        if (header >= 0 && IsPicture(codec, header))
            return true;
    }
    return false;
}
