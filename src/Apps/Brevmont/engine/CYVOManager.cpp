#include "CYVOManager.h"

#include <QReadLocker>
#include <QWriteLocker>

CYVOManager::~CYVOManager() = default;

void CYVOManager::SetGlobalConfig(QGlobalConfig* pConfig)
{
    QWriteLocker lock(&m_lock);
    m_pConfig = pConfig;
}

QGlobalConfig* CYVOManager::GetGlobalConfig() const
{
    QReadLocker lock(&m_lock);
    return m_pConfig;
}

CYVOManage* CYVOManager::Add(JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID, bool bSubscribeEvents)
{
    QWriteLocker lock(&m_lock);
    int nID = 0;
    while (nID < m_listSessions.size() && m_listSessions.at(nID)->GetID() == nID)
        ++nID;
    QSharedPointer<CYVOManage> spSession(new CYVOManage(nID, eType, strDeviceGuid, nModelID, m_pConfig, bSubscribeEvents));
    m_listSessions.append(spSession);
    return spSession.data();
}

QSharedPointer<CYVOManage> CYVOManager::Get(int nID) const
{
    QReadLocker lock(&m_lock);
    for (const QSharedPointer<CYVOManage>& spSession : m_listSessions) {
        if (spSession->GetID() == nID)
            return spSession;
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
    QWriteLocker lock(&m_lock);
    for (int i = 0; i < m_listSessions.size(); ++i) {
        if (m_listSessions.at(i)->GetID() == nID) {
            m_listSessions.takeAt(i)->Disconnect();
            return;
        }
    }
}

void CYVOManager::DeleteAll()
{
    {
        QReadLocker lock(&m_lock);
        for (const QSharedPointer<CYVOManage>& spSession : qAsConst(m_listSessions))
            spSession->Disconnect();
    }
    QWriteLocker lock(&m_lock);
    m_listSessions.clear();
}

CYVOManager* GetYVOManager()
{
    static CYVOManager manager;
    return &manager;
}
