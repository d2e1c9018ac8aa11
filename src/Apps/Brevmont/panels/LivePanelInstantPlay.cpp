// Instant playback in a live view: one playback manager per view, its play controls, the
// time bar of one hour with the minutes that hold recordings, and the playback session's
// callbacks, which reach the GUI thread through queued signals.
#include "LivePanel.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "ConnectChecked.h"
#include "QGlobalConfig.h"
#include "_PLAYBACKDEVICEINFO.h"

#include <QDebug>

#include <list>

namespace SELVANTAV2 {

namespace {

constexpr int kTimeBarMs = 500;
constexpr int kRecInfoMs = 30000;
constexpr qint64 kBarSpanMs = 3600000;
constexpr qint64 kRecInfoLookBackSeconds = 43200;
constexpr int kRecInfoHours = 24;
constexpr int kMaxSpeedStep = 5;
constexpr int kAutomaticStreamType = 2;
constexpr int kSecondStreamViews = 5;

// The time cut down to the whole minute.
QDateTime WholeMinute(const QDateTime& time)
{
    const QTime clock = time.time();
    return time.addMSecs(-qint64(clock.second()) * 1000 - clock.msec());
}

} // namespace

QSharedPointer<CPBManage> LivePanel::CreatePBManage(int view)
{
    QMutexLocker locker(&m_instPlayMutex);
    if (const auto found = m_instPlays.find(view); found != m_instPlays.end())
        return found->second;
    QSharedPointer<CPBManage> manager(new CPBManage(PLAYBACK_MANAGE_SEARCH));
    m_instPlays[view] = manager;
    if (view >= 0 && view < kSlotCount) {
        QMutexLocker guids(&m_instPlayGuidMutex);
        m_instPlayGuids[view] = GetDeviceID(view);
    }
    if (m_instPlays.size() == 1) {
        m_timeBarTimer.start(kTimeBarMs);
        m_recInfoTimer.start(kRecInfoMs);
    }
    return manager;
}

void LivePanel::DeletePBManage(int view)
{
    QSharedPointer<CPBManage> manager;
    QSharedPointer<CYVOManage> session;
    {
        QMutexLocker locker(&m_instPlayMutex);
        if (const auto found = m_instPlays.find(view); found != m_instPlays.end()) {
            manager = found->second;
            m_instPlays.erase(found);
            session = m_instPlaySessions[view];
            m_instPlaySessions.erase(view);
            QMutexLocker guids(&m_instPlayGuidMutex);
            if (view >= 0 && view < kSlotCount)
                m_instPlayGuids[view].clear();
        }
        // The view's next instant playback starts afresh from its first range answer.
        m_recEnds.erase(view);
        if (m_instPlays.empty()) {
            m_timeBarTimer.stop();
            m_recInfoTimer.stop();
        }
    }
    if (!manager)
        return;
    // Outside the lock: the disconnect waits for the plug-in's threads, whose answers take it.
    manager->Disconnect();
    manager->SetMainSession(nullptr);
}

QSharedPointer<CPBManage> LivePanel::GetPBManage(int view)
{
    QMutexLocker locker(&m_instPlayMutex);
    const auto found = m_instPlays.find(view);
    return found == m_instPlays.end() ? QSharedPointer<CPBManage>() : found->second;
}

QSharedPointer<CPBManage> LivePanel::ActiveManager(int view)
{
    const QSharedPointer<CPBManage> manager = GetPBManage(view);
    return manager && manager->GetMainSession() ? manager : QSharedPointer<CPBManage>();
}

bool LivePanel::CheckInstPlayChannel(int view, QSharedPointer<DEVICE_INFO>& device)
{
    if (view < 0 || view >= kSlotCount || !device)
        return false;
    QMutexLocker locker(&m_instPlayGuidMutex);
    return !m_instPlayGuids[view].isEmpty() && m_instPlayGuids[view] == device->GetGuid();
}

void LivePanel::slotActInstantPlayback()
{
    if (GetVistrel())
        slotInstantPlayback(GetVistrel()->GetSelect());
}

void LivePanel::InstPlayMinutes(int minutes)
{
    const int view = OccupiedSelect();
    if (view < 0)
        return;
    m_nRewindMs = minutes * 60000;
    slotInstantPlayback(view);
}

void LivePanel::slotActInstPlay1Min()
{
    InstPlayMinutes(1);
}

void LivePanel::slotActInstPlay2Min()
{
    InstPlayMinutes(2);
}

void LivePanel::slotActInstPlay3Min()
{
    InstPlayMinutes(3);
}

void LivePanel::slotActInstPlay5Min()
{
    InstPlayMinutes(5);
}

void LivePanel::slotActInstPlay10Min()
{
    InstPlayMinutes(10);
}

void LivePanel::slotActInstPlay30Min()
{
    InstPlayMinutes(30);
}

void LivePanel::slotActInstPlay60Min()
{
    InstPlayMinutes(60);
}

void LivePanel::slotInstantPlayback(int view)
{
    TySpDeviceInfo device;
    CVistrel* surface = GetVistrel();
    if (!surface || !GetDevice(view, device) || !device)
        return;
    CYVOManage* live = SessionOf(device);
    if (!live || GetPBManage(view))
        return;
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    // The live session's device: a recorder channel plays back through its recorder.
    const QSharedPointer<CYVOManage> session(new CYVOManage(live->GetID(), live->GetDeviceType(),
                                                            live->GetDeviceGuid(), live->GetModelID(),
                                                            registry->GetGlobalConfig(), false));
    surface->SetEnableInstPlay(view, true);
    const QSharedPointer<CPBManage> manager = CreatePBManage(view);
    {
        QMutexLocker locker(&m_instPlayMutex);
        m_instPlaySessions[view] = session;
    }
    manager->SetMainSession(session.data());
    manager->SetDisplayControl(this);
    {
        // A restart gets a fresh record: the closed view left a null entry.
        QMutexLocker locker(&m_recInfoMutex);
        auto& record = m_recInfos[view];
        if (!record)
            record.reset(new COMMONDEFINE::REC_RANGE_1MIN_INFO_EX);
    }
    const int streamType = QGlobalConfig::GetInstance()->GetPBStreamType();
    if (streamType == kAutomaticStreamType)
        session->SetPlaybackStreamType(ViewsPerPage() >= kSecondStreamViews ? 1 : 0);
    else
        session->SetPlaybackStreamType(streamType);
    std::list<_PLAYBACKDEVICEINFO> devices;
    _PLAYBACKDEVICEINFO entry;
    entry.nDisplayChannel = view;
    entry.strGuid = device->GetGuid();
    devices.push_back(entry);
    session->PresetPlaybackDevice(manager.data(), this, &devices);
}

void LivePanel::slotPlayPause(int view, bool)
{
    TySpDeviceInfo device;
    const QSharedPointer<CPBManage> manager = GetDevice(view, device) ? ActiveManager(view) : nullptr;
    if (!manager)
        return;
    if (manager->GetPBState() & CPBManage::PB_PAUSED)
        PlayForward(view, *manager);
    else
        manager->Pause(false);
}

void LivePanel::PlayForward(int view, CPBManage& manager)
{
    manager.Forward(1);
    if (CVistrel* surface = GetVistrel())
        surface->SetForwardSpeed(view, 1);
}

void LivePanel::PlayFast(int view, bool forward)
{
    TySpDeviceInfo device;
    const QSharedPointer<CPBManage> manager = GetDevice(view, device) ? ActiveManager(view) : nullptr;
    if (!manager)
        return;
    const int state = manager->GetPBState();
    const bool playing = state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
    int speed = 1;
    if (playing && manager->GetDirection() == forward)
        speed = manager->GetSpeed() % kMaxSpeedStep + 1;
    qDebug("speed : %d", speed);
    if (forward) {
        manager->Forward(speed);
        GetVistrel()->SetForwardSpeed(view, speed);
    } else {
        manager->Backward(speed);
        GetVistrel()->SetBackwardSpeed(view, speed);
    }
}

void LivePanel::slotFastBackwardPlay(int view)
{
    PlayFast(view, false);
}

void LivePanel::slotFastForwardPlay(int view)
{
    PlayFast(view, true);
}

void LivePanel::slotStepBackward(int view)
{
    TySpDeviceInfo device;
    if (const auto manager = GetDevice(view, device) ? ActiveManager(view) : nullptr)
        manager->StepBackward();
}

void LivePanel::slotStepForward(int view)
{
    TySpDeviceInfo device;
    if (const auto manager = GetDevice(view, device) ? ActiveManager(view) : nullptr)
        manager->StepForward();
}

void LivePanel::slotExport(int) {}

void LivePanel::slotTimeJump(int view, QDateTime time)
{
    TySpDeviceInfo device;
    if (const auto manager = GetDevice(view, device) ? ActiveManager(view) : nullptr)
        manager->TimeJump(time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                          time.time().minute(), time.time().second());
}

void LivePanel::slotCloseInstantPlayback(int view)
{
    // A playback whose connect failed has no main session left, and still closes.
    if (!GetPBManage(view))
        return;
    hide();
    DeletePBManage(view);
    {
        QMutexLocker locker(&m_recInfoMutex);
        m_recInfos[view].reset();
    }
    if (GetVistrel())
        GetVistrel()->SetEnableInstPlay(view, false);
    show();
}

void LivePanel::slotUpdateTimeBar()
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    QMutexLocker locker(&m_instPlayMutex);
    for (const auto& [view, manager] : m_instPlays) {
        const QDateTime cur = manager->GetPlayTime();
        const int state = manager->GetPBState();
        if (!surface->IsBgClick(view) && !surface->IsTimeBarClick(view) && state != CPBManage::PB_STOPPED
            && !(state & CPBManage::PB_PAUSED) && surface->IsVisibleTimeBar(view)) {
            QDateTime start;
            if (surface->GetStartTimeBarTime(view, start)) {
                if (start > cur)
                    surface->SetStartTimeBarTime(view, cur);
                else if (start.msecsTo(cur) >= kBarSpanMs)
                    surface->SetStartTimeBarTime(view, cur.addMSecs(-kBarSpanMs));
            }
            surface->SetCurTimeBar(view, cur);
        }
        std::map<unsigned long long, bool> flags;
        if (GetRecInfo(view, flags)) {
            QMap<qint64, bool> minutes;
            for (const auto& [seconds, recorded] : flags)
                minutes.insert(qint64(seconds), recorded);
            surface->SetRecInfo(view, minutes);
        }
    }
}

bool LivePanel::GetRecInfo(int view, std::map<unsigned long long, bool>& map)
{
    QMutexLocker locker(&m_recInfoMutex);
    const auto found = m_recInfos.find(view);
    if (found == m_recInfos.end() || !found->second)
        return false;
    TySpDeviceInfo device;
    if (!GetDevice(view, device) || !device)
        return false;
    const COMMONDEFINE::REC_RANGE_1MIN_INFO_EX& record = *found->second;
    const int channel = device->GetDeviceChannel();
    if (channel < 0 || channel >= int(record.vecChannels.size()))
        return false;
    const std::vector<int>& minutes = record.vecChannels[size_t(channel)].vecRecType;
    const unsigned long long end = record.nStart + record.nCount * 3600;
    size_t i = 0;
    for (unsigned long long key = record.nStart; key < end; key += 60, ++i)
        map[key] = i < minutes.size() && minutes[i] != 0;
    return true;
}

void LivePanel::slotUpdateRecInfo()
{
    CVistrel* surface = GetVistrel();
    if (!surface)
        return;
    QMutexLocker locker(&m_instPlayMutex);
    for (const auto& [view, manager] : m_instPlays) {
        if (m_recEnds.find(view) == m_recEnds.end())
            continue;
        QDateTime start;
        surface->GetStartTimeBarTime(view, start);
        const QDateTime from = WholeMinute(start).addSecs(-kRecInfoLookBackSeconds);
        qDebug("UpdateRecInfo:: %s", qUtf8Printable(from.toString(Qt::TextDate)));
        manager->UpdateRangeRec1Min(from, kRecInfoHours);
    }
}

void LivePanel::OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime&, const QDateTime& last)
{
    QMetaObject::invokeMethod(
        this, [this, session, last] { ApplyRecEnd(session, last); }, Qt::QueuedConnection);
}

void LivePanel::ApplyRecEnd(CYVOManage* session, const QDateTime& last)
{
    CVistrel* surface = GetVistrel();
    if (!surface || !session)
        return;
    QMutexLocker locker(&m_instPlayMutex);
    const auto found = std::find_if(m_instPlays.begin(), m_instPlays.end(),
                                    [session](const auto& entry) { return entry.second->GetMainSession() == session; });
    if (found == m_instPlays.end())
        return;
    const int view = found->first;
    const bool starting = m_recEnds.find(view) == m_recEnds.end();
    m_recEnds[view] = last;
    const QDateTime minuteEnd = WholeMinute(last);
    surface->SetStartTimeBarTime(view, minuteEnd.addMSecs(-kBarSpanMs));
    const QDateTime position = minuteEnd.addMSecs(-qint64(m_nRewindMs));
    surface->SetCurTimeBar(view, position);
    emit signalTimeJump(view, position);
    // An instant playback plays at once, and its play button shows so.
    if (starting)
        PlayForward(view, *found->second);
    emit signalUpdateRecInfo();
}

void LivePanel::OnDeviceRec1MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info)
{
    if (!info)
        return;
    // The record lives for the delivery only.
    QMetaObject::invokeMethod(
        this, [this, session, copy = *info] { StoreRec1MinInfo(session, copy); }, Qt::QueuedConnection);
}

void LivePanel::StoreRec1MinInfo(CYVOManage* session, const COMMONDEFINE::REC_RANGE_1MIN_INFO_EX& info)
{
    QMutexLocker locker(&m_instPlayMutex);
    for (const auto& [view, manager] : m_instPlays) {
        if (manager->GetMainSession() != session)
            continue;
        QMutexLocker records(&m_recInfoMutex);
        if (auto& record = m_recInfos[view])
            *record = info;
    }
}

void LivePanel::ApplyPlaybackFisheye(int mode)
{
    const int view = GetVistrel() ? GetVistrel()->GetSelect() : -1;
    const QSharedPointer<CPBManage> manager = view >= 0 && view < kSlotCount ? ActiveManager(view) : nullptr;
    if (!manager)
        return;
    const TySpDeviceInfo device = QGlobalConfig::GetInstance()->GetDevice(GetDeviceID(view));
    if (device)
        manager->GetMainSession()->setPlaybackFisheyeFiler(view, mode, device->GetFishEyeLensModel());
}

void LivePanel::slotInstantPBFisheyePanomorphCeiling(bool)
{
    ApplyPlaybackFisheye(0x10000000);
}

void LivePanel::slotInstantPBFisheyePanomorphWall(bool)
{
    ApplyPlaybackFisheye(0x20000000);
}

void LivePanel::slotInstantPBFisheyeQuadCeiling(bool)
{
    ApplyPlaybackFisheye(0x00100000);
}

void LivePanel::slotInstantPBFisheyeQuadWall(bool)
{
    ApplyPlaybackFisheye(0x00200000);
}

} // namespace SELVANTAV2
