#pragma once

#include "CThreadPool.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include <map>

class CYVORecManage;

// The running emergency recordings of the process, each under the GUID of the camera it
// records, with the recording session that carries it (the channels of a recorder share
// one), and the worker pool on which every record stream writes.
class CERecordManager
{
public:
    static constexpr int kRecordWorkers = 4;

    CERecordManager();
    ~CERecordManager();
    CERecordManager(const CERecordManager&) = delete;
    CERecordManager& operator=(const CERecordManager&) = delete;

    // Creates the record pool.
    void Initialize();
    // Disconnects every session, which finishes every file, forgets them and releases the pool.
    void Finalize();

    QSharedPointer<CYVORecManage> Find(const QString& key);
    // The first session, in key order, of the device session with the manager id.
    QSharedPointer<CYVORecManage> Find(int managerId);
    bool IsEnableERecord(const QString& key);
    // Registers the session under the key unless the key is registered; the number of keys.
    int Add(const QString& key, QSharedPointer<CYVORecManage>& session);
    // Finishes the key's recording, removes its stream from the session (disconnecting a
    // session left without streams) and forgets the key.
    void Remove(const QString& key);
    QString GetRecordFileName(const QString& key);
    QString GetDeviceName(const QString& key);
    // The first key, in key order, whose recording has received no frame for 30 s.
    bool CheckOperationERecord(QString& key);
    int GetRecordCount();

    // The record streams' pool; reached without the registry lock, which frame jobs never take.
    CThreadPool* GetRecordPool() { return &m_recordPool; }

private:
    QSharedPointer<CYVORecManage> FindLocked(const QString& key) const;

    QMutex m_mutex;
    std::map<QString, QSharedPointer<CYVORecManage>> m_mapRecords;
    CThreadPool m_recordPool;
};

// The process-wide registry.
CERecordManager* GetERecordManager();
