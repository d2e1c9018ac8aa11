#pragma once

#include "CRTPCodec.h"

namespace Corvix {

// MPEG-4 Visual over RTP (RFC 3016): the payloads form the elementary stream as it is. The
// picture size comes from a video object layer header; a frame whose first VOP is an I-VOP
// is a key frame.
class CCodecMpeg4 : public CRTPCodec
{
public:
    bool RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame, int& width,
                    int& height, bool& keyFrame, bool& parameterSet) override;
    int GetCodec() const override;
    const char* GetCodecName() const override { return "MPEG4"; }

    // The size of the first video object layer header in the data; unchanged without one.
    static void GetDimension(const unsigned char* data, int length, int* width, int* height);
    static bool IsKeyFrame(const QByteArray& frame);
};

} // namespace Corvix
