#pragma once

#include "CRTPCodec.h"
#include "VideoEsHeaders.h"

namespace Corvix {

// H.264 over RTP (RFC 6184): single NAL units, STAP-A and FU-A into Annex B frames. A frame
// holding an IDR slice is a key frame. The sequence and picture parameter sets of the
// session description go to the capture callback before the first frame.
class CCodecH264 : public CRTPCodec
{
public:
    // NAL units without start codes.
    void SetParameterSets(const QByteArray& sps, const QByteArray& pps);
    void Init();

    bool InitCodec(CBaseRTPStream* stream) override;
    bool RecvStream(const RTP_HDR* hdr, const unsigned char* payload, int length, QByteArray& frame, int& width,
                    int& height, bool& keyFrame, bool& parameterSet) override;
    int GetCodec() const override;
    const char* GetCodecName() const override { return "H264"; }

    // One payload in Annex B form into out (emptied first): the bytes written, 0 for a
    // payload it does not take.
    static int MakeHeader(const unsigned char* payload, int length, QByteArray& out);
    static bool IsKeyFrame(const QByteArray& frame);
    // The result of reading the size from an SPS unit (with its header byte); the unit's
    // type for any other unit.
    int GetDimension(const unsigned char* nal, int length, int* width, int* height);

private:
    bool SendParameterSet(CBaseRTPStream* stream, const QByteArray& set);
    void ReadSizes(const QByteArray& frame, int from, int& width, int& height);

    QByteArray m_sps;
    QByteArray m_pps;
    seq_parameter_set_rbsp_t m_spsRecord{};
};

} // namespace Corvix
