/*
 * Queues device events and works them off on a thread of its own while somebody is logged in.
 * AddEvent copies an event into the queue and wakes the thread; process() takes the whole queue
 * and gives each event to postProcess, which runs the matching policies and then tells the event
 * list and the e-map. Policies act through signals, emitted on the event thread. Apart from the
 * queue, three maps with a lock each hold the latest event per device and code, the live device
 * status and the event displays.
 */
#include "QDeviceEventManager.h"

#include "CCallTrace.h"
#include "CServiceClock.h"
#include "Basis/Common/EventActionKeys.h"
#include "EventOutType.h"
#include "JvEventTableItemModel.h"
#include "QGlobalConfig.h"
#include "SvContainer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <algorithm>
#include <climits>
#include <cstring>

QDeviceEventManager* QDeviceEventManager::pDeviceEventManager = nullptr;
QMutex QDeviceEventManager::initDeviceEventMgrMutex;

namespace {

constexpr int kNoPolicy = -1;
constexpr int kNoNumber = -1;
constexpr int kEventSpotCount = 4;

// What the event thread makes of one device event.
struct EventMapping {
    // The in-type selects the policies, the action number goes into that lookup, and the record
    // number is what the event list and the e-map receive.
    int inType = kNoPolicy;
    int actionNumber = kNoNumber;
    int recordNumber = kNoNumber;
};

// A code without a case gets neither a policy nor a number, but postProcess still reports the
// event.
EventMapping MapEvent(unsigned int code, quint32 firstWord)
{
    const int word = static_cast<int>(firstWord);
    switch (code) {
    case YVO_EVENT_MOTION: return {EVENT_IN_MOTION, kNoNumber, kNoNumber};
    case YVO_EVENT_ALARM:
        // Only alarms 1 and 2 have an in-type. An alarm with the word 5 ends up as no policy, no
        // action number and record number 5, so it is reported but starts nothing.
        if (word == 1 || word == 2)
            return {word == 1 ? EVENT_IN_ALARM_1 : EVENT_IN_ALARM_2, word, word};
        return {kNoPolicy, kNoNumber, word};
    case YVO_EVENT_TRIGGER: return {EVENT_IN_TRIGGER, word, word};
    case YVO_EVENT_AUDIO: return {EVENT_IN_AUDIO, kNoNumber, kNoNumber};
    case YVO_EVENT_VA_LINE: return {EVENT_IN_VA_LINE, kNoNumber, kNoNumber};
    case YVO_EVENT_VA_FIELD: return {EVENT_IN_VA_FIELD, kNoNumber, kNoNumber};
    case YVO_EVENT_VA_ABSENCE: return {EVENT_IN_VA_ABSENCE, kNoNumber, kNoNumber};
    default: return {};
    }
}

// The schedule's flag for the day and hour; a schedule lacking either holds the policy back.
bool IsScheduled(const tagEventPolicyStruct& policy, const QDateTime& now)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday and the hour from 0 to 23: Sunday 14:30
    // reads entry 14 under key 7. The size test keeps a day with fewer entries from being read
    // past its end.
    const auto day = policy.event_schedule.schedule_map.constFind(now.date().dayOfWeek());
    const int hour = now.time().hour();
    if (day == policy.event_schedule.schedule_map.constEnd() || hour >= day->size()) {
        qDebug("[QDeviceEventManager::EventAction] ERROR - the schedule of policy %s lacks day %d hour %d",
               qUtf8Printable(policy.unique_key), now.date().dayOfWeek(), hour);
        return false;
    }
    return day->at(hour);
}

// A number of the event-out values, 0 when missing or not a number.
int EventOutValue(const tagEventPolicyStruct& policy, const char* key)
{
    // ReadEventOutNumber leaves the value alone when it fails, so this 0 is the default.
    int value = 0;
    QDeviceEventManager::ReadEventOutNumber(policy, key, value);
    return value;
}

// Whether the logged-in user may use the device.
bool IsForLoggedInUser(const TySpDeviceInfo& spDevice)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    if (hub->IsUserDevice(hub->Get_LoginUser(), spDevice->GetGuid()))
        return true;
    qDebug("[QDeviceEventManager::EventAction] INFO - the user may not use %s",
           qUtf8Printable(spDevice->GetDeviceName(true)));
    return false;
}

// For actions that take a single device; the result is null for an empty list or a null first
// entry, so callers have to test it.
TySpDeviceInfo FirstTarget(const tagEventPolicyStruct& policy)
{
    return policy.eventout_devices.isEmpty() ? TySpDeviceInfo() : policy.eventout_devices.first();
}

// A post routine gets no argument, so the manager is looked up here. If the thread has ended
// already, the stop returns at once.
void StopServiceAtExit()
{
    if (QDeviceEventManager* manager = QDeviceEventManager::GetInstance())
        manager->setFinishThread(true);
}

} // namespace

QDeviceEventManager* QDeviceEventManager::GetInstance()
{
    if (!pDeviceEventManager) {
        QMutexLocker locker(&initDeviceEventMgrMutex);
        if (!pDeviceEventManager)
            pDeviceEventManager = new QDeviceEventManager();
    }
    return pDeviceEventManager;
}

QDeviceEventManager::QDeviceEventManager()
{
    // The preference is in seconds; 0 or less leaves the dwell time at its initial value.
    const int stored = QGlobalConfig::GetInstance()->m_stPreference.osd_event_alert;
    if (stored > 0)
        SetEventDwellTime(stored);
    init();
    // The signals are emitted on the event thread, and a queued connection can copy only arguments
    // whose types are registered.
    qRegisterMetaType<_NOTIFY_DEVICE_EVENT>("NOTIFY_DEVICE_EVENT");
    qRegisterMetaType<_NOTIFY_DEVICE_EVENT*>("PNOTIFY_DEVICE_EVENT");
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
    qRegisterMetaType<TySpEventPolicy>("TySpEventPolicy");
}

QDeviceEventManager::~QDeviceEventManager()
{
    // process() runs on this object, so the thread must have ended before the members are
    // destroyed.
    setFinishThread(true);
}

void QDeviceEventManager::init()
{
    m_bRun = true;
    // Stopped before the application object goes, should the shut-down not have done it.
    qAddPostRoutine(StopServiceAtExit);
    // This moves the manager itself onto the new thread. process() then occupies that thread until
    // the finish, so a queued slot call to this object would not run meanwhile.
    m_thread.Start(this, QStringLiteral("QDeviceEventManager"));
}

// ---- Queue and event thread -------------------------------------------------------

int QDeviceEventManager::EventDataSize(unsigned int code)
{
    // The range test relies on the codes between these two enumerators being analytics codes of
    // the same data size.
    if (code == YVO_EVENT_MOTION || (code >= YVO_EVENT_VA_MOTION && code <= YVO_EVENT_VA_INTRUSION))
        return kMotionDataBytes;
    if (code == YVO_EVENT_ALARM || code == YVO_EVENT_TRIGGER || code == YVO_EVENT_RESERVED)
        return int(sizeof(quint32));
    if (code == YVO_EVENT_AUDIO)
        return int(sizeof(quint64));
    return 0;
}

// The data must hold at least EventDataSize(code) bytes. They are copied, so the caller may
// release them after the call; null leaves the event's data as _META_INFO_T sets it up.
void QDeviceEventManager::AddEvent(unsigned int code, QString guid, __timeb64 time, void* data)
{
    const int size = EventDataSize(code);
    if (size == 0)
        return;
    QSharedPointer<KUV::_META_INFO_T> spEvent(new KUV::_META_INFO_T());
    spEvent->nEventCode = code;
    spEvent->strDeviceGuid = guid;
    spEvent->time = time;
    if (data)
        std::memcpy(spEvent->data, data, size_t(size));
    insertEvent(spEvent);
}

void QDeviceEventManager::insertEvent(QSharedPointer<KUV::_META_INFO_T> spEvent)
{
    if (!m_bRun || !spEvent)
        return;
    {
        QWriteLocker locker(&m_lckEvents);
        // The queue is bounded because events pile up while nobody is logged in; when it is full
        // the oldest makes room for the new one. Only the first drop since the last TakeQueue is
        // logged here, and TakeQueue logs the total: 5 drops in between give one warning here and
        // one there with the number 5.
        if (m_listEvents.size() >= kMaxQueuedEvents) {
            m_listEvents.removeFirst();
            if (m_nDropped++ == 0)
                qWarning("[QDeviceEventManager::insertEvent] ERROR - %d events queued, dropping the oldest",
                         kMaxQueuedEvents);
        }
        m_listEvents.append(spEvent);
    }
    // The queue lock must be released by now: process() holds m_mtWake while it takes the queue
    // lock, so taking the two in the opposite order here could deadlock.
    WakeThread();
}

QList<QSharedPointer<KUV::_META_INFO_T>> QDeviceEventManager::TakeQueue()
{
    QList<QSharedPointer<KUV::_META_INFO_T>> batch;
    int dropped = 0;
    {
        QWriteLocker locker(&m_lckEvents);
        // Swapping with an empty list keeps the lock short; the events are then handled without
        // it, so AddEvent is not held up by a slow action.
        batch.swap(m_listEvents);
        std::swap(dropped, m_nDropped);
    }
    if (dropped > 0)
        qWarning("[QDeviceEventManager::process] ERROR - %d events were dropped while they waited", dropped);
    return batch;
}

void QDeviceEventManager::RemoveEvent(QString guid)
{
    {
        QWriteLocker locker(&m_lckEvents);
        m_listEvents.erase(std::remove_if(m_listEvents.begin(), m_listEvents.end(),
                                          [&guid](const QSharedPointer<KUV::_META_INFO_T>& spEvent) {
                                              return spEvent->strDeviceGuid == guid;
                                          }),
                           m_listEvents.end());
    }
    // The event thread never waits for this one, so waiting for it ends.
    if (m_thread.IsCurrent())
        return;
    // postProcess publishes its device at the start and clears it at the end, so a null or
    // different device ends the wait. The caller must hold no lock that the event thread needs to
    // finish its event.
    for (;;) {
        const TySpDeviceInfo spCurrent = GetCurrentProcessDevice();
        if (!spCurrent || spCurrent->GetGuid() != guid)
            return;
        QThread::msleep(kLoopMs);
    }
}

void QDeviceEventManager::ClearEventAll()
{
    QWriteLocker locker(&m_lckEvents);
    // The drop count stays, so the next TakeQueue still reports it.
    m_listEvents.clear();
}

// Returns false at once when events are queued. On an empty queue it sleeps until a wake-up, for a
// second at most, and returns true; the result describes the queue before the sleep, so it is true
// even when a new event ended it.
bool QDeviceEventManager::waitEventQueueEmpty()
{
    if (HasQueuedEvents())
        return false;
    QMutexLocker wake(&m_mtWake);
    m_cvWake.wait(&m_mtWake, 1000);
    return true;
}

bool QDeviceEventManager::HasQueuedEvents()
{
    QReadLocker locker(&m_lckEvents);
    return !m_listEvents.isEmpty();
}

bool QDeviceEventManager::HasPendingWork()
{
    QReadLocker locker(&m_lckEvents);
    // A drop count alone is work too: after ClearEventAll the queue can be empty while the drops
    // still have to be logged.
    return !m_listEvents.isEmpty() || m_nDropped > 0;
}

void QDeviceEventManager::WakeAtLogin()
{
    QMutexLocker locker(&initDeviceEventMgrMutex);
    // A login does not create the manager: without one there are no waiting events to wake it for.
    if (pDeviceEventManager)
        pDeviceEventManager->WakeThread();
}

void QDeviceEventManager::WakeThread()
{
    // The mutex is needed although nothing changes under it. process() checks for work and falls
    // asleep while holding it, so a wake-up cannot slip in between the check and the sleep and get
    // lost.
    QMutexLocker wake(&m_mtWake);
    m_cvWake.wakeAll();
}

QList<QSharedPointer<KUV::_META_INFO_T>> QDeviceEventManager::GetQueuedEvents()
{
    QReadLocker locker(&m_lckEvents);
    // The list is a copy, but its pointers lead to the queued events themselves.
    return m_listEvents;
}

TySpDeviceInfo QDeviceEventManager::GetCurrentProcessDevice()
{
    QReadLocker locker(&m_lckEvents);
    return m_spCurrentDevice;
}

void QDeviceEventManager::SetCurrentDevice(const TySpDeviceInfo& spDevice)
{
    // The queue's lock guards the current device as well, because a shared pointer must not be
    // read while another thread assigns it.
    QWriteLocker locker(&m_lckEvents);
    m_spCurrentDevice = spDevice;
}

void QDeviceEventManager::StartProcess()
{
    QWriteLocker locker(&m_lckEvents);
    m_bRun = true;
}

// Turns new events away, while those already queued are still worked off. The thread keeps
// running; setFinishThread is what ends it.
void QDeviceEventManager::StopProcess()
{
    QWriteLocker locker(&m_lckEvents);
    m_bRun = false;
}

bool QDeviceEventManager::IsRun()
{
    QReadLocker locker(&m_lckEvents);
    return m_bRun;
}

// The flag is set before the wake-up, so the woken thread finds it. Stop() then waits for
// process() to return, which happens only with the flag set, so bFinish has to be true; called on
// the event thread itself, Stop() returns at once.
void QDeviceEventManager::setFinishThread(bool bFinish)
{
    m_bFinish = bFinish;
    WakeThread();
    m_thread.Stop();
}

void QDeviceEventManager::process()
{
    while (!m_bFinish) {
        {
            // A queued event or a login wakes the thread; events (or a drop count) that
            // wait for a login are looked at again after kLoopMs.
            QMutexLocker wake(&m_mtWake);
            // Events that arrived while a batch was worked off are picked up after kLoopMs at the
            // latest. The flag is tested again under the mutex, so a finish requested just before
            // is not slept through.
            if (!m_bFinish && HasPendingWork())
                m_cvWake.wait(&m_mtWake, kLoopMs);
            else if (!m_bFinish)
                m_cvWake.wait(&m_mtWake);
        }
        // Nobody logged in: the events wait for the next login.
        if (m_bFinish || !QGlobalConfig::GetInstance()->IsLogined())
            continue;
        // The batch has left the queue for good: events still in it when the finish comes are
        // dropped.
        for (const QSharedPointer<KUV::_META_INFO_T>& spEvent : TakeQueue()) {
            if (m_bFinish)
                break;
            postProcess(spEvent);
            QThread::msleep(1);
        }
    }
    // CServiceThread connects this signal to the thread's quit(), which ends the event loop that
    // called process().
    emit finished();
}

void QDeviceEventManager::postProcess(QSharedPointer<KUV::_META_INFO_T> spEvent)
{
    const TySpDeviceInfo spDevice = QGlobalConfig::GetInstance()->GetDevice(spEvent->strDeviceGuid);
    // An event whose device is not found is dropped without an action or a record.
    if (!spDevice)
        return;
    SetCurrentDevice(spDevice);
    const EventMapping mapping = MapEvent(spEvent->nEventCode, spEvent->FirstWord());
    QStringList listKeys;
    // The policies run before the record is filled in, because it lists the keys of those that
    // were applied.
    if (mapping.inType != kNoPolicy)
        listKeys = EventAction(spDevice, eEventInType(mapping.inType), mapping.actionNumber);

    _NOTIFY_DEVICE_EVENT record;
    // The milliseconds are left out: 12:00:05.700 is recorded as 12:00:05.
    record.time = QDateTime::fromSecsSinceEpoch(spEvent->time.time);
    record.event_code = qint32(spEvent->nEventCode);
    record.device_guid = spDevice->GetGuid();
    record.value = spEvent->nEventCode == YVO_EVENT_AUDIO ? qint64(spEvent->FirstWord()) : 0;
    record.text = spEvent->strText;
    record.number = mapping.recordNumber;
    record.policy_keys = listKeys;
    Notify(spDevice, record);
    // This releases a RemoveEvent that waits for the device. An early return added after the
    // device is set would have to clear it as well.
    SetCurrentDevice(TySpDeviceInfo());
}

void QDeviceEventManager::Notify(const TySpDeviceInfo& spDevice, const _NOTIFY_DEVICE_EVENT& record)
{
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    SvContainer* container = hub->GetSvContainer();
    if (!container)
        return;
    {
        // The model is fetched and called under one lock, so nobody who takes that lock to replace
        // it can do so in between. The slot is called directly and runs on the event thread. The
        // block ends the lock before the e-map is told.
        QWriteLocker locker(container->GetEventModelLock());
        if (UI::JvEventTableItemModel* list = container->GetEventListModel())
            list->slotNewDeviceEvent(record);
    }
    // The same content as the record, except that the device is named by its unique key instead of
    // its GUID.
    _JVDEVICE_EVENT_INFO_T info;
    info.time = record.time;
    info.event_code = record.event_code;
    info.device_unique_key = spDevice->GetUniqueKey();
    info.value = record.value;
    info.text = record.text;
    info.number = record.number;
    info.policy_keys = record.policy_keys;
    hub->ReceivedDeviceEvent(info);
}

// ---- Policy actions ----------------------------------------------------------------

bool QDeviceEventManager::ReadEventOutNumber(const tagEventPolicyStruct& policy, const char* key, int& value)
{
    const auto found = policy.eventout_value_map.constFind(QString::fromLatin1(key));
    if (found == policy.eventout_value_map.constEnd())
        return false;
    bool ok = false;
    const int number = found->toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

QStringList QDeviceEventManager::EventAction(TySpDeviceInfo spDevice, eEventInType eType, int nNumber)
{
    QStringList listKeys;
    for (const TySpEventPolicy& spPolicy : QGlobalConfig::GetInstance()->GetApplyEventPolicy(spDevice, eType, nNumber)) {
        if (ApplyPolicy(spPolicy))
            listKeys.append(spPolicy->unique_key);
    }
    return listKeys;
}

// An NVR among the targets stands for its children: a camera A and an NVR with B and C give calls
// for A, B and C, none for the NVR itself. A camera listed both directly and under its NVR is
// called twice.
template <class Emit> void QDeviceEventManager::ForEachTargetCamera(const TySpEventPolicy& spPolicy, Emit emitFor)
{
    for (const TySpDeviceInfo& spTarget : qAsConst(spPolicy->eventout_devices)) {
        if (!spTarget)
            continue;
        if (!IsNVRDevice(spTarget->GetDeviceType())) {
            emitFor(spTarget);
            continue;
        }
        for (const TySpDeviceInfo& spChild : qAsConst(spTarget->GetChildDevices())) {
            if (spChild)
                emitFor(spChild);
        }
    }
}

bool QDeviceEventManager::ApplyPolicy(const TySpEventPolicy& spPolicy)
{
    // The schedule is checked for the time of processing, not of the event: one that occurred at
    // 08:59 but waited for a login until 09:05 is judged by the flag of hour 9.
    if (!IsScheduled(*spPolicy, CServiceClock::Now())) {
        qDebug("Event Occur!! but not schedules~~");
        return false;
    }
    const tagEventPolicyStruct& policy = *spPolicy;
    switch (policy.eventout_type) {
    case EVENT_OUT_PTZ:
        qDebug("Need PTZ move move!!");
        ForEachTargetCamera(spPolicy, [&](const TySpDeviceInfo& spCamera) { emit signalDoPTZ(spCamera, spPolicy); });
        break;
    case EVENT_OUT_TRIGGER:
        ForEachTargetCamera(spPolicy,
                            [&](const TySpDeviceInfo& spCamera) { emit signalDoManualTrigger(spCamera, spPolicy); });
        break;
    case EVENT_OUT_POPUP: {
        qDebug("Need Event popup~~~");
        // Only the first target is shown, and only to a user who may use it. The dwell time goes
        // out one higher than stored: 4 is sent as 5, and a missing value as 1.
        const TySpDeviceInfo spTarget = FirstTarget(policy);
        if (spTarget && IsForLoggedInUser(spTarget))
            emit signalShowEventPopupWindow(spTarget, EventOutValue(policy, EventActionKey::Monitor),
                                            EventOutValue(policy, EventActionKey::DwellTime) + 1);
        break;
    }
    case EVENT_OUT_EVENT_SPOT: {
        const TySpDeviceInfo spTarget = FirstTarget(policy);
        if (!spTarget || !policy.eventout_value_map.contains(QLatin1String(EventActionKey::Window))
            || !IsForLoggedInUser(spTarget))
            break;
        // The key exists at this point, but a text that is not a number still reads as 0 and
        // selects window 0.
        const int window = EventOutValue(policy, EventActionKey::Window);
        _NOTIFY_DEVICE_EVENT record;
        record.time = CServiceClock::Now();
        record.device_guid = spTarget->GetGuid();
        record.value = EventOutValue(policy, EventActionKey::DwellTime) + 1;
        // Windows 0 to 3 are passed on as they are; others, such as 4 or -2, become -1.
        emit signalViewEventChannel(window >= 0 && window < kEventSpotCount ? window : -1, record);
        break;
    }
    case EVENT_OUT_SOUND: {
        const QString path = policy.eventout_value_map.value(QLatin1String(EventActionKey::SoundPath));
        qDebug() << "emit signalPlaySound" << path;
        // A policy without a sound path still emits the signal, with an empty path.
        emit signalPlaySound(path);
        break;
    }
    case EVENT_OUT_EMERGENCY_RECORD:
        qDebug("Event Out::Emergency Record");
        // Unlike PTZ and trigger, this passes an NVR on as itself and does not split it into its
        // children.
        for (const TySpDeviceInfo& spTarget : qAsConst(policy.eventout_devices)) {
            if (spTarget)
                emit signalEmergencyRecord(spTarget);
        }
        break;
    default:
        break;
    }
    // True means that the schedule let the policy through, even when the action had no target or
    // the type has no case here, so its key is recorded all the same.
    return true;
}

// ---- Latest event per device and code ------------------------------------------------

void QDeviceEventManager::UpdateEventInfo(QString guid, YVO_EVENT_TYPE code, __timeb64* time, int value, int extra)
{
    _EVENT_INFO info;
    info.value = value;
    info.time = time ? *time : CServiceClock::NowTimeb64();
    info.extra = extra;
    // GetValidEvent measures the age from this moment of arrival and not from the event's own
    // time, so a device clock that is off does not change how long the event counts.
    info.stored = CServiceClock::NowMs();
    QWriteLocker locker(&m_lckEventInfo);
    // Only the latest event per device and code is kept; the missing entries are created on the
    // way.
    m_mapEventInfo[guid][code] = info;
}

QDeviceEventManager::_EVENT_INFO QDeviceEventManager::GetEventInfo(QString guid, YVO_EVENT_TYPE code)
{
    QReadLocker locker(&m_lckEventInfo);
    const auto device = m_mapEventInfo.constFind(guid);
    // An unknown device or code gives a default-built _EVENT_INFO.
    return device == m_mapEventInfo.constEnd() ? _EVENT_INFO() : device->value(code);
}

// An alarm wins over motion, and motion over the rest, whose codes are combined with OR: 0x10 and
// 0x20 would give 0x30. The result is 0 when nothing counts; a null time skips the age test, so
// every stored event counts.
int QDeviceEventManager::GetValidEvent(QString guid, __timeb64* now)
{
    // Read before the map is locked, so the two locks are not nested.
    const int dwell = GetEventDwellTime();
    QReadLocker locker(&m_lckEventInfo);
    const auto device = m_mapEventInfo.constFind(guid);
    if (device == m_mapEventInfo.constEnd())
        return 0;
    int others = 0;
    bool alarm = false;
    bool motion = false;
    for (auto entry = device->constBegin(); entry != device->constEnd(); ++entry) {
        // 128 bits: no pair of times overflows.
        const __int128 age = now ? __int128(now->time) * 1000 + now->millitm - entry->stored : 0;
        // With a dwell time of 5000 ms an age of 4999 still counts and 5000 does not. An event
        // stored after the given time has a negative age and counts.
        if (now && age >= dwell)
            continue;
        alarm = alarm || entry.key() == YVO_EVENT_ALARM;
        motion = motion || entry.key() == YVO_EVENT_MOTION;
        others |= int(entry.key());
    }
    return alarm ? int(YVO_EVENT_ALARM) : motion ? int(YVO_EVENT_MOTION) : others;
}

int QDeviceEventManager::GetEventDwellTime()
{
    QMutexLocker locker(&m_mtDwell);
    return m_nDwellMs;
}

void QDeviceEventManager::SetEventDwellTime(int nSeconds)
{
    QMutexLocker locker(&m_mtDwell);
    // The limit is 2147483 seconds, whose 2147483000 ms still fit an int; negative input becomes
    // 0.
    m_nDwellMs = qBound(0, nSeconds, INT_MAX / 1000) * 1000;
}

// ---- Live status of the devices -------------------------------------------------------

QSharedPointer<_DEVSTATUS> QDeviceEventManager::AddDeviceStatus(TySpDeviceInfo& spDevice)
{
    CCallTrace::Record("QDeviceEventManager::AddDeviceStatus");
    QSharedPointer<_DEVSTATUS> spStatus(new _DEVSTATUS());
    spStatus->SetDevice(spDevice);
    QWriteLocker locker(&m_lckDeviceStatus);
    m_mapDeviceStatus.insert(spDevice->GetGuid(), spStatus);
    return spStatus;
}

// Replaces a status but never adds one, so a late update cannot bring back a device that was
// removed.
bool QDeviceEventManager::AddDeviceStatus(QString guid, QSharedPointer<_DEVSTATUS>& spStatus)
{
    QWriteLocker locker(&m_lckDeviceStatus);
    const auto found = m_mapDeviceStatus.find(guid);
    if (found == m_mapDeviceStatus.end())
        return false;
    *found = spStatus;
    return true;
}

bool QDeviceEventManager::GetDeviceStatus(QString guid, QSharedPointer<_DEVSTATUS>& spStatus)
{
    QReadLocker locker(&m_lckDeviceStatus);
    const auto found = m_mapDeviceStatus.constFind(guid);
    if (found == m_mapDeviceStatus.constEnd())
        return false;
    // The lock covers the map, not the status object, which the caller shares with the map from
    // here on. On a miss the caller's pointer stays as it was.
    spStatus = *found;
    return true;
}

void QDeviceEventManager::RemoveDeviceStatus(QString guid)
{
    QWriteLocker locker(&m_lckDeviceStatus);
    m_mapDeviceStatus.remove(guid);
}

void QDeviceEventManager::RemoveDeviceStatusAll()
{
    CCallTrace::Record("QDeviceEventManager::RemoveDeviceStatusAll");
    QWriteLocker locker(&m_lckDeviceStatus);
    m_mapDeviceStatus.clear();
}

void QDeviceEventManager::slotChangeLogginStatus(bool bLogin)
{
    CCallTrace::Record("QDeviceEventManager::slotChangeLogginStatus");
    // Only a logout clears the statuses; the event queue is left alone and waits for the next
    // login.
    if (bLogin)
        return;
    QWriteLocker locker(&m_lckDeviceStatus);
    m_mapDeviceStatus.clear();
}

// ---- Event displays -----------------------------------------------------------------------

void QDeviceEventManager::AddEventDisp(QString guid, CVistrel* pDisplay)
{
    QWriteLocker locker(&m_lckEventDisp);
    // The displays are bare pointers that this class does not own. Adding one twice keeps a single
    // entry, so one RemoveEventDisp takes it out.
    m_mapEventDisp[guid].insert(pDisplay);
}

void QDeviceEventManager::RemoveEventDisp(QString guid, CVistrel* pDisplay)
{
    QWriteLocker locker(&m_lckEventDisp);
    const auto found = m_mapEventDisp.find(guid);
    if (found == m_mapEventDisp.end())
        return;
    found->remove(pDisplay);
    // An empty set has to go too, because HasEventDisp only asks whether the GUID has an entry.
    if (found->isEmpty())
        m_mapEventDisp.erase(found);
}

void QDeviceEventManager::UpdateEventDisp(QString)
{
    // The live panels mark their views themselves from GetValidEvent.
}

bool QDeviceEventManager::HasEventDisp(QString guid)
{
    QReadLocker locker(&m_lckEventDisp);
    return m_mapEventDisp.contains(guid);
}
