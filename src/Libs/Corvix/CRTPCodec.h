#pragma once

#include "RTP_HDR.h"

#include <QByteArray>

namespace Corvix {

class CBaseRTPStream;

// A depacketiser of one video codec: appends one RTP payload at a time to the frame being
// built, finds the picture size and, at the packet that ends a frame (the marker), tells
// whether the frame is a key frame.
class CRTPCodec
{
public:
    virtual ~CRTPCodec() = default;

    // Runs when the stream starts; false ends the stream.
    virtual bool InitCodec(CBaseRTPStream*) { return true; }
    // Appends the payload to frame. False for a payload that breaks the frame, which the
    // stream then drops.
    virtual bool RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame,
                            int& width, int& height, bool& keyFrame, bool& parameterSet) = 0;
    // The codec value of the frame records.
    virtual int GetCodec() const = 0;
    virtual const char* GetCodecName() const = 0;
};

} // namespace Corvix
