#include "QDeviceEventManager.h"

#include "CCallTrace.h"

#include <QReadLocker>
#include <QWriteLocker>

QDeviceEventManager* QDeviceEventManager::GetInstance()
{
    static QDeviceEventManager* pInstance = new QDeviceEventManager();
    return pInstance;
}

QSharedPointer<_DEVSTATUS> QDeviceEventManager::AddDeviceStatus(TySpDeviceInfo& spDevice)
{
    CCallTrace::Record("QDeviceEventManager::AddDeviceStatus");
    QSharedPointer<_DEVSTATUS> spStatus(new _DEVSTATUS());
    spStatus->SetDevice(spDevice);
    QWriteLocker lock(&m_lckStatus);
    m_mapStatus.insert(spDevice->GetGuid(), spStatus);
    return spStatus;
}

QSharedPointer<_DEVSTATUS> QDeviceEventManager::GetDeviceStatus(const QString& strGuid) const
{
    QReadLocker lock(&m_lckStatus);
    return m_mapStatus.value(strGuid);
}

int QDeviceEventManager::GetDeviceStatusCount() const
{
    QReadLocker lock(&m_lckStatus);
    return m_mapStatus.size();
}

void QDeviceEventManager::RemoveDeviceStatusAll()
{
    CCallTrace::Record("QDeviceEventManager::RemoveDeviceStatusAll");
    QWriteLocker lock(&m_lckStatus);
    m_mapStatus.clear();
}

void QDeviceEventManager::slotChangeLogginStatus(bool bLogin)
{
    CCallTrace::Record("QDeviceEventManager::slotChangeLogginStatus");
    if (bLogin)
        return;
    QWriteLocker lock(&m_lckStatus);
    m_mapStatus.clear();
}
