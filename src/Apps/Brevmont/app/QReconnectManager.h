#pragma once

#include <QList>
#include <QMutex>
#include <QSharedPointer>

class CYVOManage;

// Reconnects device sessions that lost their connection.
class QReconnectManager
{
public:
    static QReconnectManager* GetInstance();

    void Enable(bool bEnable);
    bool IsEnabled() const;
    void AddDevice(const QSharedPointer<CYVOManage>& spSession);
    int GetDeviceCount() const;
    void ClearDevices();

private:
    QReconnectManager() = default;

    mutable QMutex m_mtDevices;
    bool m_bEnable = true;
    QList<QSharedPointer<CYVOManage>> m_listDevices;
};
