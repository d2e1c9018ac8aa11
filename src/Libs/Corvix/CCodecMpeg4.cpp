#include "CCodecMpeg4.h"

#include "Corvix/Corvix.h"
#include "VideoEsHeaders.h"

namespace Corvix {

namespace {

const char kVopStartCode[4] = {0, 0, 1, char(0xB6)};
// Bytes a VOP start code must have behind it within the frame for the frame to count as key.
constexpr int kShortestKeyVop = 20;

// The frame starts with configuration: a visual object sequence, visual object or video
// object layer start code.
bool StartsWithConfiguration(const QByteArray& frame)
{
    if (frame.size() < 4 || frame[0] != 0 || frame[1] != 0 || frame[2] != 1)
        return false;
    const auto code = static_cast<unsigned char>(frame[3]);
    return code == 0xB0 || code == 0xB5 || code <= 0x2F;
}

} // namespace

int CCodecMpeg4::GetCodec() const
{
    return CORVIX_VIDEO_MPEG4;
}

void CCodecMpeg4::GetDimension(const unsigned char* data, int length, int* width, int* height)
{
    int w = *width, h = *height;
    if (mp4_parse_vol(data, length, &w, &h) == 1 && w > 0 && h > 0) {
        *width = w;
        *height = h;
    }
}

bool CCodecMpeg4::IsKeyFrame(const QByteArray& frame)
{
    const int vop = frame.indexOf(QByteArray::fromRawData(kVopStartCode, 4));
    if (vop < 0 || frame.size() - (vop + 4) < kShortestKeyVop)
        return false;
    return (static_cast<unsigned char>(frame[vop + 4]) >> 6) == 0;
}

bool CCodecMpeg4::RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame,
                             int& width, int& height, bool& keyFrame, bool& parameterSet)
{
    parameterSet = false;
    if (!payload || length < 0)
        return false;
    frame.append(reinterpret_cast<const char*>(payload), length);
    if (!hdr || !hdr->Marker())
        return true;
    if (StartsWithConfiguration(frame))
        GetDimension(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size(), &width, &height);
    keyFrame = IsKeyFrame(frame);
    return true;
}

} // namespace Corvix
