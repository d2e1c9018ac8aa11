#pragma once

#include "CMessageSender.h"
#include "CThreadPool.h"

#include <QDateTime>
#include <QMutex>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSharedPointer>

#include <atomic>
#include <functional>
#include <map>

class CPBManage;
class CPlaybackItem;
class CPlaybackQueue;
class CYVOManage;
class DEVICE_INFO;
struct _FISHEYE_CONTROL;

namespace SELVANTAV2 {
class DispPanel;
}

// The playback stream a device session creates for a playback manager: per-channel
// frame queues, the decode workers that empty them, the manager's messages, and the
// frame-time check that throttles jumps and pauses the device while too many frames
// wait. Decoding and drawing belong to the search stream.
class CYVOPlayback : public CMessageSender
{
public:
    // Queued video frames at which the device is paused, and at which it resumes.
    static constexpr int kFlowPauseFrames = 1921;
    static constexpr int kFlowResumeFrames = 959;
    // Queued video frames past which video is dropped up to the next key frame.
    static constexpr int kHardCapFrames = 4 * kFlowPauseFrames;
    // A forward jump of more than this waits for the next wall-clock second.
    static constexpr qint64 kJumpMs = 1500;

    using WallClock = std::function<QDateTime()>;

    CYVOPlayback(CPBManage* manager, CYVOManage* session, unsigned long value);
    ~CYVOPlayback() override;
    CYVOPlayback(const CYVOPlayback&) = delete;
    CYVOPlayback& operator=(const CYVOPlayback&) = delete;

    virtual void Disconnect();
    virtual int AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>& device);
    virtual void UpdateDecoder(int, int) {}
    virtual int FindDecoder(int) { return -1; }
    virtual void RemoveDecoder(int) {}
    virtual void ClearDecoders() {}
    virtual bool Process(void*, bool) { return true; }
    virtual bool newProcess(void*, bool) { return true; }
    virtual void ClearBuffer();
    virtual void SwapDecoderAdapterDispchByDevCh(int deviceChannel, int displayChannel) = 0;
    virtual int SetVideoFilter(int, unsigned, const char*) { return 0; }
    virtual unsigned GetVideoFilter(int) { return 0; }
    virtual void SetFisheyeControl(int, _FISHEYE_CONTROL*) {}
    virtual bool IsClockPaced();
    virtual bool IsCheckTimePlay() { return true; }
    virtual int GetAuxValue1() { return 0; }
    virtual int GetAuxValue2() { return 0; }
    virtual QDateTime GetClockTime() { return QDateTime(); }
    virtual bool Initialize();
    virtual void Uninitialize();
    virtual void AddDecoderJob(int worker);
    virtual int GetNextDecodeID() { return 0; }
    virtual void RefreshVideo(int) {}
    virtual void AddQueue(int key);
    virtual void RemoveQueue(int key);
    virtual void ClearQueues();
    virtual void OnQueueItemRemoved(CPlaybackItem*) {}
    virtual void InitThreadPool() {}
    virtual void UninitThreadPool();
    virtual bool CheckFrameTime(int displayChannel, QDateTime time, bool video);
    virtual void ProcessEvent(int, unsigned, unsigned, bool) {}
    virtual void OnPBManageNotificationHandler(unsigned message, quint64 parameter);

    int GetQueueSize();
    QDateTime GetQueueMinTime();
    QDateTime GetQueueMaxTime();
    void ClearVideo(int displayChannel);
    bool ProcessFisheye(void*, bool, unsigned) { return true; }
    bool IsInitialized();
    // True once the stream is being torn down: frame retries give up.
    bool IsStopping() const { return m_bStopping; }
    // The manager's state word; 0 once the manager is gone.
    int GetManagerState();
    CPBManage* GetPBManage();
    CYVOManage* GetSession() const { return m_pSession; }
    SELVANTAV2::DispPanel* GetDisplayControl() const { return m_pDisplayControl; }
    bool IsFlowPaused();
    // The wall clock of the jump throttle; the current time by default.
    void SetWallClock(WallClock clock);

    static void OnPBManageNotification(unsigned message, quint64 parameter, quint64 context);
    static void OnQueueMessageHandler(unsigned message, quint64 item, quint64 context);
    static bool DecodeWorker(void* stream, void* unused, int worker);
    static bool newDecodeWorker(void* stream, void* unused, int worker);

protected:
    // Creates the queue of a key; the caller holds the queue-map lock for writing.
    void StoreQueue(int key, bool timed);
    QSharedPointer<CPlaybackQueue> QueueOf(int key);
    // The earliest or latest front time of the queues holding video, or the no-time marker.
    QDateTime QueueFrontTime(bool earliest);
    // Calls with the manager while it exists; the manager cannot go meanwhile.
    template <typename Function>
    void WithManager(Function function)
    {
        QReadLocker locker(&m_mtManager);
        if (m_pManager)
            function(*m_pManager);
    }

    SELVANTAV2::DispPanel* const m_pDisplayControl;
    CYVOManage* const m_pSession;
    QReadWriteLock m_mtQueueMap{QReadWriteLock::Recursive};
    QRecursiveMutex m_mtDecoder;
    QRecursiveMutex m_mtTime;
    std::map<int, QSharedPointer<CPlaybackQueue>> m_mapQueues;
    CThreadPool m_pool;

    // Leaves the manager's listeners.
    void Unregister();

private:
    void RunJob(int worker, bool display);
    // Flow control's decision, taken under the time lock: +1 pause, -1 resume, 0 nothing.
    int FlowDecision();

    std::atomic<bool> m_bFlowPaused{false};
    QReadWriteLock m_mtManager{QReadWriteLock::Recursive};
    CPBManage* m_pManager;
    bool m_bPlaying = true;
    qint64 m_nLastFrameTime = 0;
    qint64 m_nLastHeldSecond = 0;
    bool m_bJumpHeld = false;
    bool m_bInitialized = false;
    std::atomic<bool> m_bStopping{false};
    int m_nStateCache = 0;
    WallClock m_wallClock;
};
