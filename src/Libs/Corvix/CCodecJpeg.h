#pragma once

#include "CRTPCodec.h"
#include "CRtpJpegTables.h"

namespace Corvix {

// JPEG over RTP (RFC 2435): every frame becomes a complete JPEG file, its header rebuilt from
// the RTP/JPEG header of the frame's first packet with the quantisation tables it carries (or
// those computed from Q). Every frame is a key frame.
class CCodecJpeg : public CRTPCodec
{
public:
    static constexpr int kHeaderSize = 605;
    static constexpr int kHeaderSizeWithRestart = 611;

    bool RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame, int& width,
                    int& height, bool& keyFrame, bool& parameterSet) override;
    int GetCodec() const override;
    const char* GetCodecName() const override { return "Jpeg"; }

    // Writes the JPEG header (kHeaderSize bytes, or kHeaderSizeWithRestart with a restart
    // interval) and answers its length. Sizes in pixels; tables of 64 values in zigzag order.
    static int MakeHeader(unsigned char* out, int type, int width, int height, const unsigned char* lumaTable,
                          const unsigned char* chromaTable, unsigned short restartInterval);

private:
    CRtpJpegTables m_tables;
};

} // namespace Corvix
