#include "CYVOManager.h"

#include "DeviceInfo.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"

#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

CYVOManager::~CYVOManager()
{
    DeleteAll();
}

void CYVOManager::SetGlobalConfig(QGlobalConfig* pConfig)
{
    m_pConfig = pConfig;
}

QGlobalConfig* CYVOManager::GetGlobalConfig() const
{
    return m_pConfig;
}

int CYVOManager::FindIndex() const
{
    int nID = m_nInOrder;
    while (nID < m_listSessions.size() && m_listSessions.at(nID)->GetID() == nID)
        ++nID;
    return nID;
}

CYVOManage* CYVOManager::Add(JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID, bool bSubscribeEvents)
{
    QWriteLocker lock(&m_lock);
    QSharedPointer<CYVOManage> spSession(
        new CYVOManage(FindIndex(), eType, strDeviceGuid, nModelID, m_pConfig, bSubscribeEvents));
    m_listSessions.append(spSession);
    if (m_nInOrder == m_listSessions.size() - 1 && spSession->GetID() == m_nInOrder)
        ++m_nInOrder;
    return spSession.data();
}

CYVOManage* CYVOManager::Get(int nID) const
{
    return GetSharedPtr(nID).data();
}

QSharedPointer<CYVOManage> CYVOManager::GetSharedPtr(int nID) const
{
    QReadLocker lock(&m_lock);
    if (nID >= 0 && nID < m_nInOrder)
        return m_listSessions.at(nID);
    // The sessions in order hold smaller ids.
    for (int i = m_nInOrder; i < m_listSessions.size(); ++i) {
        if (m_listSessions.at(i)->GetID() == nID)
            return m_listSessions.at(i);
    }
    return {};
}

QList<QSharedPointer<CYVOManage>> CYVOManager::GetAll() const
{
    QReadLocker lock(&m_lock);
    return m_listSessions;
}

int CYVOManager::GetCount() const
{
    QReadLocker lock(&m_lock);
    return m_listSessions.size();
}

void CYVOManager::Delete(int nID)
{
    Delete(QList<int>{nID});
}

void CYVOManager::Delete(const QList<int>& listIDs)
{
    const QSet<int> setIDs(listIDs.cbegin(), listIDs.cend());
    QList<QSharedPointer<CYVOManage>> listGone;
    {
        QReadLocker lock(&m_lock);
        for (const QSharedPointer<CYVOManage>& spEntry : qAsConst(m_listSessions)) {
            if (setIDs.contains(spEntry->GetID())) {
                listGone.append(spEntry);
                spEntry->Disconnect();
            }
        }
    }
    if (listGone.isEmpty())
        return;
    // A queued reconnection would keep the session, and its plug-in, past its registry.
    for (const QSharedPointer<CYVOManage>& spGone : qAsConst(listGone))
        QReconnectManager::GetInstance()->RemoveDevice(unsigned(spGone->GetID()));
    QWriteLocker lock(&m_lock);
    QSet<const CYVOManage*> setGone;
    for (const QSharedPointer<CYVOManage>& spGone : qAsConst(listGone))
        setGone.insert(spGone.data());
    QList<QSharedPointer<CYVOManage>> listKept;
    listKept.reserve(m_listSessions.size() - listGone.size());
    for (const QSharedPointer<CYVOManage>& spEntry : qAsConst(m_listSessions)) {
        if (!setGone.contains(spEntry.data()))
            listKept.append(spEntry);
    }
    m_listSessions.swap(listKept);
    for (int i = 0; i < m_listSessions.size(); ++i) {
        const QSharedPointer<CYVOManage>& spEntry = m_listSessions.at(i);
        if (const TySpDeviceInfo spDevice = m_pConfig ? m_pConfig->GetDevice(spEntry->GetDeviceGuid()) : nullptr) {
            spDevice->SetManagerID(i);
            for (const TySpDeviceInfo& spChild : qAsConst(spDevice->GetChildDevices()))
                spChild->SetManagerID(i);
        }
        spEntry->SetID(i);
    }
    m_nInOrder = m_listSessions.size();
    lock.unlock();
    // The registry's references (the list before the removal) go outside the lock: destroying
    // a session unloads its plug-ins.
    listKept.clear();
}

void CYVOManager::DeleteAll()
{
    {
        QReadLocker lock(&m_lock);
        for (const QSharedPointer<CYVOManage>& spSession : qAsConst(m_listSessions)) {
            spSession->Disconnect();
            spSession->DisconnectPlaybackStream();
        }
    }
    QList<QSharedPointer<CYVOManage>> listReleased;
    {
        QWriteLocker lock(&m_lock);
        listReleased.swap(m_listSessions);
        m_nInOrder = 0;
    }
    for (const QSharedPointer<CYVOManage>& spSession : qAsConst(listReleased))
        QReconnectManager::GetInstance()->RemoveDevice(unsigned(spSession->GetID()));
    while (!listReleased.isEmpty())
        listReleased.removeLast();
}

CYVOManager* GetYVOManager()
{
    static CYVOManager manager;
    return &manager;
}
