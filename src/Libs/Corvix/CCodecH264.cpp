#include "CCodecH264.h"

#include "CBaseRTPStream.h"
#include "Corvix/Corvix.h"
#include "H264FrameKind.h"

namespace Corvix {

namespace {

constexpr int kSps = 7;
constexpr int kPps = 8;
constexpr int kStapA = 24;
constexpr int kFuA = 28;

int NalType(const unsigned char* nal)
{
    return nal[0] & 0x1F;
}

QByteArray StartCode()
{
    return QByteArray::fromRawData(kAnnexBStartCode, 4);
}

} // namespace

void CCodecH264::SetParameterSets(const QByteArray& sps, const QByteArray& pps)
{
    m_sps = sps;
    m_pps = pps;
}

void CCodecH264::Init()
{
    m_sps.clear();
    m_pps.clear();
}

int CCodecH264::GetCodec() const
{
    return CORVIX_VIDEO_H264;
}

int CCodecH264::MakeHeader(const unsigned char* payload, int length, QByteArray& out)
{
    out.clear();
    int written = 0;
    if (!payload || length < 1
        || FixRTP_H264Headers(out, &written, reinterpret_cast<const char*>(payload), length) != 0) {
        out.clear();
        return 0;
    }
    return out.size();
}

bool CCodecH264::IsKeyFrame(const QByteArray& frame)
{
    return H264HoldsIdr(frame);
}

int CCodecH264::GetDimension(const unsigned char* nal, int length, int* width, int* height)
{
    if (!nal || length < 1)
        return -1;
    if (NalType(nal) != kSps)
        return NalType(nal);
    return find_sps_dimensions(nal + 1, static_cast<unsigned long>(length - 1), &m_spsRecord, width, height);
}

// The sizes of the sequence parameter sets among the units appended from the offset.
void CCodecH264::ReadSizes(const QByteArray& frame, int from, int& width, int& height)
{
    for (int pos = frame.indexOf(StartCode(), from); pos >= 0;) {
        const int next = frame.indexOf(StartCode(), pos + 4);
        const int end = next < 0 ? frame.size() : next;
        if (end - pos > 4 && H264NalType(frame, pos + 4) == kSps)
            GetDimension(reinterpret_cast<const unsigned char*>(frame.constData()) + pos + 4, end - pos - 4, &width,
                         &height);
        pos = next;
    }
}

bool CCodecH264::RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame,
                            int& width, int& height, bool& keyFrame, bool& parameterSet)
{
    if (!payload || length < 1)
        return false;
    const int type = NalType(payload);
    const int before = frame.size();
    int written = 0;
    if (FixRTP_H264Headers(frame, &written, reinterpret_cast<const char*>(payload), length) != 0) {
        // Other packet types are skipped; a cut aggregation or fragment breaks the frame.
        return type != kStapA && type != kFuA;
    }
    if (type == kSps || type == kStapA)
        ReadSizes(frame, before, width, height);
    if (hdr && hdr->Marker())
        keyFrame = IsKeyFrame(frame);
    parameterSet = type == kSps || type == kPps;
    return true;
}

bool CCodecH264::SendParameterSet(CBaseRTPStream* stream, const QByteArray& set)
{
    QByteArray unit;
    if (MakeHeader(reinterpret_cast<const unsigned char*>(set.constData()), set.size(), unit) < 1)
        return false;
    stream->DeliverVideo(nullptr, unit, true, true);
    return true;
}

bool CCodecH264::InitCodec(CBaseRTPStream* stream)
{
    if (!stream)
        return false;
    if (!m_sps.isEmpty()) {
        int width = stream->GetWidth(), height = stream->GetHeight();
        if (GetDimension(reinterpret_cast<const unsigned char*>(m_sps.constData()), m_sps.size(), &width, &height)
            == 1)
            stream->SetPictureSize(width, height);
        if (!SendParameterSet(stream, m_sps))
            return false;
    }
    return m_pps.isEmpty() || SendParameterSet(stream, m_pps);
}

} // namespace Corvix
