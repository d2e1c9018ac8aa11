#include "QReconnectManager.h"

#include "CCallTrace.h"

#include <QMutexLocker>

QReconnectManager* QReconnectManager::GetInstance()
{
    static QReconnectManager* pInstance = new QReconnectManager();
    return pInstance;
}

void QReconnectManager::Enable(bool bEnable)
{
    CCallTrace::Record(bEnable ? "QReconnectManager::Enable(true)" : "QReconnectManager::Enable(false)");
    QMutexLocker lock(&m_mtDevices);
    m_bEnable = bEnable;
}

bool QReconnectManager::IsEnabled() const
{
    QMutexLocker lock(&m_mtDevices);
    return m_bEnable;
}

void QReconnectManager::AddDevice(const std::pair<QSharedPointer<CYVOManage>, QDateTime>& entry)
{
    QMutexLocker lock(&m_mtDevices);
    if (!m_bEnable || !entry.first)
        return;
    for (const auto& queued : qAsConst(m_listDevices)) {
        if (queued.first == entry.first)
            return;
    }
    m_listDevices.append(entry);
}

QDateTime QReconnectManager::GetDueTime(const CYVOManage* pSession) const
{
    QMutexLocker lock(&m_mtDevices);
    for (const auto& queued : m_listDevices) {
        if (queued.first.data() == pSession)
            return queued.second;
    }
    return QDateTime();
}

int QReconnectManager::GetDeviceCount() const
{
    QMutexLocker lock(&m_mtDevices);
    return m_listDevices.size();
}

void QReconnectManager::ClearDevices()
{
    CCallTrace::Record("QReconnectManager::ClearDevices");
    QMutexLocker lock(&m_mtDevices);
    m_listDevices.clear();
}
