#pragma once

#include "CMMTimer.h"
#include "CMMTimerListener.h"
#include "CPlaybackItem.h"
#include "CYVOPlayback.h"

#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSharedPointer>

#include <atomic>
#include <functional>
#include <map>

class CYVODecoderAdapter;
struct _YVOSTREAMDATA;
struct _YVOSTREAMDATA2;

// The playback stream of a search session: queues the recorded frames of every
// channel, paces them at speed 1 forward with its own 10 ms clock, decodes them on
// one worker per queue and draws them in the playback panel's views; each drawn
// video frame moves the manager's play time.
class CYVOSearchStream : public CYVOPlayback, public CMMTimerListener
{
public:
    // Called for every drawn video frame with its display channel and time.
    using DrawObserver = std::function<void(int displayChannel, const QDateTime& time)>;

    CYVOSearchStream(CPBManage* manager, CYVOManage* session, long long value, long long protocolId,
                     unsigned threadCount);
    ~CYVOSearchStream() override;

    bool Initialize() override;
    void Uninitialize() override;
    void InitThreadPool() override;
    void ClearBuffer() override;
    // The device paused: what it sent before is decoded at once, and of each channel only the
    // last frame is shown.
    void ShowLastQueued();
    void OnPBManageNotificationHandler(unsigned message, quint64 parameter) override;
    bool IsCheckTimePlay() override { return IsClockPaced(); }
    QDateTime GetClockTime() override;
    int GetAuxValue1() override { return m_nAuxValue1; }
    int GetAuxValue2() override { return m_nAuxValue2; }

    // Frames from the plug-in's stream callback.
    static void OnYVOStream(quint64 handle, _YVOSTREAMDATA* record, void* context);
    void OnYVOStreamCore(quint64 handle, _YVOSTREAMDATA* record);
    void AddStreamData(_AV_MEDIA_TYPE media, int frameType, int channel, _YVOSTREAMDATA* record);
    bool Process(void* record, bool check) override;
    bool newProcess(void* record, bool check) override;
    void OnQueueItemRemoved(CPlaybackItem* item) override;

    // Decoders, one per display channel.
    int AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>& device) override;
    void UpdateDecoder(int id, int displayChannel) override;
    int FindDecoder(int displayChannel) override;
    void RemoveDecoder(int displayChannel) override;
    void ClearDecoders() override;
    int GetNextDecodeID() override;
    QSharedPointer<CYVODecoderAdapter> GetDecoderAdapter(int id);
    QSharedPointer<CYVODecoderAdapter> GetDecoderAdapterByDevCh(int deviceChannel);
    void SwapDecoderAdapterDispchByDevCh(int deviceChannel, int displayChannel) override;
    int SetVideoFilter(int displayChannel, unsigned mask, const char* option) override;
    unsigned GetVideoFilter(int displayChannel) override;
    void SetFisheyeControl(int displayChannel, _FISHEYE_CONTROL* control) override;
    void RefreshVideo(int displayChannel) override;
    void AddQueue(int key) override;

    // Clock ticks.
    void Update(CMMTimer& clock) override;
    void Update(CMMTimer& clock, int key) override;
    CMMTimer& GetClock() { return m_clock; }
    unsigned GetThreadCount() const { return m_nThreadCount; }

    // Figures of the run: video frames drawn and dropped, the most video frames queued.
    quint64 GetDrawnFrames() const { return m_nDrawn; }
    quint64 GetDroppedFrames() const { return m_nDropped; }
    int GetQueueHighWater() const { return m_nHighWater; }
    void SetDrawObserver(DrawObserver observer);

private:
    QSharedPointer<CYVODecoderAdapter> CreateDecoder();
    QSharedPointer<CYVODecoderAdapter> AdapterOfDeviceChannel(int deviceChannel);
    int SlotOf(int channel) const { return int(unsigned(channel) % m_nThreadCount); }
    bool IsShown(int displayChannel);
    void StartClock();
    void StopClock();
    void AlignClock(CMMTimer& clock);
    void PostJobs();
    bool QueueFrame(int channel, CPlaybackItem& item);
    void Draw(CYVODecoderAdapter& adapter, _YVOSTREAMDATA2& record, int displayChannel, const QDateTime& time,
              bool moveTime);
    void DropOverCap(int slot, const CPlaybackItem& item);
    static bool RefreshWorker(void* stream, void* displayChannel, int worker);
    void RedrawLastFrame(int displayChannel);

    CMMTimer m_clock;
    int m_nAuxValue1 = 0;
    int m_nAuxValue2 = 0;
    QRecursiveMutex m_mtClock;
    const long long m_nProtocolID;
    const unsigned m_nThreadCount;
    QReadWriteLock m_mtClockCopy;
    QDateTime m_dtClockCopy;
    std::map<int, QSharedPointer<CYVODecoderAdapter>> m_mapDecoders;
    std::atomic<quint64> m_nDrawn{0};
    std::atomic<quint64> m_nDropped{0};
    std::atomic<int> m_nHighWater{0};
    std::atomic<bool> m_bCapLogged{false};
    QMutex m_mtObserver;
    DrawObserver m_drawObserver;
};
