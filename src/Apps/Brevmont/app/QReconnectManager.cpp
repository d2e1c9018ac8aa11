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

void QReconnectManager::AddDevice(const QSharedPointer<CYVOManage>& spSession)
{
    QMutexLocker lock(&m_mtDevices);
    if (m_bEnable && !m_listDevices.contains(spSession))
        m_listDevices.append(spSession);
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
