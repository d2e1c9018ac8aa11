#include "CYVOPlayback.h"

#include "CPBManage.h"
#include "CPlaybackQueue.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "DispPanel.h"
#include "PlaybackTime.h"

#include <QDebug>
#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

namespace {

bool IsPlayingState(int state)
{
    return state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
}

bool IsForwardKind(int state)
{
    return state == CPBManage::PB_FORWARD || state == CPBManage::PB_FORWARD_KIND;
}

QDateTime WallNowAsUtcFields()
{
    QDateTime now = QDateTime::currentDateTime();
    now.setTimeSpec(Qt::UTC);
    return now;
}

constexpr int kWorkerWaitSteps = 10;
constexpr int kWorkerWaitMs = 10;

} // namespace

CYVOPlayback::CYVOPlayback(CPBManage* manager, CYVOManage* session, unsigned long)
    : m_pDisplayControl(manager ? manager->GetDisplayControl() : nullptr)
    , m_pSession(session)
    , m_pManager(manager)
    , m_wallClock(&WallNowAsUtcFields)
{
    m_nStateCache = manager ? manager->GetPBState() : 0;
}

CYVOPlayback::~CYVOPlayback()
{
    CYVOPlayback::Uninitialize();
    Unregister();
}

void CYVOPlayback::Disconnect()
{
    if (m_pSession)
        m_pSession->DisconnectPlaybackStream();
}

int CYVOPlayback::AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>&)
{
    return displayChannel;
}

bool CYVOPlayback::Initialize()
{
    QWriteLocker locker(&m_mtQueueMap);
    if (m_bInitialized)
        return true;
    m_bInitialized = true;
    m_bStopping = false;
    // The registration lasts until the stream or the manager goes, so that a stream the
    // session still holds learns of the manager's end (message 9).
    WithManager([this](CPBManage& manager) {
        manager.UnregisterHandler(&CYVOPlayback::OnPBManageNotification);
        manager.RegisterHandler(&CYVOPlayback::OnPBManageNotification, reinterpret_cast<quint64>(this));
    });
    InitThreadPool();
    return true;
}

void CYVOPlayback::Unregister()
{
    WithManager([](CPBManage& manager) { manager.UnregisterHandler(&CYVOPlayback::OnPBManageNotification); });
}

void CYVOPlayback::Uninitialize()
{
    {
        QWriteLocker locker(&m_mtQueueMap);
        if (!m_bInitialized)
            return;
        m_bInitialized = false;
        m_bStopping = true;
    }
    // Workers are joined before the queues and decoders they use go.
    UninitThreadPool();
    ClearDecoders();
    ClearQueues();
}

bool CYVOPlayback::IsInitialized()
{
    QReadLocker locker(&m_mtQueueMap);
    return m_bInitialized;
}

int CYVOPlayback::GetManagerState()
{
    int state = 0;
    WithManager([&state](CPBManage& manager) { state = manager.GetPBState(); });
    return state;
}

CPBManage* CYVOPlayback::GetPBManage()
{
    QReadLocker locker(&m_mtManager);
    return m_pManager;
}

bool CYVOPlayback::IsClockPaced()
{
    bool paced = false;
    WithManager([&paced](CPBManage& manager) {
        paced = IsForwardKind(manager.GetPBState()) && manager.GetSpeed() == 1;
    });
    return paced;
}

void CYVOPlayback::SetWallClock(WallClock clock)
{
    QMutexLocker locker(&m_mtTime);
    m_wallClock = std::move(clock);
}

bool CYVOPlayback::IsFlowPaused()
{
    return m_bFlowPaused;
}

void CYVOPlayback::OnPBManageNotification(unsigned message, quint64 parameter, quint64 context)
{
    if (context)
        reinterpret_cast<CYVOPlayback*>(context)->OnPBManageNotificationHandler(message, parameter);
}

void CYVOPlayback::OnPBManageNotificationHandler(unsigned message, quint64 parameter)
{
    if (message != CPBManage::MSG_DESTROYED && !IsInitialized())
        return;
    switch (message) {
    case CPBManage::MSG_STATE: {
        const int state = GetManagerState();
        QMutexLocker locker(&m_mtTime);
        if (!IsPlayingState(state)) {
            if (IsPlayingState(m_nStateCache))
                m_pool.DeleteAllWorkerFuncParam();
            m_bPlaying = false;
            m_bFlowPaused = false;
        } else {
            m_bPlaying = true;
        }
        m_nStateCache = state;
        break;
    }
    case CPBManage::MSG_DIRECTION:
    case CPBManage::MSG_JUMP: ClearBuffer(); break;
    case CPBManage::MSG_STEP: {
        QReadLocker locker(&m_mtQueueMap);
        for (const auto& entry : m_mapQueues)
            entry.second->ClearHold();
        break;
    }
    case CPBManage::MSG_REFRESH: RefreshVideo(int(parameter)); break;
    case CPBManage::MSG_DESTROYED: {
        Unregister();
        QWriteLocker locker(&m_mtManager);
        m_pManager = nullptr;
        break;
    }
    default: break;
    }
}

void CYVOPlayback::StoreQueue(int key, bool timed)
{
    QSharedPointer<CPlaybackQueue> queue(new CPlaybackQueue(this, key, timed));
    queue->RegisterHandler(&CYVOPlayback::OnQueueMessageHandler, reinterpret_cast<quint64>(this));
    m_mapQueues[key] = queue;
}

void CYVOPlayback::AddQueue(int key)
{
    QWriteLocker locker(&m_mtQueueMap);
    if (m_mapQueues.find(key) == m_mapQueues.end())
        StoreQueue(key, false);
}

void CYVOPlayback::RemoveQueue(int key)
{
    QWriteLocker locker(&m_mtQueueMap);
    m_mapQueues.erase(key);
}

void CYVOPlayback::ClearQueues()
{
    QWriteLocker locker(&m_mtQueueMap);
    m_mapQueues.clear();
}

QSharedPointer<CPlaybackQueue> CYVOPlayback::QueueOf(int key)
{
    QReadLocker locker(&m_mtQueueMap);
    const auto found = m_mapQueues.find(key);
    return found == m_mapQueues.end() ? QSharedPointer<CPlaybackQueue>() : found->second;
}

void CYVOPlayback::OnQueueMessageHandler(unsigned message, quint64 item, quint64 context)
{
    if (message == CPlaybackQueue::kItemDispatched && context && item)
        reinterpret_cast<CYVOPlayback*>(context)->OnQueueItemRemoved(reinterpret_cast<CPlaybackItem*>(item));
}

int CYVOPlayback::GetQueueSize()
{
    QReadLocker locker(&m_mtQueueMap);
    int size = 0;
    for (const auto& entry : m_mapQueues)
        size += entry.second->GetSize();
    return size;
}

QDateTime CYVOPlayback::QueueFrontTime(bool earliest)
{
    QReadLocker locker(&m_mtQueueMap);
    QDateTime found;
    for (const auto& entry : m_mapQueues) {
        const QDateTime front = entry.second->GetFrontTime();
        if (PlaybackTime::IsMarker(front))
            continue;
        if (!found.isValid() || (earliest ? front < found : front > found))
            found = front;
    }
    return found.isValid() ? found : PlaybackTime::NoTime();
}

QDateTime CYVOPlayback::GetQueueMinTime()
{
    return QueueFrontTime(true);
}

QDateTime CYVOPlayback::GetQueueMaxTime()
{
    return QueueFrontTime(false);
}

void CYVOPlayback::ClearBuffer()
{
    {
        QReadLocker locker(&m_mtQueueMap);
        for (const auto& entry : m_mapQueues) {
            entry.second->ClearQueue();
            entry.second->ResetSeqNumber();
        }
    }
    QMutexLocker locker(&m_mtTime);
    m_bFlowPaused = false;
    m_nLastFrameTime = 0;
    m_bJumpHeld = false;
}

void CYVOPlayback::ClearVideo(int displayChannel)
{
    if (m_pDisplayControl && m_pDisplayControl->GetVistrel())
        m_pDisplayControl->GetVistrel()->ClearVideo(displayChannel);
}

void CYVOPlayback::AddDecoderJob(int worker)
{
    m_pool.AddWorkerFuncParam(worker, &CYVOPlayback::DecodeWorker, this, nullptr);
}

bool CYVOPlayback::DecodeWorker(void* stream, void*, int worker)
{
    if (stream)
        static_cast<CYVOPlayback*>(stream)->RunJob(worker, false);
    return true;
}

bool CYVOPlayback::newDecodeWorker(void* stream, void*, int worker)
{
    if (stream)
        static_cast<CYVOPlayback*>(stream)->RunJob(worker, true);
    return true;
}

void CYVOPlayback::RunJob(int worker, bool display)
{
    if (m_bStopping)
        return;
    const QSharedPointer<CPlaybackQueue> queue = QueueOf(worker);
    if (!queue) {
        qDebug() << "CYVOPlayback::DecodeWorker ERROR - Can't find playback queue(Key: " << worker << ")";
        return;
    }
    if (display)
        queue->DispatchDisp();
    else
        queue->NextFrame(false);
}

void CYVOPlayback::UninitThreadPool()
{
    qDebug("CYVOSearchStream thread pool release enter");
    m_pool.SetStop(true);
    m_pool.DeleteAllWorkerFuncParam();
    for (int index = 0; index < m_pool.GetWorkerCount(); ++index) {
        for (int step = 0; step < kWorkerWaitSteps && !m_pool.IsCompleteWork(index); ++step)
            QThread::msleep(kWorkerWaitMs);
    }
    // Release joins every worker, so no job outlives the stream's queues and decoders.
    m_pool.Release();
    qDebug("CYVOSearchStream thread pool release complete");
}

int CYVOPlayback::FlowDecision()
{
    if (!m_bPlaying || !IsPlayingState(GetManagerState()))
        return 0;
    const int queued = GetQueueSize();
    if (queued >= kFlowPauseFrames && !m_bFlowPaused) {
        m_bFlowPaused = true;
        return 1;
    }
    if (queued < kFlowPauseFrames && m_bFlowPaused && queued <= kFlowResumeFrames) {
        m_bFlowPaused = false;
        return -1;
    }
    return 0;
}

bool CYVOPlayback::CheckFrameTime(int, QDateTime time, bool video)
{
    int flow = 0;
    {
        QMutexLocker locker(&m_mtTime);
        const QDateTime now = m_wallClock ? m_wallClock() : WallNowAsUtcFields();
        const qint64 frameMs = time.toMSecsSinceEpoch();
        const int state = GetManagerState();
        if (m_nLastFrameTime != 0 && frameMs != 0 && IsForwardKind(state) && frameMs > m_nLastFrameTime
            && frameMs - m_nLastFrameTime > kJumpMs) {
            // A jump waits for the wall-clock second after the one it was first held in.
            const qint64 second = now.toSecsSinceEpoch();
            if (!m_bJumpHeld) {
                m_bJumpHeld = true;
                m_nLastHeldSecond = second;
                return false;
            }
            if (second == m_nLastHeldSecond)
                return false;
            m_bJumpHeld = false;
        }
        m_nLastFrameTime = frameMs;
        if (video)
            flow = FlowDecision();
    }
    // The session is called without the stream's locks.
    if (flow > 0 && m_pSession) {
        m_pSession->Pause(false);
    } else if (flow < 0 && m_pSession) {
        m_pSession->SetResumeFlag(true);
        m_pSession->Resume();
    }
    return true;
}
