#pragma once

#include "CFps.h"
#include "CRTPCodec.h"
#include "CTSFps.h"
#include "Corvix/Corvix.h"
#include "RTPPacket.h"
#include "RTP_HDR.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <memory>

namespace Corvix {

class CBaseDev;
class CThread;

// The receiving end of one playing RTSP session, on a worker of its own: it checks each RTP
// packet, rebuilds video frames with the codec's depacketiser, measures the frame rate and
// hands every frame, and every audio packet, to the device's capture callback. The transport
// variants read the packets; a stream whose worker gives up asks its device to close and
// reopen it.
class CBaseRTPStream
{
public:
    static constexpr int kMaxFrameBytes = 16 * 1024 * 1024;
    // A stream that receives nothing for this long has lost its source.
    static constexpr int kSilenceSeconds = 20;
    static constexpr int kCloseWaitSeconds = 5;

    // timeFormat above 1: the time extension's second word is an NTP fraction, else
    // microseconds.
    explicit CBaseRTPStream(int timeFormat);
    virtual ~CBaseRTPStream();

    CBaseRTPStream(const CBaseRTPStream&) = delete;
    CBaseRTPStream& operator=(const CBaseRTPStream&) = delete;

    // Frame state back to the start; nothing is released.
    void Init();
    // The device whose id, callbacks and audio format the records carry (null: they go
    // nowhere), the caller's stream tag and channel, and the video depacketiser.
    void Attach(CBaseDev* owner, int tag, int channel, std::unique_ptr<CRTPCodec> codec);
    bool Start();
    bool IsRunning() const;
    // Ends the worker, waiting up to 5 s; false (nothing released) when it has not ended.
    bool Close();

    // Reads a packet into hdr (its bounds checked) and converts the header; false for a
    // packet the stream drops: malformed, not version 2, behind a gap inside a frame, or
    // with CSRC entries. A header extension counts only as the ONVIF replay time.
    virtual bool CheckRTP(const unsigned char* data, int length, RTP_HDR* hdr);
    // The packet CheckRTP read last.
    const RTPPacket& GetPacket() const { return m_packet; }

    // Frame records: video with the given bytes, video with the frame being built, audio
    // (false, the record untouched, when the device has no audio codec) and text.
    void GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const unsigned char* data, int length, bool keyFrame,
                   uint64_t frameNo, int width, int height, bool keepRate);
    void GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, bool keepRate);
    bool GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const unsigned char* data, int length);
    void GetStream(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, const char* text);

    void ResetFPS(bool enable);
    // Moves the frame-rate step level; safe from any thread.
    void IncDecFPS(int step);
    bool IsClipExport() const { return m_bClipExport; }
    void SetClipExport(bool on) { m_bClipExport = on; }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetPictureSize(int width, int height);
    // A video record of the bytes with the stream's next frame number, to the capture callback.
    void DeliverVideo(const RTP_HDR* hdr, const QByteArray& data, bool keyFrame, bool keepRate);

    // One RTP packet of the video and of the audio media.
    void OnVideoPacket(const unsigned char* data, int length);
    void OnAudioPacket(const unsigned char* data, int length);

    virtual bool OnThreadStart();
    virtual void OnExit() {}
    virtual void OnNormalExit() {}
    // Asks the device to close the stream and open it again (close-video with reconnect).
    virtual void OnAbnormalExit();

protected:
    virtual bool DoJob() = 0;
    bool NeedToExit() const;
    // Media arrived: the stream is not silent.
    void NoteMedia() { m_lastMedia = std::chrono::steady_clock::now(); }
    bool IsSilent() const;

private:
    class CWorker;

    bool ReadHeader(const unsigned char* data, int length, RTP_HDR* hdr);
    void FillRecord(const RTP_HDR* hdr, CORVIX_CAP_DATA* rec, int mediaType) const;
    void Deliver(CORVIX_CAP_DATA* rec) const;
    void DropFrame(bool marker);
    bool NetworkOrder() const;

    CBaseDev* m_pOwner = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::unique_ptr<CThread> m_worker;
    int m_nTag = -1;
    int m_nChannel = -1;
    bool m_bPrevMarker = true;
    bool m_bHaveSequence = false;
    uint16_t m_nLastSequence = 0;
    bool m_bFrameLost = false; // the frame being built lost a packet: dropped up to its marker
    bool m_bKeyFrame = false;
    QByteArray m_frame;
    uint64_t m_nFrameCounter = 0;
    std::unique_ptr<CRTPCodec> m_codec;
    CFps m_fps;
    CTSFps m_tsFps;
    int m_nTimeFormat;
    bool m_bClipExport = false;
    RTPPacket m_packet;
    std::chrono::steady_clock::time_point m_lastMedia;
    unsigned long long m_nDropped = 0;
};

} // namespace Corvix
