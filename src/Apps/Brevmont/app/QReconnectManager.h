#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QSharedPointer>

#include <utility>

class CYVOManage;

// Reconnects device sessions that lost their connection.
class QReconnectManager
{
public:
    static QReconnectManager* GetInstance();

    void Enable(bool bEnable);
    bool IsEnabled() const;
    // Queues the session for reconnection at the due time; a queued session keeps its first entry.
    void AddDevice(const std::pair<QSharedPointer<CYVOManage>, QDateTime>& entry);
    // The due time of a queued session; invalid when it is not queued.
    QDateTime GetDueTime(const CYVOManage* pSession) const;
    int GetDeviceCount() const;
    void ClearDevices();

private:
    QReconnectManager() = default;

    mutable QMutex m_mtDevices;
    bool m_bEnable = true;
    QList<std::pair<QSharedPointer<CYVOManage>, QDateTime>> m_listDevices;
};
