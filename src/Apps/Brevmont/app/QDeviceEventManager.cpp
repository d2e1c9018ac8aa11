#include "QDeviceEventManager.h"

#include "CCallTrace.h"

#include <QMutexLocker>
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

bool QDeviceEventManager::GetDeviceStatus(const QString& strGuid, QSharedPointer<_DEVSTATUS>& spStatus) const
{
    QReadLocker lock(&m_lckStatus);
    const auto found = m_mapStatus.constFind(strGuid);
    if (found == m_mapStatus.constEnd())
        return false;
    spStatus = found.value();
    return true;
}

void QDeviceEventManager::AddDeviceStatus(const QString& strGuid, QSharedPointer<_DEVSTATUS>& spStatus)
{
    QWriteLocker lock(&m_lckStatus);
    if (!m_mapStatus.contains(strGuid))
        m_mapStatus.insert(strGuid, spStatus);
}

void QDeviceEventManager::AddEvent(unsigned int nType, const QString& strGuid, __timeb64 time, void* pData)
{
    _DEVICE_EVENT_ITEM item;
    item.nType = nType;
    item.strGuid = strGuid;
    item.time = time;
    if (pData && (nType == 6 || nType == 7))
        item.nValue = *static_cast<const int32_t*>(pData);
    else if (pData && nType == 10)
        item.nValue = *static_cast<const qint64*>(pData);
    QMutexLocker lock(&m_mtEvents);
    m_listEvents.append(item);
}

QList<_DEVICE_EVENT_ITEM> QDeviceEventManager::TakeEvents()
{
    QMutexLocker lock(&m_mtEvents);
    QList<_DEVICE_EVENT_ITEM> events;
    events.swap(m_listEvents);
    return events;
}

void QDeviceEventManager::UpdateEventInfo(const QString& strGuid, int nType, __timeb64* pTime, int nState, int nValue)
{
    _EVENT_INFO_ITEM info;
    if (pTime)
        info.time = *pTime;
    info.nState = nState;
    info.nValue = nValue;
    QMutexLocker lock(&m_mtEvents);
    m_mapEventInfo.insert(qMakePair(strGuid, nType), info);
}

bool QDeviceEventManager::GetEventInfo(const QString& strGuid, int nType, _EVENT_INFO_ITEM& info) const
{
    QMutexLocker lock(&m_mtEvents);
    const auto found = m_mapEventInfo.constFind(qMakePair(strGuid, nType));
    if (found == m_mapEventInfo.constEnd())
        return false;
    info = found.value();
    return true;
}
