#include "QDeviceStatusManager.h"

#include "CCallTrace.h"

#include <QMutexLocker>
#include <QThread>

namespace {
const unsigned long kWaitStepMs = 10;
} // namespace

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
    if (!bLogin) {
        while (m_bChecking)
            QThread::msleep(kWaitStepMs);
    }
    QMutexLocker lock(&m_mtPause);
    m_bPause = !bLogin;
}
