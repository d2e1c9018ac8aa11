#pragma once

#include "CLiveStream.h"
#include "CYVODecoderAdapter.h"
#include "CYVOEncoderAdapter.h"
#include "_IAudioCapture.h"

#include <QRect>

#include <list>

class CAudioCapture;
class CThreadPool;
struct _YVOSTREAMDATA2;

// A live channel stream: keeps copies of the channel's frames, decodes them
// one at a time on one worker of the decode pool and draws the pictures into
// the bound views. Carries the channel's two-way audio.
class CYVOLiveStream : public CLiveStream, public _IAudioCapture
{
public:
    // A queue whose frames span more than this much receive time, or that holds this many
    // frames, has fallen behind: it takes no more video frames until the next key frame,
    // which replaces what is still queued then. Decoding keeps up at a lower rate instead of
    // decoding frames too late to show.
    static constexpr qint64 kMaxQueuedSpanMs = 400;
    static constexpr int kMaxQueuedFrames = 25;

    CYVOLiveStream(CYVOManage* session, unsigned long long channel, const QString& deviceGuid,
                   unsigned long long protocolId);
    ~CYVOLiveStream() override;

    void Stop() override;
    void Reset() override;
    bool AddRenderChannel(SELVANTAV2::DispPanel* panel, int view) override;
    void GetAudioInfo(_AV_CODEC_TYPE& codec, int& bits, int& sampleRate) override;
    bool StartAudioCapture() override;
    void StopAudioCapture() override;

    // Takes a frame of the session's live plug-in object; true when the stream
    // kept a copy, which then owns the frame's analytics metadata.
    virtual bool OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame);
    bool GetCaptureAudio(char* data, unsigned long length, void* context) override;
    virtual QString GetRecordFileName();
    virtual QString GetDeviceName();
    virtual bool CheckOperationERecord();
    virtual void RecordStop();
    // Decodes the oldest queued frame; false when there was nothing to do.
    virtual bool OnStreamHandlerCore(int worker);

    void SetFishEyeFilter(unsigned int code, const QString& option);
    int GetFishEyeFilter();
    // Drops the queued frames and their pending decode jobs.
    void ClearBuffer();
    int GetQueueSize();
    // Frames taken from the plug-in or queued that were never decoded.
    long long GetDroppedFrames() const { return m_nDroppedFrames; }
    // Video frames decoded for the views.
    long long GetDecodedFrames() const { return m_nDecodedFrames; }

    // The decode job posted per frame; the key is the stream counter.
    static bool OnStreamHandler(void* context, void* key, int worker);
    // The pool that decodes every live stream.
    static CThreadPool* DecodePool();
    // Drops a panel that goes away from every live stream.
    static void ReleasePanel(SELVANTAV2::DispPanel* panel);

    CYVODecoderAdapter& GetDecoderAdapter() { return m_decoderAdapter; }

    // The display's record of a decoded frame: media kind, picture, sizes, audio
    // format, frame time and analytics metadata; the view is set per target.
    static _MEDIA_INFO_T RenderRecord(const _YVOSTREAMDATA2& copy, _YVODECODEDATA& picture, const QSize& output);

protected:
    bool IsOwnFrame(unsigned long long source, const _YVOSTREAMDATA* frame) const;
    int WorkerIndex(CThreadPool* pool) const;
    // The key of this stream's jobs: its stream counter.
    void* JobKey() const;
    // Waits for a running job of this stream and takes the stream out of reach of its
    // jobs: jobs queued or posted later find nothing to do.
    void DetachJobs();

    // Frame intake (the started state and posting of jobs).
    QMutex m_mtState;
    std::list<_YVOSTREAMDATA2*> m_listFrames;
    QMutex m_mtQueue;
    const int m_nStreamCounter;

private:
    // Whether the frame joins the queue; drops what the queue no longer needs. Under the queue lock.
    bool AdmitFrame(const _YVOSTREAMDATA& frame, CThreadPool* pool);
    bool IsBehind(const _YVOSTREAMDATA& arriving) const;
    // Drops the frame when waiting for a key frame or stale; true when it may be decoded.
    bool PassesVideoChecks(_YVOSTREAMDATA2* copy);
    void DecodeAndRender(_YVOSTREAMDATA2* copy);
    void Drop(_YVOSTREAMDATA2* copy);
    // Drops the queued frames and their pending jobs; the caller holds the queue lock.
    void DropQueued(CThreadPool* pool);
    QSize OutputSize(const _YVOSTREAMDATA2& copy, _YVODECODEDATA& picture);
    void RenderToViews(_MEDIA_INFO_T& record);
    void SetMicMarks(bool on);

    CYVODecoderAdapter m_decoderAdapter;
    std::atomic<bool> m_bWaitKeyFrame{true};
    std::atomic<long long> m_nDroppedFrames{0};
    std::atomic<long long> m_nDecodedFrames{0};
    // Intake waits for a key frame: video frames before it are dropped uncopied. Under the queue lock.
    bool m_bSkipToKeyFrame = true;

    _AV_CODEC_TYPE m_eAudioCodec = AVCODEC_TYPE_G711U;
    int m_nAudioBits = 16;
    int m_nAudioSampleRate = 8000;
    bool m_bCapturing = false;
    CAudioCapture* m_pCapture = nullptr;
    CYVOEncoderAdapter m_encoderAdapter;
};
