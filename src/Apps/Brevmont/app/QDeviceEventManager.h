#pragma once

#include "DevStatus.h"
#include "DeviceInfo.h"

#include <QMap>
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
    int GetDeviceStatusCount() const;
    void RemoveDeviceStatusAll();

public slots:
    void slotChangeLogginStatus(bool bLogin);

private:
    QDeviceEventManager() = default;

    mutable QReadWriteLock m_lckStatus;
    QMap<QString, QSharedPointer<_DEVSTATUS>> m_mapStatus;
};
