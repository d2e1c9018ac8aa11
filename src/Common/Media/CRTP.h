#pragma once

#include "CSDP.h"
#include "RTPFrame.h"
#include "RTPPacket.h"
#include "VideoEsHeaders.h"

#include <QByteArray>

#include <functional>
#include <memory>

class CDecodeMjpeg;
class IRTPOwner;
struct H264FrameKind;

// Turns the RTP packets of one RTSP session into whole frames: JPEG, MPEG-4 Visual and
// H.264 video, linear PCM, G.711, G.726 and AAC audio, ONVIF metadata. Every packet is
// checked against its own lengths; a malformed one is dropped and counted.
class CRTP
{
public:
    CRTP(IRTPOwner* owner, int streamType);
    ~CRTP();

    CRTP(const CRTP&) = delete;
    CRTP& operator=(const CRTP&) = delete;

    void SetNotifyStreamFunction(const std::function<void(const RTPFrame*)>& function);

    // One RTP packet. -1 when it was dropped as malformed, else 0.
    int OnReceive(const char* data, unsigned length);

    // Packets dropped because they were malformed or overran a bound.
    unsigned long long GetBadPacketCount() const { return m_nBadPackets; }

private:
    void _OnReceiveVideoMJpeg(CSDP::_media_t* media);
    void _OnReceiveVideoMpeg4(CSDP::_media_t* media);
    void _OnReceiveVideoH264(CSDP::_media_t* media);
    void _OnReceiveAudio(CSDP::_media_t* media);
    void _OnReceiveAudioAAC(CSDP::_media_t* media);
    void _OnReceiveMetadata();

    // The H.264 frame type of the completed frame; false when the frame is kept as
    // parameter sets instead of being delivered.
    bool ClassifyH264Frame(CSDP::_media_t* media, int* nalType);
    void TakeParameterSets(CSDP::_media_t* media, const H264FrameKind& kind);
    // Keeps the parameter sets of the frame from the unit at from, one by one; true when
    // slices follow them.
    bool KeepParameterSets(int from);
    // The frame's own parameter sets from the unit at from replaced by every kept set.
    void LeadWithParameterSets(int from);
    void KeepParameterSet(const QByteArray& unit);
    void ProcH264SPS(CSDP::_media_t* media, const unsigned char* sps, int length);
    bool DeliverStreamParameterSets(CSDP::_media_t* media);

    void CheckSequence();
    bool AppendToFrame(const unsigned char* data, int length);
    bool FrameFits(qint64 extra);
    void DropFrame();
    void SetPictureSize(CSDP::_media_t* media, int width, int height);
    void SetAudioFormat(int codec, int parameter, int rate);
    void DeliverVideo(const QByteArray& frame);
    bool UpdateDataTime();
    void Deliver();
    int CountBadPacket(const char* reason);

    IRTPOwner* m_pOwner;
    QByteArray m_frame;
    QByteArray m_parameterSets;
    QByteArray m_aacConfig;
    RTPPacket m_packet;
    RTPFrame m_record;
    int m_nLastSequence = 0;
    bool m_bLost = false;
    bool m_bFrameOpen = false;
    std::unique_ptr<CDecodeMjpeg> m_pMjpeg;
    std::unique_ptr<seq_parameter_set_rbsp_t> m_pSps;
    std::function<void(const RTPFrame*)> m_notify;
    unsigned long long m_nBadPackets = 0;
};
