#include "CCommonThreadPool.h"
#include "CThreadWakeups.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace {

struct Journal
{
    QMutex mutex;
    QList<int> entries;
    QList<QThread*> threads;

    int Size()
    {
        QMutexLocker locker(&mutex);
        return entries.size();
    }
};

Journal* g_journal = nullptr;

// Records its argument (a tag) and its job key as tag * 100 + key.
bool Record(void* tag, unsigned long jobKey)
{
    QMutexLocker locker(&g_journal->mutex);
    g_journal->entries << static_cast<int>(reinterpret_cast<quintptr>(tag)) * 100 + static_cast<int>(jobKey);
    g_journal->threads << QThread::currentThread();
    return true;
}

bool Gate(void* semaphore, unsigned long)
{
    static_cast<QSemaphore*>(semaphore)->acquire();
    return true;
}

bool SleepLong(void* started, unsigned long)
{
    static_cast<QSemaphore*>(started)->release();
    QThread::msleep(5000);
    return true;
}

std::atomic<qint64> g_workerThreadId{0};

bool RecordThreadId(void*, unsigned long)
{
    g_workerThreadId = CThreadWakeups::CurrentThreadId();
    return true;
}

void* Tag(int tag)
{
    return reinterpret_cast<void*>(static_cast<quintptr>(tag));
}

} // namespace

class CCommonThreadPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runsJobsInOrderAndWithdrawsByJobKey();
    void takesJobOfOneJobKey();
    void dropsJobsPostedBeforeInitialise();
    void terminatesWorkerBlockedBeyondWait();
    void initialiseWithZeroNeedsEarlierCount();
    void offersOneProgramWidePool();
    void idleWorkerSleepsUntilPostedOrReleased();

private:
    Journal m_journal;
};

void CCommonThreadPoolTest::init()
{
    g_journal = &m_journal;
    QMutexLocker locker(&m_journal.mutex);
    m_journal.entries.clear();
    m_journal.threads.clear();
}

void CCommonThreadPoolTest::cleanup()
{
    g_journal = nullptr;
}

void CCommonThreadPoolTest::runsJobsInOrderAndWithdrawsByJobKey()
{
    CCommonThreadPool pool;
    QVERIFY(pool.Initialize(1, QThread::NormalPriority, QStringLiteral("CommonWorker")));
    QCOMPARE(pool.GetThreadCount(), 1);
    QSemaphore gate;
    pool.AddWorkerFunc(0, 9, Gate, &gate);
    for (int i = 1; i <= 6; ++i)
        pool.AddWorkerFunc(0, i % 2 ? 1 : 2, Record, Tag(i));
    pool.DeleteWorkerFuncIfKey(0, 2);
    gate.release();

    QTRY_COMPARE(m_journal.Size(), 3);
    QTest::qWait(30);
    QCOMPARE(m_journal.entries, (QList<int>{101, 301, 501}));
    QCOMPARE(m_journal.threads.first()->objectName(), QStringLiteral("CommonWorker"));
    QVERIFY(m_journal.threads.first() != QThread::currentThread());
}

void CCommonThreadPoolTest::takesJobOfOneJobKey()
{
    CCommonThreadPool pool;
    QVERIFY(pool.Initialize(1, QThread::NormalPriority, QString()));
    QSemaphore gate;
    pool.AddWorkerFunc(0, 9, Gate, &gate);
    pool.AddWorkerFunc(0, 1, Record, Tag(1));
    pool.AddWorkerFunc(0, 2, Record, Tag(2));
    pool.AddWorkerFunc(0, 1, Record, Tag(3));

    _WorkerJob job;
    QVERIFY(pool.GetWorkerFunc(0, 2, job));
    QCOMPARE(job.argument, Tag(2));
    QCOMPARE(job.jobKey, 2);
    QVERIFY(!job.key.isEmpty());
    QVERIFY(!pool.GetWorkerFunc(0, 2, job));

    pool.DeleteWorkerJob(0);
    QVERIFY(!pool.GetWorkerFunc(0, job));
    gate.release();
    QTest::qWait(30);
    QCOMPARE(m_journal.Size(), 0);
}

void CCommonThreadPoolTest::dropsJobsPostedBeforeInitialise()
{
    CCommonThreadPool pool;
    QVERIFY(pool.IsStop());
    pool.AddWorkerFunc(0, 1, Record, Tag(1));
    QVERIFY(pool.Initialize(1, QThread::NormalPriority, QString()));
    pool.AddWorkerFunc(1, 1, Record, Tag(2));
    pool.AddWorkerFunc(0, 1, Record, Tag(3));
    QTRY_COMPARE(m_journal.Size(), 1);
    QCOMPARE(m_journal.entries.first(), 301);
}

void CCommonThreadPoolTest::terminatesWorkerBlockedBeyondWait()
{
    CCommonThreadPool pool;
    QVERIFY(pool.Initialize(1, QThread::NormalPriority, QString()));
    QSemaphore started;
    pool.AddWorkerFunc(0, 1, SleepLong, &started);
    QVERIFY(started.tryAcquire(1, 5000));

    QElapsedTimer timer;
    timer.start();
    pool.Release();
    QVERIFY2(timer.elapsed() < 4000, "Release waited for the blocked job");
    QVERIFY(!pool.IsInitialize());
}

void CCommonThreadPoolTest::initialiseWithZeroNeedsEarlierCount()
{
    CCommonThreadPool pool;
    QVERIFY(!pool.Initialize(0, QThread::NormalPriority, QString()));
    QVERIFY(!pool.IsInitialize());
    QVERIFY(pool.Initialize(2, QThread::NormalPriority, QString()));
    QVERIFY(pool.Initialize(0, QThread::NormalPriority, QString()));
    QCOMPARE(pool.GetThreadCount(), 2);
    pool.AddWorkerFunc(1, 4, Record, Tag(1));
    QTRY_COMPARE(m_journal.Size(), 1);
}

void CCommonThreadPoolTest::offersOneProgramWidePool()
{
    QCOMPARE(GetCommonThreadPool(), GetCommonThreadPool());
    QVERIFY(!GetCommonThreadPool()->IsInitialize());
}

// An idle worker does not look for jobs on its own: a posted job wakes it and runs in
// order, a release ends its wait.
void CCommonThreadPoolTest::idleWorkerSleepsUntilPostedOrReleased()
{
    CCommonThreadPool pool;
    QVERIFY(pool.Initialize(2, QThread::NormalPriority, QString()));
    g_workerThreadId = 0;
    pool.AddWorkerFunc(1, 1, RecordThreadId, nullptr);
    QTRY_VERIFY(g_workerThreadId != 0);
    const qint64 worker = g_workerThreadId;
    const qint64 wakeups = CThreadWakeups::During(worker, 300);
    QVERIFY2(wakeups >= 0 && wakeups < 5, qPrintable(QStringLiteral("%1 wake-ups while idle").arg(wakeups)));

    for (int tag = 1; tag <= 3; ++tag)
        pool.AddWorkerFunc(1, 2, Record, Tag(tag));
    QTRY_COMPARE(m_journal.Size(), 3);
    QCOMPARE(m_journal.entries, (QList<int>{102, 202, 302}));

    pool.Release();
    QTRY_VERIFY(CThreadWakeups::Count(worker) < 0);
}

QTEST_GUILESS_MAIN(CCommonThreadPoolTest)
#include "CCommonThreadPoolTest.moc"
