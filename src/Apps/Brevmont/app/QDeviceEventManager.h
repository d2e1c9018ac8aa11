#pragma once

#include "CServiceThread.h"
#include "DevStatus.h"
#include "DeviceInfo.h"
#include "EventInType.h"
#include "EventPolicyStruct.h"
#include "Timeb64.h"
#include "YvoEventType.h"
#include "_META_INFO_T.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

class CVistrel;

// Turns device events into policy actions on a thread of its own, and keeps the latest
// event of every device and code, the live status of every device and the event displays.
// Nothing here touches widgets: the actions reach the main window through queued signals.
class QDeviceEventManager : public QObject
{
    Q_OBJECT

public:
    // The latest report of one event code of a device.
    struct _EVENT_INFO {
        int value = 0;
        __timeb64 time{};
        int extra = 0;
        // When the workstation stored the report (milliseconds since the epoch).
        qint64 stored = 0;
    };

    // Events queued beyond this drop the oldest.
    static constexpr int kMaxQueuedEvents = 10000;
    static constexpr int kDefaultDwellMs = 3000;
    // The event data of motion and analytics events.
    static constexpr int kMotionDataBytes = 32;
    // The event thread's pause between looks at the queue.
    static constexpr unsigned long kLoopMs = 100;

    static QDeviceEventManager* GetInstance();
    ~QDeviceEventManager() override;
    QDeviceEventManager(const QDeviceEventManager&) = delete;
    QDeviceEventManager& operator=(const QDeviceEventManager&) = delete;

    // Queues a device event; data is read during the call, as much as the code defines
    // (32 bytes for motion and analytics, a 32-bit number for alarm and trigger, 64 bits
    // for audio). Other codes are dropped.
    void AddEvent(unsigned int code, QString guid, __timeb64 time, void* data);
    // The bytes of event data that AddEvent reads for the code; 0 for codes it drops.
    static int EventDataSize(unsigned int code);
    void insertEvent(QSharedPointer<KUV::_META_INFO_T> spEvent);
    // Drops the device's queued events and waits until the event thread has left the device.
    void RemoveEvent(QString guid);
    void ClearEventAll();
    // False at once while events are queued; true after at most a second when none is.
    bool waitEventQueueEmpty();
    // The queued events, oldest first.
    QList<QSharedPointer<KUV::_META_INFO_T>> GetQueuedEvents();
    TySpDeviceInfo GetCurrentProcessDevice();
    void StartProcess();
    void StopProcess();
    bool IsRun();
    // Ends the event thread and waits for it.
    void setFinishThread(bool bFinish);
    // Wakes the event thread, when there is one, to take what waited for the login (and log
    // what the bound dropped).
    static void WakeAtLogin();

    // Applies the matching policies of the logged-in user to one event; their keys.
    QStringList EventAction(TySpDeviceInfo spDevice, eEventInType eType, int nNumber);
    // The decimal number stored under the key of the policy's event-out values; false when
    // the key is missing or holds no number.
    static bool ReadEventOutNumber(const tagEventPolicyStruct& policy, const char* key, int& value);

    // Latest event per device and code.
    void UpdateEventInfo(QString guid, YVO_EVENT_TYPE code, __timeb64* time, int value, int extra);
    _EVENT_INFO GetEventInfo(QString guid, YVO_EVENT_TYPE code);
    // The mark of a view of the device: 6 while an alarm is valid, else 2 while motion is,
    // else the OR of the valid codes; an entry is valid for the dwell time after it was
    // stored. Every stored code counts without a time.
    int GetValidEvent(QString guid, __timeb64* now);
    int GetEventDwellTime();
    void SetEventDwellTime(int nSeconds);

    // Live status of the devices.
    QSharedPointer<_DEVSTATUS> AddDeviceStatus(TySpDeviceInfo& spDevice);
    // Replaces the record of a device that has one; false otherwise.
    bool AddDeviceStatus(QString guid, QSharedPointer<_DEVSTATUS>& spStatus);
    bool GetDeviceStatus(QString guid, QSharedPointer<_DEVSTATUS>& spStatus);
    void RemoveDeviceStatus(QString guid);
    void RemoveDeviceStatusAll();

    // Event displays per device.
    void AddEventDisp(QString guid, CVistrel* pDisplay);
    void RemoveEventDisp(QString guid, CVistrel* pDisplay);
    void UpdateEventDisp(QString guid);
    bool HasEventDisp(QString guid);

signals:
    void finished();
    void signalPlaySound(QString sSoundFilePath);
    void signalShowEventPopupWindow(TySpDeviceInfo spDeviceInfo, int nScreenIndex, int nDwellTime);
    void signalDoManualTrigger(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void signalDoPTZ(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void signalViewEventChannel(int eClassifcation, NOTIFY_DEVICE_EVENT NotifyEvent);
    // Start or extend the emergency recording of the device, on the main window's thread.
    void signalEmergencyRecord(TySpDeviceInfo spDeviceInfo);

public slots:
    void process();
    void slotChangeLogginStatus(bool bLogin);

private:
    QDeviceEventManager();

    void init();
    void WakeThread();
    void postProcess(QSharedPointer<KUV::_META_INFO_T> spEvent);
    void SetCurrentDevice(const TySpDeviceInfo& spDevice);
    // Takes the queued events, logging how many the bound dropped.
    QList<QSharedPointer<KUV::_META_INFO_T>> TakeQueue();
    bool HasQueuedEvents();
    // Queued events, or a drop count not logged yet.
    bool HasPendingWork();
    // One policy's action; false when its schedule holds it back.
    bool ApplyPolicy(const TySpEventPolicy& spPolicy);
    // Emits the signal for every target device, a recorder as its channels.
    template <class Emit> void ForEachTargetCamera(const TySpEventPolicy& spPolicy, Emit emitFor);
    // Hands the event to the live event list and the configuration hub, once a main window is up.
    void Notify(const TySpDeviceInfo& spDevice, const _NOTIFY_DEVICE_EVENT& record);

    static QDeviceEventManager* pDeviceEventManager;
    static QMutex initDeviceEventMgrMutex;

    TySpDeviceInfo m_spCurrentDevice;
    QMutex m_mtWake;
    QWaitCondition m_cvWake;
    QList<QSharedPointer<KUV::_META_INFO_T>> m_listEvents;
    QReadWriteLock m_lckEvents;
    int m_nDropped = 0;

    QMap<QString, QMap<YVO_EVENT_TYPE, _EVENT_INFO>> m_mapEventInfo;
    QReadWriteLock m_lckEventInfo;
    QMap<QString, QSharedPointer<_DEVSTATUS>> m_mapDeviceStatus;
    QReadWriteLock m_lckDeviceStatus;
    QMap<QString, QSet<CVistrel*>> m_mapEventDisp;
    QReadWriteLock m_lckEventDisp;

    std::atomic<bool> m_bRun{false};
    std::atomic<bool> m_bFinish{false};
    CServiceThread m_thread;
    QMutex m_mtDwell;
    int m_nDwellMs = kDefaultDwellMs;
};
