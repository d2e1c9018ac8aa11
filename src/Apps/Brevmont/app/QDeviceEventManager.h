#pragma once

#include "DevStatus.h"
#include "_DEVICE_EVENT_ITEM.h"
#include "_EVENT_INFO_ITEM.h"
#include "DeviceInfo.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>

// Turns device events into policy actions and keeps the live status of every device.
class QDeviceEventManager : public QObject
{
    Q_OBJECT

public:
    static QDeviceEventManager* GetInstance();

    // A new status record for the device, stored under its GUID.
    QSharedPointer<_DEVSTATUS> AddDeviceStatus(TySpDeviceInfo& spDevice);
    QSharedPointer<_DEVSTATUS> GetDeviceStatus(const QString& strGuid) const;
    // False when the device has no status record.
    bool GetDeviceStatus(const QString& strGuid, QSharedPointer<_DEVSTATUS>& spStatus) const;
    // Stores the record under the GUID when the device has none yet.
    void AddDeviceStatus(const QString& strGuid, QSharedPointer<_DEVSTATUS>& spStatus);

    // Queues a device event for the event thread; data is read during the call
    // (an int32 for types 6 and 7, a 64-bit value for type 10).
    void AddEvent(unsigned int nType, const QString& strGuid, __timeb64 time, void* pData);
    // The events queued since the last call, oldest first.
    QList<_DEVICE_EVENT_ITEM> TakeEvents();
    // Stores the latest state of one event type of a device.
    void UpdateEventInfo(const QString& strGuid, int nType, __timeb64* pTime, int nState, int nValue);
    bool GetEventInfo(const QString& strGuid, int nType, _EVENT_INFO_ITEM& info) const;
    int GetDeviceStatusCount() const;
    void RemoveDeviceStatusAll();

public slots:
    void slotChangeLogginStatus(bool bLogin);

private:
    QDeviceEventManager() = default;

    mutable QReadWriteLock m_lckStatus;
    QMap<QString, QSharedPointer<_DEVSTATUS>> m_mapStatus;
    mutable QMutex m_mtEvents;
    QList<_DEVICE_EVENT_ITEM> m_listEvents;
    QMap<QPair<QString, int>, _EVENT_INFO_ITEM> m_mapEventInfo;
};
