/*
 * Decides from the bytes of an Annex B frame what it is and whether decoding can start at it.
 * ClassifyH264Frame looks at the first NAL unit, or at the one behind an access unit delimiter,
 * and settles slices at once. For parameter sets and SEI it hands over to WalkUnits, which goes
 * through the following units and fills in the same H264FrameKind record. The smaller helpers work
 * on single units and keep no state between calls.
 */
#include "H264FrameKind.h"

#include "CBitReader.h"
#include "RTPFrame.h"
#include "VideoEsHeaders.h"

namespace {

constexpr int kShortestWalkedFrame = 15;

bool HasStartCodeAt(const QByteArray& data, int at)
{
    return at >= 0 && data.size() - at >= 4 && data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 0
        && data[at + 3] == 1;
}

QByteArray StartCode()
{
    // Wraps the constant without copying it, so the array is only borrowed and the result must not
    // outlive it.
    return QByteArray::fromRawData(kAnnexBStartCode, 4);
}

// slice_type of the slice header that starts at the given byte.
int SliceType(const QByteArray& frame, int at)
{
    if (at >= frame.size())
        return -1;
    CBitReader bits(reinterpret_cast<const unsigned char*>(frame.constData()) + at, size_t(frame.size() - at));
    bits.ReadUE(); // first_mb_in_slice
    const uint32_t type = bits.ReadUE();
    // Slice types run from 0 to 9; a larger value means the bytes are no readable slice header.
    return type > 9 ? -1 : int(type);
}

bool IsIntraSlice(int sliceType)
{
    return sliceType == 2 || sliceType == 4 || sliceType == 7 || sliceType == 9;
}

// Frame type of a slice: I and SI slices are key frames.
int SliceFrameType(int sliceType)
{
    if (sliceType < 0)
        return RTPFrame::FrameUnknown;
    // A P slice of type 0 gives 8 + 0 = 8, and a B slice of type 6 gives 8 + 6 = 14. These differ
    // from FrameP and FrameB.
    return IsIntraSlice(sliceType) ? RTPFrame::FrameKey : RTPFrame::FrameSliceBase + sliceType;
}

// Walks the units in order: the frame type follows the last unit seen, a key slice ends the
// walk, a unit of an unknown type makes the frame unknown. Notes the parameter sets.
void WalkUnits(const QByteArray& frame, H264FrameKind* kind)
{
    // For a shorter frame the record keeps what the caller had put into it, and no parameter sets
    // are noted.
    if (frame.size() < kShortestWalkedFrame)
        return;
    int spsAt = -1, spsLength = 0, ppsAt = -1, ppsLength = 0;
    bool key = false;
    // For SPS, PPS, IDR the type goes from FrameSps to FramePps to FrameKey, and the walk ends
    // there. Units behind a key slice are not looked at.
    for (int pos = frame.indexOf(StartCode()); pos >= 0 && !key;) {
        const int next = frame.indexOf(StartCode(), pos + 4);
        const int end = next < 0 ? frame.size() : next;
        switch (H264NalType(frame, pos + 4)) {
        case 7:
            spsAt = pos;
            spsLength = end - pos;
            kind->frameType = RTPFrame::FrameSps;
            break;
        case 8:
            ppsAt = pos;
            ppsLength = end - pos;
            kind->frameType = spsAt >= 0 ? RTPFrame::FramePps : RTPFrame::FramePpsWithoutSps;
            break;
        case 5:
            kind->frameType = RTPFrame::FrameKey;
            key = true;
            break;
        case 6:
            kind->frameType = RTPFrame::FrameSei;
            break;
        case 1:
            kind->frameType = SliceFrameType(SliceType(frame, pos + 5));
            key = kind->frameType == RTPFrame::FrameKey;
            break;
        // Leaves the frame type alone, so a leading delimiter does not hide what the units behind
        // it say.
        case 9: // access unit delimiter
            break;
        default:
            kind->frameType = RTPFrame::FrameUnknown;
            // Returns before the key point and the parameter set offsets are stored, so sets
            // already seen in this frame are not reported.
            return;
        }
        pos = next;
    }
    kind->keyPoint = key;
    // Both sets must be present and hold more than a bare start code, the SPS also more than its
    // header byte; otherwise neither is reported.
    if (spsLength > 5 && ppsLength > 4) {
        kind->spsAt = spsAt;
        kind->spsLength = spsLength;
        kind->ppsAt = ppsAt;
        kind->ppsLength = ppsLength;
    }
}

} // namespace

bool IsRtpSequenceGap(int last, int sequence)
{
    // After 65535 comes 0, since (65535 + 1) & 0xFFFF is 0. A repeated or late packet also counts
    // as a gap.
    return sequence != ((last + 1) & 0xFFFF);
}

int H264NalType(const QByteArray& frame, int at)
{
    // The low five bits hold the type: 0x67 gives 7, an SPS.
    return at >= 0 && at < frame.size() ? static_cast<unsigned char>(frame[at]) & 0x1F : -1;
}

QList<QByteArray> H264AnnexBUnits(const QByteArray& data, int from)
{
    QList<QByteArray> units;
    for (int pos = data.indexOf(StartCode(), from); pos >= 0;) {
        const int next = data.indexOf(StartCode(), pos + 4);
        // mid copies the bytes, so the units stay valid without data. Bytes in front of the first
        // start code are left out.
        units.append(data.mid(pos, (next < 0 ? data.size() : next) - pos));
        pos = next;
    }
    return units;
}

bool H264HoldsIdr(const QByteArray& frame)
{
    for (int pos = frame.indexOf(StartCode()); pos >= 0; pos = frame.indexOf(StartCode(), pos + 4)) {
        if (H264NalType(frame, pos + 4) == 5)
            return true;
    }
    return false;
}

// The SPS id sits at offset 8: four bytes of start code, one header byte and three bytes of
// profile, flags and level. A unit that ends before its id gives -1.
int H264ParameterSetId(const QByteArray& unit)
{
    // Behind profile, flags and level in an SPS; at once in a PPS.
    const int skip = H264NalType(unit, 4) == 7 ? 8 : 5;
    if (unit.size() <= skip)
        return -1;
    CBitReader bits(reinterpret_cast<const unsigned char*>(unit.constData()) + skip, size_t(unit.size() - skip));
    return int(bits.ReadUE());
}

H264FrameKind ClassifyH264Frame(const QByteArray& frame)
{
    H264FrameKind kind;
    if (!HasStartCodeAt(frame, 0))
        return kind;
    kind.nalType = H264NalType(frame, 4);
    if (kind.nalType == 9) {
        // An access unit delimiter announcing I slices only, or else the unit behind it.
        if (frame.size() > 5 && static_cast<unsigned char>(frame[5]) == 0x10) {
            kind.frameType = RTPFrame::FrameKey;
            kind.keyPoint = true;
            return kind;
        }
        kind.unitAt = frame.indexOf(StartCode(), 4);
        if (kind.unitAt < 0) {
            // With nothing behind the delimiter, the offset returns to the frame's start and the
            // frame stays unknown.
            kind.unitAt = 0;
            return kind;
        }
        kind.nalType = H264NalType(frame, kind.unitAt + 4);
    }
    switch (kind.nalType) {
    case 0:
        if (kind.unitAt == 0 && HasStartCodeAt(frame, 4) && H264NalType(frame, 8) == 7) {
            kind.strayStartCode = true;
            // The walk gets the frame without its first four bytes, because searching from offset
            // 4 on is what finds the real SPS; its offsets therefore refer to the shortened frame.
            WalkUnits(frame.mid(4), &kind);
        }
        break;
    case 1: {
        const int sliceType = SliceType(frame, kind.unitAt + 5);
        kind.frameType = SliceFrameType(sliceType);
        kind.keyPoint = IsIntraSlice(sliceType);
        break;
    }
    case 5:
        kind.frameType = RTPFrame::FrameKey;
        kind.keyPoint = true;
        break;
    case 6:
        WalkUnits(frame, &kind);
        // Without a key slice the frame counts as SEI, even when the walk ended on another slice
        // or on an unknown unit.
        if (!kind.keyPoint)
            kind.frameType = RTPFrame::FrameSei;
        break;
    case 7:
    case 8:
        kind.parameterSetsLead = true;
        WalkUnits(frame, &kind);
        break;
    default:
        break;
    }
    return kind;
}
