#include "CVideoParameterSets.h"

#include "CORVIX_CAP_DATA.h"

#include <vector>

namespace {

// One unit behind a start code: its first byte and its length without the zero bytes
// that pad it up to the next start code.
struct Unit {
    int begin;
    int length;
};

std::vector<Unit> SplitUnits(const uint8_t* data, int length)
{
    std::vector<Unit> units;
    if (!data || length < 3)
        return units;
    int begin = -1;
    auto close = [&](int end) {
        if (begin < 0)
            return;
        while (end > begin && data[end - 1] == 0)
            --end;
        units.push_back({begin, end - begin});
    };
    for (int i = 0; i + 2 < length;) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            close(i);
            begin = i + 3;
            i += 3;
        } else {
            ++i;
        }
    }
    close(length);
    return units;
}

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
    for (const Unit& unit : SplitUnits(data, length)) {
        if (unit.length < 1)
            continue;
        const int type = NalType(codec, data[unit.begin]);
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (wanted[i] != type)
                continue;
            found[i] = true;
            sets.append(kStartCode, 4);
            sets.append(reinterpret_cast<const char*>(data + unit.begin), unit.length);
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

bool IsVolStart(uint8_t code)
{
    return code >= 0x20 && code <= 0x2F;
}

QByteArray ExtractVolHeader(const uint8_t* data, int length)
{
    bool hasVol = false;
    for (const Unit& unit : SplitUnits(data, length)) {
        if (unit.length < 1)
            continue;
        const uint8_t code = data[unit.begin];
        if (code == kVopStart || code == kGovStart) {
            const int end = unit.begin - 3;
            return hasVol ? QByteArray(reinterpret_cast<const char*>(data), end) : QByteArray();
        }
        hasVol = hasVol || IsVolStart(code);
    }
    return hasVol ? QByteArray(reinterpret_cast<const char*>(data), length) : QByteArray();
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
    const std::vector<Unit> units = SplitUnits(data, length);
    if (units.empty())
        return true;
    for (const Unit& unit : units) {
        if (unit.length < 1)
            continue;
        const uint8_t header = data[unit.begin];
        if (codec == Engine::CAP_VIDEO_MPEG4 ? header == kVopStart : IsPictureUnit(codec, NalType(codec, header)))
            return true;
    }
    return false;
}
