#pragma once

#include "ActiveLogKinds.h"
#include "QLedgrinClient.h"
#include "tagActiveLogStruct.h"

#include <QAtomicPointer>
#include <QDateTime>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <list>

namespace Database {

// The activity log activeLogDatabase.db3: entries are queued on any thread and written
// by this object's own thread in batches, one transaction per batch; entries older than
// the keep period are purged once a day.
class QActiveLogDatabase : public QThread {
    Q_OBJECT

public:
    enum ActiveLogCategory { System = 0, User = 1, Device = 2 };
    Q_ENUM(ActiveLogCategory)

    // The process-wide object; the first call starts its thread.
    static QActiveLogDatabase* GetInstance();

    explicit QActiveLogDatabase(QObject* parent = nullptr);
    // Stops the thread and waits for it.
    ~QActiveLogDatabase() override;

    void init();
    bool initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName, const QString& hostPort,
        const QString& accountName, const QString& accountPass);
    // Creates tlb_log and its indexes when the file lacks the table; queued entries are
    // written from then on.
    void createTable();
    QStringList selectAllTableName();

    void addSystemLog(_SystemLogType kind, QString etc);
    void addDeviceLog(_DeviceLogType kind, QString deviceName, QString user, QString etc);
    void addUserLog(_UserLogType kind, QString user, QString deviceName, QString etc);
    // Stamps entry with the current time and queues a copy.
    void addLog(tagActiveLogStruct& entry);
    // Writes one entry at once in a transaction of its own.
    bool insertActiveLog(const tagActiveLogStruct& entry);
    bool selectLog(QDateTime start, QDateTime end, ActiveLogCategory category, int limit,
        std::list<tagActiveLogStruct>& out);
    // Deletes the entries older than cutoff.
    void DeleteLogPeriod(QDateTime cutoff);
    int GetDeletePeriod();
    // Months to keep, -1 (any negative number) for everything; the next pass of the
    // thread purges.
    void SetDeletePeriod(int months);
    // With msec 0 or more sleeps that long once; with a negative msec returns when every
    // entry queued before the call is written or dropped, or at once when the database
    // cannot be opened or the thread does not run.
    void waitForAllLogWrite(int msec);
    QString GetTranslate(int, const char* text);

    // At shut-down: the thread ends after its current pass, an idle thread at once.
    void RequestStop();

    // The first entries of this run that could not be written; lost 0 while none were.
    struct Loss {
        size_t lost = 0;
        size_t total = 0;
        QString reason;
    };
    Loss FirstLoss();

signals:
    // Once a run, on the log thread, when entries are first lost.
    void signalEntriesLost();

protected:
    void run() override;

private:
    static void StartInstance(QActiveLogDatabase* database);
    // Ends the thread of the process-wide object when the application object goes, so
    // that it never runs into the teardown of the libraries it uses.
    static void StopInstance();
    // Whether the database is open and its table made.
    bool CanWrite() const;
    // CanWrite for the log thread, which reports each change once.
    bool IsReachable();
    void KeepUnwritten(std::list<tagActiveLogStruct>& batch);
    void PurgeIfDue(const QDateTime& now);
    void WriteBatch(const std::list<tagActiveLogStruct>& batch);
    void ReportLoss(size_t lost, size_t total, const QString& reason);
    // Caller holds mutexLogList. Returns on a new entry, a stop, a new keep period or the
    // next day's purge check.
    void WaitWhileIdle();
    // After a failed open: returns on a stop or after about half a second.
    void PauseBeforeRetry();

    std::list<tagActiveLogStruct> m_pendingLogs;
    // Set under mutexLogList; the thread waits on m_workPosted for it and for entries.
    std::atomic<bool> m_bStop{false};
    QWaitCondition m_workPosted;
    std::atomic<int> m_writing{0};
    std::atomic<bool> m_unreachable{false};
    std::atomic<bool> m_tableCreated{false};
    QLedgrinClient m_client;
    int m_deletePeriod = -1;
    QMutex m_mutex;
    QDateTime m_lastPurgeCheck;
    // Guarded by m_mutex.
    Loss m_firstLoss;

    static QAtomicPointer<QActiveLogDatabase> pActiveLogDatabase;
    static QMutex initActiveLogDatabaseMutex;
    static QMutex mutexLogList;
};

} // namespace Database
