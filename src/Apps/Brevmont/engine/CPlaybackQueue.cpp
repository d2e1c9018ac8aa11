/*
 * Passes queued playback frames to the owning CYVOPlayback. Dispatch and its variants hold
 * m_mtDispatch for the whole call but m_mtList only while they look at or pop the front, so new
 * frames can be queued while the owner works on one. A popped video item goes to the owner, is
 * announced by message and then released.
 */
#include "CPlaybackQueue.h"

#include "CPBManage.h"
#include "CYVOPlayback.h"
#include "PlaybackTime.h"
#include "_YVOSTREAMDATA2.h"

#include <QDebug>
#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

CPlaybackQueue::CPlaybackQueue(CYVOPlayback* owner, int key, bool timed)
    : m_pOwner(owner), m_nKey(key), m_bTimed(timed)
{
}

CPlaybackQueue::~CPlaybackQueue()
{
    ClearQueue();
}

bool CPlaybackQueue::AddQueue(CPlaybackItem& item)
{
    QWriteLocker locker(&m_mtList);
    if (item.m_eMediaType == AV_MEDIA_VIDEO) {
        // Until a first frame has been accepted, video with a negative frame type is refused;
        // accepted audio also ends this phase.
        if (!m_bFirstAccepted && item.m_nFrameType < 0)
            return false;
        if (m_bDropToKey) {
            // After DropToKeyFrame video is refused until a key frame arrives, while audio still
            // passes.
            if (item.m_nFrameType != CPlaybackItem::kKeyFrameType)
                return false;
            m_bDropToKey = false;
        }
    }
    m_bFirstAccepted = true;
    switch (item.m_eMediaType) {
    case AV_MEDIA_AUDIO: m_listAudio.push_back(item); return true;
    case AV_MEDIA_VIDEO: m_listVideo.push_back(item); return true;
    default: qDebug("???????????"); return true;
    }
}

void CPlaybackQueue::NextFrame(bool)
{
    if (m_bFisheyeMode)
        DispatchFisheye(false);
    else
        Dispatch(false);
}

bool CPlaybackQueue::PassesGate()
{
    const int state = m_pOwner->GetManagerState();
    const bool playing = state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
    // The gate closes only for a timed queue with the hold set while the manager is stopped or
    // paused.
    return playing || !m_bHold || !m_bTimed;
}

bool CPlaybackQueue::TakeFront(std::list<CPlaybackItem>& list, CPlaybackItem& item)
{
    QWriteLocker locker(&m_mtList);
    if (list.empty())
        return false;
    item = list.front();
    list.pop_front();
    return true;
}

void CPlaybackQueue::Deliver(CPlaybackItem& item, bool (CYVOPlayback::*process)(void*, bool))
{
    // Read before the first try, so that a ClearQueue during the wait changes the number and ends
    // the loop.
    const unsigned generation = m_nGeneration;
    while (!(m_pOwner->*process)(item.m_pData, m_pOwner->IsCheckTimePlay())) {
        if (m_pOwner->IsStopping() || generation != m_nGeneration)
            return;
        QThread::msleep(1);
    }
}

void CPlaybackQueue::Announce(CPlaybackItem& item)
{
    // The message carries the address of a local item of the dispatching method, so it is valid
    // only until that method drops it. A receiver that keeps the record must clear m_pData in this
    // item, or the record is released below.
    NotifyMessage(kItemDispatched, reinterpret_cast<quint64>(this), reinterpret_cast<quint64>(&item), false);
    // An owner that did not take the record leaves it to be freed here.
    item.ReleaseData();
}

void CPlaybackQueue::DispatchAudio()
{
    for (;;) {
        CPlaybackItem item;
        {
            QWriteLocker locker(&m_mtList);
            if (m_listAudio.empty())
                return;
            const QDateTime clock = m_pOwner->GetClockTime();
            // Audio 1 s or more ahead of the clock waits.
            if (clock.isValid() && clock.secsTo(m_listAudio.front().m_dtTime) > 0)
                return;
            item = m_listAudio.front();
            m_listAudio.pop_front();
        }
        // Audio is offered once, whatever Process returns, and released without a message.
        m_pOwner->Process(item.m_pData, m_pOwner->IsCheckTimePlay());
        item.ReleaseData();
    }
}

void CPlaybackQueue::Dispatch(bool)
{
    QMutexLocker dispatch(&m_mtDispatch);
    if (!PassesGate())
        return;
    for (;;) {
        // Audio that is due goes out before each video frame, also before the undisplayed ones
        // this loop runs through.
        DispatchAudio();
        CPlaybackItem item;
        {
            QWriteLocker locker(&m_mtList);
            if (m_listVideo.empty())
                return;
            const CPlaybackItem& front = m_listVideo.front();
            // The wait applies only in a timed queue with a clock-paced owner; frames with
            // analytics go out without it.
            if (m_bTimed && m_pOwner->IsClockPaced() && !front.m_bHasAnalytics) {
                const QDateTime clock = m_pOwner->GetClockTime();
                if (clock < front.m_dtTime)
                    return;
            }
            item = front;
            m_listVideo.pop_front();
        }
        Deliver(item, &CYVOPlayback::Process);
        // Read before Announce, which lets receivers change the item.
        const bool shown = item.m_bDisplay;
        Announce(item);
        // Undisplayed frames do not end the call: after ShowLastOnly on five frames that are all
        // due, one call processes four and shows the fifth.
        if (shown)
            return;
    }
}

void CPlaybackQueue::DispatchFisheye(bool)
{
    QMutexLocker dispatch(&m_mtDispatch);
    if (!PassesGate())
        return;
    CPlaybackItem item;
    while (TakeFront(m_listVideo, item)) {
        if (m_bTimed)
            m_pOwner->IsClockPaced();
        while (!m_pOwner->ProcessFisheye(item.m_pData, false, unsigned(m_nFisheyeValue)))
            QThread::msleep(1);
        const bool shown = item.m_eMediaType == AV_MEDIA_VIDEO && item.m_bDisplay;
        // A frame shown while stopped or paused sets the hold, so a timed queue's gate stays shut
        // after it until ClearHold, ClearQueue or a resumed manager opens it.
        if (shown) {
            const int state = m_pOwner->GetManagerState();
            if (state == CPBManage::PB_STOPPED || (state & CPBManage::PB_PAUSED))
                m_bHold = true;
        }
        Announce(item);
        if (shown)
            return;
    }
}

// Takes a single frame through newProcess, without regard to the clock, the display flag or the
// audio list.
void CPlaybackQueue::DispatchDisp()
{
    QMutexLocker dispatch(&m_mtDispatch);
    if (!PassesGate())
        return;
    CPlaybackItem item;
    if (!TakeFront(m_listVideo, item))
        return;
    qDebug() << "[CPlaybackQueue::DispatchDisp]" << item.m_dtTime.toUTC();
    Deliver(item, &CYVOPlayback::newProcess);
    Announce(item);
}

QDateTime CPlaybackQueue::GetFrontTime()
{
    QReadLocker locker(&m_mtList);
    return m_listVideo.empty() ? PlaybackTime::NoTime() : m_listVideo.front().m_dtTime;
}

int CPlaybackQueue::GetSize()
{
    QReadLocker locker(&m_mtList);
    return int(m_listVideo.size());
}

void CPlaybackQueue::FreeList(std::list<CPlaybackItem>& list)
{
    for (CPlaybackItem& item : list)
        item.ReleaseData();
    list.clear();
}

void CPlaybackQueue::ClearQueue()
{
    QWriteLocker locker(&m_mtList);
    // This method does not take m_mtDispatch, since it would then wait for the very Deliver loop
    // that the new generation number ends.
    ++m_nGeneration;
    FreeList(m_listVideo);
    FreeList(m_listAudio);
    m_bHold = false;
    m_bFirstAccepted = false;
    m_bDropToKey = false;
}

void CPlaybackQueue::ShowLastOnly()
{
    QWriteLocker locker(&m_mtList);
    FreeList(m_listAudio);
    if (m_listVideo.empty())
        return;
    // std::prev needs a list that is not empty, which the return above ensures.
    const auto last = std::prev(m_listVideo.end());
    for (auto item = m_listVideo.begin(); item != last; ++item) {
        item->m_bDisplay = false;
        // A video frame of property 0 is decoded and not drawn.
        if (_YVODATAVIDEO* video = item->m_pData ? item->m_pData->Video() : nullptr)
            video->nReserved = 0;
    }
}

int CPlaybackQueue::GetNextSeqNumber()
{
    QMutexLocker locker(&m_mtSequence);
    // Numbers start at 1, also after a reset, because the counter is raised before it is returned.
    return int(++m_nSequence);
}

void CPlaybackQueue::ResetSeqNumber()
{
    QMutexLocker locker(&m_mtSequence);
    m_nSequence = 0;
}
