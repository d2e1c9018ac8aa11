#pragma once

#include "CYVOManage.h"

#include <QList>
#include <QReadWriteLock>
#include <QSharedPointer>

// The registry of device sessions used with one configuration hub. A session's
// manager id is its position in the registry. The sessions of the leading positions whose
// ids are their positions are known, so that looking a session up and adding one cost the
// same with thousands of sessions as with one.
class CYVOManager
{
public:
    CYVOManager() = default;
    virtual ~CYVOManager();
    CYVOManager(const CYVOManager&) = delete;
    CYVOManager& operator=(const CYVOManager&) = delete;

    void SetGlobalConfig(QGlobalConfig* pConfig);
    QGlobalConfig* GetGlobalConfig() const;

    // A new session, appended, under the first id that differs from its position.
    CYVOManage* Add(JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID, bool bSubscribeEvents);
    // The session with this manager id, null when none.
    CYVOManage* Get(int nID) const;
    QSharedPointer<CYVOManage> GetSharedPtr(int nID) const;
    QList<QSharedPointer<CYVOManage>> GetAll() const;
    int GetCount() const;
    // Disconnects the session with this id, removes it and renumbers the rest
    // (sessions and device records) by position.
    void Delete(int nID);
    // The same for the sessions of these ids, with one renumbering.
    void Delete(const QList<int>& listIDs);
    // Disconnects every session, then releases them all.
    void DeleteAll();
    // The id Add would give now; the caller holds the lock.
    int FindIndex() const;

private:
    mutable QReadWriteLock m_lock;
    QList<QSharedPointer<CYVOManage>> m_listSessions;
    // How many sessions from the first have their position as id.
    int m_nInOrder = 0;
    QGlobalConfig* m_pConfig = nullptr;
};

// The process-wide registry.
CYVOManager* GetYVOManager();
