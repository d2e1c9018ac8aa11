#include "QDeviceStatusManager.h"

#include "CCallTrace.h"

#include <QMutexLocker>

QDeviceStatusManager* QDeviceStatusManager::GetInstance()
{
    static QDeviceStatusManager* pInstance = new QDeviceStatusManager();
    return pInstance;
}

bool QDeviceStatusManager::IsPaused() const
{
    QMutexLocker lock(&m_mtPause);
    return m_bPause;
}

void QDeviceStatusManager::slotChangeLogginStatus(bool bLogin)
{
    CCallTrace::Record("QDeviceStatusManager::slotChangeLogginStatus");
    QMutexLocker lock(&m_mtPause);
    m_bPause = !bLogin;
}
