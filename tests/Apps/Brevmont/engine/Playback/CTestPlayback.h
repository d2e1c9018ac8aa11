#pragma once

#include "CYVOPlayback.h"

#include <QDateTime>
#include <QMutex>

#include <atomic>
#include <vector>

struct _YVOSTREAMDATA2;

// A playback stream whose clock, pacing and frame handling the test sets; it keeps
// the times of the frames handed to Process.
class CTestPlayback : public CYVOPlayback
{
public:
    CTestPlayback(CPBManage* manager, CYVOManage* session) : CYVOPlayback(manager, session, 0) {}
    ~CTestPlayback() override { Uninitialize(); }

    void SwapDecoderAdapterDispchByDevCh(int, int) override {}
    bool IsClockPaced() override { return paced; }
    QDateTime GetClockTime() override
    {
        QMutexLocker locker(&m_mutex);
        return clock;
    }
    bool Process(void* data, bool) override;
    void SetClock(const QDateTime& time)
    {
        QMutexLocker locker(&m_mutex);
        clock = time;
    }
    std::vector<qint64> Processed()
    {
        QMutexLocker locker(&m_mutex);
        return processed;
    }
    // Makes the queue of a key (timed or not) without a decoder.
    void MakeQueue(int key, bool timed)
    {
        QWriteLocker locker(&m_mtQueueMap);
        StoreQueue(key, timed);
    }
    QSharedPointer<CPlaybackQueue> Queue(int key) { return QueueOf(key); }

    std::atomic<bool> paced{false};
    // Process answers false (not due) while this is set.
    std::atomic<bool> refuse{false};

private:
    QMutex m_mutex;
    QDateTime clock;
    std::vector<qint64> processed;
};

// A copy of a test frame: video (with a frame type and completeness) or audio at a time.
_YVOSTREAMDATA2* TestFrame(bool video, const QDateTime& time, unsigned frameType = 1, unsigned complete = 1,
                           int channel = 0);
