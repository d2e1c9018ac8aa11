/*
 * Turns play commands into calls on one session object and keeps the playback's state word, play
 * time, speed and direction, announcing changes as messages. A play command stores the new values
 * first and calls the session afterwards, so receivers hear of the change before the session acts
 * on it. Control also comes back the other way: the session calls a static handler with this
 * object's address, and that can pause the playback. Values guarded by a mutex are changed in a
 * short block and announced after it ends, because a receiver may call straight back into a getter
 * that takes the same mutex.
 */
#include "CPBManage.h"

#include "CYVOManage.h"

#include <QMutexLocker>

#include <utility>

namespace {

// Has all 32 low bits set, so a receiver can tell a full reset from the single-level values 1, 2,
// 4 and 8 that the Update...Index methods send.
constexpr quint64 kIndexReset = 0xFFFFFFFFu;

bool IsPlayingState(int state)
{
    return state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
}

// Compares the whole word, not a bit: a paused backward state, 0x10002, does not match.
// IsForwardKind works the same way, so the play-time filter absorbs nothing while the playback is
// paused.
bool IsBackwardKind(int state)
{
    return state == CPBManage::PB_BACKWARD_KIND || state == CPBManage::PB_BACKWARD;
}

bool IsForwardKind(int state)
{
    return state == CPBManage::PB_FORWARD || state == CPBManage::PB_FORWARD_KIND;
}

// setTimeSpec changes the label without converting the clock fields: 14:30 local time becomes
// 14:30 UTC. The play time is kept in this form throughout, so adding seconds or comparing times
// never meets a daylight saving shift.
QDateTime NowAsUtcFields()
{
    QDateTime now = QDateTime::currentDateTime();
    now.setTimeSpec(Qt::UTC);
    return now;
}

} // namespace

CPBManage::CPBManage(PLAYBACK_MANAGE_TYPE type) : m_eType(type)
{
    ResetIndex();
    m_dtPlayTime = NowAsUtcFields();
    m_nSpeed = 1;
}

CPBManage::~CPBManage()
{
    // The handler goes first: the session holds this object's address as context and must not call
    // it during or after destruction. The session must therefore still exist here. Disconnect can
    // then send its messages, and MSG_DESTROYED comes last as the sign to drop the pointer.
    if (m_pSession)
        m_pSession->UnregisterHandler(&CPBManage::OnKuvNotification);
    if (GetPBState() != PB_STOPPED)
        Disconnect();
    Notify(MSG_DESTROYED);
}

void CPBManage::Notify(Message message, quint64 parameter, bool asynchronous)
{
    NotifyMessage(message, reinterpret_cast<quint64>(this), parameter, asynchronous);
}

void CPBManage::SetMainSession(CYVOManage* session)
{
    // Setting the same session again must stop here, or the handler would be taken off and
    // registered anew and MSG_SESSION sent without a change. Null is accepted and detaches the
    // manager.
    if (m_pSession == session)
        return;
    if (m_pSession)
        m_pSession->UnregisterHandler(&CPBManage::OnKuvNotification);
    m_pSession = session;
    if (m_pSession)
        m_pSession->RegisterHandler(&CPBManage::OnKuvNotification, reinterpret_cast<quint64>(this));
    Notify(MSG_SESSION);
}

int CPBManage::GetPBState()
{
    QMutexLocker locker(&m_mtState);
    return m_nState;
}

// Compares and stores under one lock, so when two threads set the same state only one of them
// sends the message. The inner block releases the lock before Notify.
bool CPBManage::StoreState(int state)
{
    {
        QMutexLocker locker(&m_mtState);
        if (m_nState == state)
            return false;
        m_nState = state;
    }
    Notify(MSG_STATE);
    return true;
}

void CPBManage::SetPBState(int state)
{
    StoreState(state);
}

void CPBManage::SetPauseState(bool paused)
{
    int state;
    {
        QMutexLocker locker(&m_mtState);
        // Touches only bit 16 and keeps the kind of play: 4 becomes 0x10004 on pause and 4 again
        // afterwards.
        state = paused ? (m_nState | PB_PAUSED) : (m_nState & ~PB_PAUSED);
        if (state == m_nState)
            return;
        m_nState = state;
    }
    Notify(MSG_STATE);
}

QDateTime CPBManage::GetPlayTime()
{
    QMutexLocker locker(&m_mtTime);
    return m_dtPlayTime;
}

void CPBManage::StoreSpeed(int speed)
{
    // The atomic exchange returns the old value, so the change test needs no lock and a repeated
    // value sends nothing.
    if (m_nSpeed.exchange(speed) != speed)
        Notify(MSG_SPEED);
}

void CPBManage::StoreDirection(bool forward)
{
    if (m_bForward.exchange(forward) != forward)
        Notify(MSG_DIRECTION);
}

bool CPBManage::Connect(PLAYBACK_DIRECTION direction)
{
    return Connect(GetPlayTime(), nullptr, direction);
}

bool CPBManage::Connect(QDateTime time, SELVANTAV2::DispPanel*, PLAYBACK_DIRECTION direction)
{
    if (!m_pSession)
        return false;
    // The state is stored before the session is asked, so it already shows the direction while the
    // stream opens. With PLAYBACK_NONE it stays untouched until the connection has succeeded.
    if (direction == PLAYBACK_BACKWARD)
        StoreState(PB_BACKWARD);
    else if (direction == PLAYBACK_FORWARD)
        StoreState(PB_FORWARD);
    const bool answered = m_pSession->ConnectPlaybackStream(this, m_pCallback, time, direction, 7, m_nOverlapSection);
    // A session whose device connection failed has no playback: no "playing" without video.
    if (!answered || !m_pSession->IsPlaybackInitialized()) {
        // Keeps the direction that was asked for and only adds the pause bit: a failed forward
        // start ends as 0x10004.
        if (direction != PLAYBACK_NONE)
            SetPauseState(true);
        return false;
    }
    if (direction == PLAYBACK_NONE)
        StoreState(PB_FORWARD | PB_PAUSED);
    // Runs after the state is stored because the filter reads that state. When the time came from
    // GetPlayTime it normally equals the stored one, and no MSG_TIME goes out.
    SetPlaybackTimeCore(time, true);
    return true;
}

void CPBManage::Forward(int speed)
{
    if (!m_pSession)
        return;
    if (m_pSession->IsPlaybackInitialized())
        DoPlay(true, speed);
    else
        Connect(PLAYBACK_FORWARD);
}

void CPBManage::Backward(int speed)
{
    if (!m_pSession)
        return;
    if (m_pSession->IsPlaybackInitialized())
        DoPlay(false, speed);
    else
        Connect(PLAYBACK_BACKWARD);
}

void CPBManage::DoPlay(bool forward, int speed)
{
    if (!m_pSession)
        return;
    StoreSpeed(speed);
    StoreDirection(forward);
    // Replaces the whole word, so a pause bit left from before is cleared and play starts at once.
    StoreState(forward ? PB_FORWARD : PB_BACKWARD);
    if (forward)
        m_pSession->ForwardPlay(speed);
    else
        m_pSession->BackwardPlay(speed);
}

void CPBManage::Speed(int level)
{
    StoreSpeed(level);
    if (!m_pSession)
        return;
    const int state = GetPBState();
    m_pSession->SetPlaybackSpeed(level, IsForwardKind(state));
}

void CPBManage::Pause(bool flag)
{
    if (!m_pSession)
        return;
    {
        QMutexLocker locker(&m_mtState);
        // Test and set share one lock, so of two simultaneous calls only the first reaches the
        // session. A stopped playback is left alone and does not become "stopped and paused".
        if (m_nState == PB_STOPPED || (m_nState & PB_PAUSED))
            return;
        m_nState |= PB_PAUSED;
    }
    Notify(MSG_STATE);
    m_pSession->Pause(flag);
}

void CPBManage::Resume()
{
    if (!m_pSession)
        return;
    {
        QMutexLocker locker(&m_mtState);
        if (!(m_nState & PB_PAUSED))
            return;
        m_nState &= ~PB_PAUSED;
    }
    Notify(MSG_STATE);
    m_pSession->Resume();
}

void CPBManage::Step(bool forward)
{
    if (!m_pSession)
        return;
    // A step needs a playback that stands still. A running one is paused first; a missing one is
    // opened with PLAYBACK_NONE, which leaves it paused at the stored play time. If that fails,
    // neither direction nor step is announced.
    if (m_pSession->IsPlaybackInitialized()) {
        if (IsPlayingState(GetPBState()))
            Pause(true);
    } else if (!Connect(PLAYBACK_NONE)) {
        return;
    }
    StoreDirection(forward);
    Notify(MSG_STEP);
    if (forward)
        m_pSession->StepForward();
    else
        m_pSession->StepBackward();
}

void CPBManage::StepForward()
{
    Step(true);
}

void CPBManage::StepBackward()
{
    Step(false);
}

void CPBManage::TimeJump(int year, int month, int day, int hour, int minute, int second)
{
    const QDateTime time(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    if (!m_pSession) {
        SetPlaybackTimeCore(time, true);
        return;
    }
    // The filter is off because a jump is deliberate: during forward play a jump 30 seconds back
    // would otherwise be absorbed and send no MSG_TIME. The time must be stored before the Connect
    // below, which reads it back through GetPlayTime.
    SetPlaybackTimeCore(time, false);
    Notify(MSG_JUMP);
    if (m_pSession->IsPlaybackInitialized())
        m_pSession->TimeJump(year, month, day, hour, minute, second, m_nOverlapSection);
    else
        Connect(PLAYBACK_NONE);
}

// Passes the clock fields on as they stand, with no zone conversion; the fraction of a second is
// dropped.
void CPBManage::TimeJump(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    TimeJump(date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second());
}

// Works in whole seconds: a time within the stored second is neither stored nor announced. With
// the filter on, a small step against the play direction is stored silently, so displays do not
// jitter. In forward play at 10:01:00, a time of 10:00:30 is 30 seconds back and is absorbed,
// while 10:00:00 is 60 back, over the limit of 59, and sends MSG_TIME.
void CPBManage::SetPlaybackTimeCore(QDateTime time, bool filter)
{
    time.setTimeSpec(Qt::UTC);
    {
        QMutexLocker locker(&m_mtTime);
        const quint32 stored = quint32(m_dtPlayTime.toSecsSinceEpoch());
        const quint32 wanted = quint32(time.toSecsSinceEpoch());
        if (stored == wanted)
            return;
        if (filter) {
            // The state lock is taken only after the time lock is released.
            locker.unlock();
            const int state = GetPBState();
            locker.relock();
            // The order test stands before each subtraction because the values are unsigned:
            // subtracting the larger from the smaller would wrap to a huge number.
            const bool absorbed = (IsBackwardKind(state) && wanted > stored && wanted - stored <= kTimeFilterSeconds)
                                  || (IsForwardKind(state) && wanted < stored && stored - wanted <= kTimeFilterSeconds);
            if (absorbed) {
                m_dtPlayTime = time;
                return;
            }
        }
        m_dtPlayTime = time;
    }
    Notify(MSG_TIME);
}

void CPBManage::Disconnect()
{
    // Called for its side effect: a wanted disconnect forgets the state saved at a connection
    // loss, so that nothing resumes it later. This happens even without a session.
    TakeStateBeforeLoss();
    if (!m_pSession)
        return;
    m_pSession->DisconnectPlaybackStream();
    StoreState(PB_STOPPED);
    StoreDirection(true);
    if (m_nOverlapSection != 0) {
        m_nOverlapSection = 0;
        // The flag is true only while the message is being sent, and the section is already 0 by
        // then, so a receiver called directly sees both.
        m_bOverlapReset = true;
        Notify(MSG_OVERLAP_RESET);
        m_bOverlapReset = false;
    }
    m_pSession->RemovePlaybackDeviceAll();
    ResetIndex();
    StoreSpeed(1);
}

void CPBManage::Refresh(int channel)
{
    if (m_pSession)
        Notify(MSG_REFRESH, quint64(channel), true);
}

void CPBManage::Preview()
{
    if (m_pSession)
        m_pSession->Preview();
}

void CPBManage::RemovePlaybackDevice(unsigned long id, bool flag)
{
    if (m_pSession)
        m_pSession->RemovePlaybackDevice(id, flag);
}

void CPBManage::RemovePlaybackDeviceAll()
{
    if (m_pSession)
        m_pSession->RemovePlaybackDeviceAll();
}

int CPBManage::GetFrameQueueSize()
{
    return m_pSession ? m_pSession->GetYVOQueueSize() : 0;
}

bool CPBManage::UpdateRecRange()
{
    return m_pSession && m_pSession->requestRecStartEndInfo();
}

bool CPBManage::UpdateRangeRec1Min(const QDateTime& time, int count)
{
    return m_pSession && m_pSession->requestRangeRec1MinInfo(QDateTime(time), count);
}

bool CPBManage::UpdateRangeRec30Min(const QDateTime& time, int count)
{
    return m_pSession && m_pSession->requestRangeRec30MinInfo(QDateTime(time), count);
}

bool CPBManage::UpdateRangeRec1Day(const QDateTime& time, int count)
{
    return m_pSession && m_pSession->requestRangeRec1DayInfo(QDateTime(time), count);
}

bool CPBManage::requestThumbnail(int channel, QDateTime time, quint64 key, int n)
{
    return m_pSession && m_pSession->RequestThumbnail(channel, time, key, n);
}

void CPBManage::ResetIndexBits()
{
    for (bool& updated : m_bIndexUpdated)
        updated = false;
    m_monthIndex.Reset(true);
    m_dayIndex.Reset(true);
    m_hourIndex.Reset(true);
    m_minuteIndex.Reset(true);
    m_secondIndex.Reset(false);
}

void CPBManage::ResetIndex()
{
    ResetIndexBits();
    Notify(MSG_INDEX, kIndexReset);
}

void CPBManage::UpdateMonthIndex(const QDateTime&)
{
    m_nIndexYear = 2016;
    m_bIndexUpdated[INDEX_MONTH] = true;
    Notify(MSG_INDEX, 1);
}

void CPBManage::UpdateDayIndex(const QDateTime&, bool)
{
    m_bIndexUpdated[INDEX_DAY] = true;
    Notify(MSG_INDEX, 2);
}

void CPBManage::UpdateHourIndex(const QDateTime&)
{
    m_bIndexUpdated[INDEX_HOUR] = true;
    Notify(MSG_INDEX, 4);
}

void CPBManage::UpdateMinuteIndex(const QDateTime&)
{
    m_bIndexUpdated[INDEX_MINUTE] = true;
    Notify(MSG_INDEX, 8);
}

bool CPBManage::IsUpdated(INDEX_TYPE level) const
{
    // The range test comes first and keeps a level outside month to minute from indexing past the
    // array; such a level answers false.
    return level >= INDEX_MONTH && level <= INDEX_MINUTE && m_bIndexUpdated[level];
}

void CPBManage::GetExportEstimate(std::list<int>& channels, const QDateTime& from, const QDateTime& to,
                                  unsigned options, bool flag)
{
    if (m_pSession)
        m_pSession->GetExportEstimate(&channels, from, to, m_nOverlapSection, true, options, flag);
}

KUVMANAGE_EXPORT_FORMAT CPBManage::GetSupportExportFormat() const
{
    if (!m_pSession)
        return KUVMANAGE_EXPORT_NONE;
    switch (m_pSession->GetDeviceType()) {
    case JV_DEVICE_TYPE_CORMORAN:
    case JV_DEVICE_TYPE_ARDOVA_NVR:
    case JV_DEVICE_TYPE_NVR:
    case JV_DEVICE_TYPE_DVR: return KUVMANAGE_EXPORT_ALL;
    default: return KUVMANAGE_EXPORT_MP4;
    }
}

void CPBManage::OnKuvNotification(unsigned message, quint64, quint64 context)
{
    if (context)
        reinterpret_cast<CPBManage*>(context)->OnKuvNotificationCore(message);
}

void CPBManage::OnKuvNotificationCore(unsigned message)
{
    if (message == 0) {
        {
            QMutexLocker locker(&m_mtState);
            // Only a stopped playback becomes ready, as 0x10004, forward and paused. One that
            // already plays or is paused keeps its state when the search connection comes up.
            if (m_nState != PB_STOPPED)
                return;
            m_nState = PB_FORWARD | PB_PAUSED;
        }
        Notify(MSG_STATE);
    } else if (message == 1 || message == 2) {
        PauseForLoss();
    }
}

void CPBManage::PauseForLoss()
{
    {
        QMutexLocker locker(&m_mtState);
        if (m_nState == PB_STOPPED)
            return;
        // Saves only a playing state. By a second loss message the playback is already paused, so
        // the first saved state survives. The block must end before SetPauseState, which takes the
        // same non-recursive mutex.
        if (IsPlayingState(m_nState))
            m_nStateBeforeLoss = m_nState;
    }
    SetPauseState(true);
}

int CPBManage::TakeStateBeforeLoss()
{
    QMutexLocker locker(&m_mtState);
    // Reads and clears in one step under the lock, so only one caller can get the saved state; the
    // next one gets PB_STOPPED.
    return std::exchange(m_nStateBeforeLoss, int(PB_STOPPED));
}
