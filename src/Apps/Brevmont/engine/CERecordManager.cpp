/*
 * Keeps a locked map from camera key to recording session and owns the thread pool for record
 * streams. Several keys may point to one session, so Remove() ends only its own stream and
 * disconnects the session once no stream is left. Calls into a session are made with the registry
 * lock held, so a session must not call back into the registry from them.
 */
#include "CERecordManager.h"

#include "CYVORecManage.h"

#include <QMutexLocker>

CERecordManager* GetERecordManager()
{
    // Created on the first call; C++ makes this initialisation thread-safe.
    static CERecordManager registry;
    return &registry;
}

CERecordManager::CERecordManager()
{
    Initialize();
}

CERecordManager::~CERecordManager()
{
    Finalize();
}

void CERecordManager::Initialize()
{
    m_recordPool.Initialize(kRecordWorkers, QThread::NormalPriority, nullptr, nullptr, QString());
}

void CERecordManager::Finalize()
{
    QMutexLocker locker(&m_mutex);
    // A session shared by several keys is visited once per key, since each key's recording has to
    // be stopped by its own name.
    for (const auto& entry : m_mapRecords) {
        // Finished here, not only when the stream goes: someone may still hold it.
        entry.second->RecordStop(entry.first);
        entry.second->Disconnect();
    }
    m_mapRecords.clear();
    // Released last, after the recordings that write on it have been stopped.
    m_recordPool.Release();
}

// The caller holds m_mutex. Public methods use this instead of Find(), which would lock the
// non-recursive mutex again.
QSharedPointer<CYVORecManage> CERecordManager::FindLocked(const QString& key) const
{
    const auto found = m_mapRecords.find(key);
    return found == m_mapRecords.end() ? QSharedPointer<CYVORecManage>() : found->second;
}

QSharedPointer<CYVORecManage> CERecordManager::Find(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    return FindLocked(key);
}

QSharedPointer<CYVORecManage> CERecordManager::Find(int managerId)
{
    QMutexLocker locker(&m_mutex);
    for (const auto& entry : m_mapRecords) {
        if (entry.second->GetID() == managerId)
            return entry.second;
    }
    return QSharedPointer<CYVORecManage>();
}

bool CERecordManager::IsEnableERecord(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    return m_mapRecords.count(key) > 0;
}

int CERecordManager::Add(const QString& key, QSharedPointer<CYVORecManage>& session)
{
    QMutexLocker locker(&m_mutex);
    // emplace() keeps an existing entry, so a second session under the same key is ignored; a null
    // session is not stored.
    if (session)
        m_mapRecords.emplace(key, session);
    return static_cast<int>(m_mapRecords.size());
}

void CERecordManager::Remove(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    const QSharedPointer<CYVORecManage> session = FindLocked(key);
    if (!session)
        return;
    session->RecordStop(key);
    session->DisconnectStream(key);
    // With two cameras on one recorder, removing the first leaves one stream and the session stays
    // connected; removing the second disconnects it.
    if (session->GetStreamCount() < 1)
        session->Disconnect();
    m_mapRecords.erase(key);
}

QString CERecordManager::GetRecordFileName(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    const QSharedPointer<CYVORecManage> session = FindLocked(key);
    return session ? session->GetRecordFileName(key) : QString();
}

QString CERecordManager::GetDeviceName(const QString& key)
{
    QMutexLocker locker(&m_mutex);
    const QSharedPointer<CYVORecManage> session = FindLocked(key);
    return session ? session->GetDeviceName(key) : QString();
}

bool CERecordManager::CheckOperationERecord(QString& key)
{
    QMutexLocker locker(&m_mutex);
    for (const auto& entry : m_mapRecords) {
        if (entry.second->CheckOperationERecord(entry.first)) {
            key = entry.first;
            return true;
        }
    }
    return false;
}

int CERecordManager::GetRecordCount()
{
    QMutexLocker locker(&m_mutex);
    return static_cast<int>(m_mapRecords.size());
}
