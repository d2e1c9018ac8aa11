#pragma once

#include "CYVOManage.h"

#include <QList>
#include <QReadWriteLock>
#include <QSharedPointer>

// The registry of device sessions used with one configuration hub.
class CYVOManager
{
public:
    CYVOManager() = default;
    virtual ~CYVOManager();
    CYVOManager(const CYVOManager&) = delete;
    CYVOManager& operator=(const CYVOManager&) = delete;

    void SetGlobalConfig(QGlobalConfig* pConfig);
    QGlobalConfig* GetGlobalConfig() const;

    // A new session under the lowest ID that no earlier position of the list holds.
    CYVOManage* Add(JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID, bool bSubscribeEvents);
    // The session with this ID, null when none.
    QSharedPointer<CYVOManage> Get(int nID) const;
    QList<QSharedPointer<CYVOManage>> GetAll() const;
    int GetCount() const;
    // Disconnects the session with this ID and releases it.
    void Delete(int nID);
    // Disconnects every session, then releases them all.
    void DeleteAll();

private:
    mutable QReadWriteLock m_lock;
    QList<QSharedPointer<CYVOManage>> m_listSessions;
    QGlobalConfig* m_pConfig = nullptr;
};

// The process-wide registry.
CYVOManager* GetYVOManager();
