#pragma once

#include "CMessageSender.h"
#include "CPlaybackItem.h"

#include <QDateTime>
#include <QMutex>
#include <QReadWriteLock>

#include <atomic>
#include <list>

class CYVOPlayback;

// The frames of one playback channel between arrival and display: video and audio
// apart, audio let through once the clock is within a second of it and, in a timed
// queue, each video frame held until the clock reaches it. Every frame taken out goes
// to the owner's Process; message 1 then announces each video item so the owner frees it.
class CPlaybackQueue : public CMessageSender
{
public:
    static constexpr unsigned kItemDispatched = 1;

    CPlaybackQueue(CYVOPlayback* owner, int key, bool timed);
    ~CPlaybackQueue() override;

    bool AddQueue(CPlaybackItem& item);
    void NextFrame(bool);
    void Dispatch(bool);
    void DispatchFisheye(bool);
    void DispatchDisp();
    QDateTime GetFrontTime();
    int GetSize();
    void ClearQueue();
    // The frames the device sent before it paused: the video frames are still decoded, for
    // the references of the frames after them (a step), and only the last one is shown: the
    // picture is then the one the device paused at, which its steps go on from. Audio goes.
    void ShowLastOnly();
    int GetNextSeqNumber();
    void ResetSeqNumber();
    void ClearHold() { m_bHold = false; }
    int GetKey() const { return m_nKey; }
    // Video is refused up to the next key frame.
    void DropToKeyFrame() { m_bDropToKey = true; }

    void SetFisheye(bool mode, int value)
    {
        m_bFisheyeMode = mode;
        m_nFisheyeValue = value;
    }

private:
    bool PassesGate();
    // Hands the frame to the owner until it is taken, the queue is cleared or the owner stops.
    void Deliver(CPlaybackItem& item, bool (CYVOPlayback::*process)(void*, bool));
    void Announce(CPlaybackItem& item);
    void DispatchAudio();
    bool TakeFront(std::list<CPlaybackItem>& list, CPlaybackItem& item);
    static void FreeList(std::list<CPlaybackItem>& list);

    std::atomic<bool> m_bFisheyeMode{false};
    std::atomic<int> m_nFisheyeValue{0};
    CYVOPlayback* const m_pOwner;
    const int m_nKey;
    QReadWriteLock m_mtList{QReadWriteLock::Recursive};
    QMutex m_mtDispatch;
    QMutex m_mtSequence;
    const bool m_bTimed;
    std::atomic<bool> m_bHold{false};
    qint64 m_nSequence = 0;
    bool m_bFirstAccepted = false;
    bool m_bDropToKey = false;
    std::atomic<unsigned> m_nGeneration{0};
    std::list<CPlaybackItem> m_listVideo;
    std::list<CPlaybackItem> m_listAudio;
};
