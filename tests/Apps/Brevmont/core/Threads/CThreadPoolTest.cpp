#include "CThreadPool.h"
#include "CThreadWakeups.h"

#include <QDir>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// What the jobs saw, in the order they ran.
struct Journal
{
    QMutex mutex;
    QList<int> tags;
    QList<QThread*> threads;
    QList<int> indexes;

    void Add(int tag, int index)
    {
        QMutexLocker locker(&mutex);
        tags << tag;
        threads << QThread::currentThread();
        indexes << index;
    }
    int Size()
    {
        QMutexLocker locker(&mutex);
        return tags.size();
    }
};

Journal* g_journal = nullptr;

bool Record(void* tag, void*, int index)
{
    g_journal->Add(static_cast<int>(reinterpret_cast<quintptr>(tag)), index);
    return true;
}

bool RecordOther(void* tag, void*, int index)
{
    return Record(tag, nullptr, index);
}

// Holds its worker until the semaphore is released.
bool Gate(void* semaphore, void*, int)
{
    static_cast<QSemaphore*>(semaphore)->acquire();
    return true;
}

bool Throw(void*, void*, int)
{
    throw std::runtime_error("job failed");
}

std::atomic<int> g_reinitialisedFromJob{-1};

// Tries to release and rebuild its own pool: refused, the worker goes on.
bool ReleaseOwnPool(void* pool, void*, int index)
{
    auto* self = static_cast<CThreadPool*>(pool);
    self->Release();
    g_reinitialisedFromJob = self->Initialize(2, QThread::NormalPriority) ? 1 : 0;
    return Record(reinterpret_cast<void*>(static_cast<quintptr>(99)), nullptr, index);
}

void* Tag(int tag)
{
    return reinterpret_cast<void*>(static_cast<quintptr>(tag));
}

// The kernel thread ids of this process.
QSet<QString> ThreadIds()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}

std::atomic<pid_t> g_jobThreadId{0};

bool RecordThreadId(void*, void*, int)
{
    g_jobThreadId = static_cast<pid_t>(::syscall(SYS_gettid));
    return true;
}

// Posts a gate job and waits until the worker runs it.
void HoldWorker(CThreadPool& pool, int index, QSemaphore& gate)
{
    pool.AddWorkerFuncParam(index, Gate, &gate, nullptr);
    QTRY_VERIFY(!pool.IsCompleteWork(index));
}

} // namespace

class CThreadPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runsJobsInOrderOnTheirWorker();
    void startsWorkersLazilyAndReleasesThem();
    void deletesOnlyMatchingQueuedJobs();
    void stopEndsWorkersAfterCurrentJob();
    void reinitialisesAfterRelease();
    void keepsWorkerAliveAfterThrowingJob();
    void refusesUninitialisedPoolAndBadIndex_data();
    void refusesUninitialisedPoolAndBadIndex();
    void initialiseWithZeroNeedsEarlierCount();
    void survivesPostingDuringRelease();
    void refusesReleaseFromOwnWorker();
    void idleWorkerSleepsUntilPostedOrStopped();

private:
    Journal m_journal;
};

void CThreadPoolTest::init()
{
    g_journal = &m_journal;
    QMutexLocker locker(&m_journal.mutex);
    m_journal.tags.clear();
    m_journal.threads.clear();
    m_journal.indexes.clear();
}

void CThreadPoolTest::cleanup()
{
    g_journal = nullptr;
}

void CThreadPoolTest::runsJobsInOrderOnTheirWorker()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(4, QThread::NormalPriority));
    QSemaphore gate;
    HoldWorker(pool, 2, gate);

    QCOMPARE(pool.AddWorkerFuncParam(2, Record, Tag(1), nullptr), 1);
    QCOMPARE(pool.AddWorkerFuncParam(2, Record, Tag(2), nullptr), 2);
    QCOMPARE(pool.AddWorkerFuncParam(2, Record, Tag(3), nullptr), 3);
    QCOMPARE(pool.AddWorkerFuncParam(1, Record, Tag(10), nullptr), 1);
    QCOMPARE(pool.GetWorkerFuncParamCount(2), 3);
    gate.release();

    QTRY_COMPARE(m_journal.Size(), 4);
    QMutexLocker locker(&m_journal.mutex);
    QList<int> onWorker2;
    QSet<QThread*> threadsOf2;
    for (int i = 0; i < m_journal.tags.size(); ++i) {
        if (m_journal.indexes[i] == 2) {
            onWorker2 << m_journal.tags[i];
            threadsOf2 << m_journal.threads[i];
        }
    }
    QCOMPARE(onWorker2, (QList<int>{1, 2, 3}));
    QCOMPARE(threadsOf2.size(), 1);
    const int other = m_journal.tags.indexOf(10);
    QCOMPARE(m_journal.indexes[other], 1);
    QVERIFY(!threadsOf2.contains(m_journal.threads[other]));
    QVERIFY(!threadsOf2.contains(QThread::currentThread()));
}

void CThreadPoolTest::startsWorkersLazilyAndReleasesThem()
{
    const QSet<QString> before = ThreadIds();
    CThreadPool pool;
    QVERIFY(pool.Initialize(8, QThread::NormalPriority, nullptr, nullptr, QStringLiteral("LazyPool")));
    QVERIFY(pool.IsInitialize());
    QTest::qWait(20);
    QVERIFY((ThreadIds() - before).isEmpty());

    g_jobThreadId = 0;
    pool.AddWorkerFuncParam(5, Record, Tag(1), nullptr);
    pool.AddWorkerFuncParam(5, RecordThreadId, nullptr, nullptr);
    QTRY_VERIFY(g_jobThreadId != 0);
    const QString worker = QString::number(g_jobThreadId);
    QCOMPARE(ThreadIds() - before, QSet<QString>{worker});
    QCOMPARE(m_journal.threads.first()->objectName(), QStringLiteral("LazyPool"));

    pool.Release();
    QVERIFY(!pool.IsInitialize());
    QTRY_VERIFY(!ThreadIds().contains(worker));
}

void CThreadPoolTest::deletesOnlyMatchingQueuedJobs()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(2, QThread::NormalPriority));
    QSemaphore gate;
    HoldWorker(pool, 1, gate);

    int keyA = 0;
    int keyB = 0;
    pool.AddWorkerFuncParam(1, Record, Tag(1), &keyA);
    pool.AddWorkerFuncParam(1, Record, Tag(2), &keyB);
    pool.AddWorkerFuncParam(1, RecordOther, Tag(3), &keyA);
    pool.AddWorkerFuncParam(1, Record, Tag(4), &keyA);
    pool.DeleteWorkerFuncParam(1, Record, &keyA);
    // The running gate job has another function and is not touched.
    pool.DeleteWorkerFuncParam(1, Gate, nullptr);
    QCOMPARE(pool.GetWorkerFuncParamCount(1), 2);
    QVERIFY(!pool.IsCompleteWork(1));

    gate.release();
    QTRY_COMPARE(m_journal.Size(), 2);
    QCOMPARE(m_journal.tags, (QList<int>{2, 3}));
}

void CThreadPoolTest::stopEndsWorkersAfterCurrentJob()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(1, QThread::NormalPriority));
    QSemaphore gate;
    HoldWorker(pool, 0, gate);
    pool.AddWorkerFuncParam(0, Record, Tag(1), nullptr);

    pool.SetStop(true);
    QVERIFY(pool.IsStop());
    QVERIFY(!pool.IsCompleteWork(0));
    gate.release();
    QTRY_VERIFY(pool.IsCompleteWork(0));

    QTest::qWait(50);
    QCOMPARE(m_journal.Size(), 0);
    QCOMPARE(pool.GetWorkerFuncParamCount(0), 1);
}

void CThreadPoolTest::reinitialisesAfterRelease()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(3, QThread::NormalPriority));
    pool.AddWorkerFuncParam(0, Record, Tag(1), nullptr);
    QTRY_COMPARE(m_journal.Size(), 1);
    pool.Release();
    QCOMPARE(pool.AddWorkerFuncParam(0, Record, Tag(2), nullptr), 0);

    QVERIFY(pool.Initialize(3, QThread::NormalPriority));
    pool.AddWorkerFuncParam(0, Record, Tag(3), nullptr);
    pool.AddWorkerFuncParam(2, Record, Tag(4), nullptr);
    QTRY_COMPARE(m_journal.Size(), 3);
    QVERIFY(!m_journal.tags.contains(2));
}

void CThreadPoolTest::keepsWorkerAliveAfterThrowingJob()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(1, QThread::NormalPriority));
    pool.AddWorkerFuncParam(0, Throw, nullptr, nullptr);
    pool.AddWorkerFuncParam(0, Record, Tag(7), nullptr);
    QTRY_COMPARE(m_journal.Size(), 1);
    QTRY_VERIFY(pool.IsCompleteWork(0));
}

void CThreadPoolTest::refusesUninitialisedPoolAndBadIndex_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");

    QTest::newRow("not initialised") << 0 << 0;
    QTest::newRow("negative index") << 2 << -1;
    QTest::newRow("index equal to count") << 2 << 2;
    QTest::newRow("huge index") << 2 << std::numeric_limits<int>::max();
}

void CThreadPoolTest::refusesUninitialisedPoolAndBadIndex()
{
    QFETCH(int, count);
    QFETCH(int, index);

    CThreadPool pool;
    if (count > 0)
        QVERIFY(pool.Initialize(count, QThread::NormalPriority));
    QCOMPARE(pool.AddWorkerFuncParam(index, Record, Tag(1), nullptr), 0);
    QCOMPARE(pool.GetWorkerFuncParamCount(index), 0);
    QVERIFY(pool.IsCompleteWork(index));
    _WorkerFuncParam job;
    QVERIFY(!pool.GetWorkerFuncParam(index, job));
    pool.DeleteWorkerFuncParam(index, Record, nullptr);
    pool.MakeCurrent(index);
    pool.DoneCurrent(index);
    QTest::qWait(20);
    QCOMPARE(m_journal.Size(), 0);
}

void CThreadPoolTest::initialiseWithZeroNeedsEarlierCount()
{
    CThreadPool pool;
    QVERIFY(!pool.Initialize(0, QThread::NormalPriority));
    QVERIFY(!pool.IsInitialize());

    QVERIFY(pool.Initialize(3, QThread::NormalPriority));
    QVERIFY(pool.Initialize(0, QThread::NormalPriority));
    QCOMPARE(pool.AddWorkerFuncParam(2, Record, Tag(1), nullptr), 1);
    QCOMPARE(pool.AddWorkerFuncParam(3, Record, Tag(2), nullptr), 0);
    QTRY_COMPARE(m_journal.Size(), 1);
}

void CThreadPoolTest::survivesPostingDuringRelease()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(4, QThread::NormalPriority));
    std::atomic<bool> done{false};
    std::vector<std::thread> posters;
    for (int p = 0; p < 3; ++p) {
        posters.emplace_back([&pool, &done, p] {
            while (!done)
                pool.AddWorkerFuncParam(p, RecordOther, Tag(p), nullptr);
        });
    }
    QTRY_VERIFY(m_journal.Size() > 10);
    pool.Release();
    QVERIFY(!pool.IsInitialize());
    done = true;
    for (std::thread& poster : posters)
        poster.join();
}

void CThreadPoolTest::refusesReleaseFromOwnWorker()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(3, QThread::NormalPriority));
    pool.AddWorkerFuncParam(1, ReleaseOwnPool, &pool, nullptr);
    pool.AddWorkerFuncParam(1, Record, Tag(1), nullptr);
    pool.AddWorkerFuncParam(2, Record, Tag(2), nullptr);
    QTRY_COMPARE(m_journal.Size(), 3);
    QCOMPARE(g_reinitialisedFromJob.load(), 0);
    QVERIFY(pool.IsInitialize());
    QVERIFY(pool.AddWorkerFuncParam(2, Record, Tag(3), nullptr) > 0);
    QTRY_COMPARE(m_journal.Size(), 4);
}

// An idle worker does not look for jobs on its own: a posted job wakes it and runs in
// order, a stop ends its wait.
void CThreadPoolTest::idleWorkerSleepsUntilPostedOrStopped()
{
    CThreadPool pool;
    QVERIFY(pool.Initialize(2, QThread::NormalPriority));
    g_jobThreadId = 0;
    pool.AddWorkerFuncParam(1, RecordThreadId, nullptr, nullptr);
    QTRY_VERIFY(g_jobThreadId != 0);
    const qint64 worker = g_jobThreadId;
    const qint64 wakeups = CThreadWakeups::During(worker, 300);
    QVERIFY2(wakeups >= 0 && wakeups < 5, qPrintable(QStringLiteral("%1 wake-ups while idle").arg(wakeups)));

    for (int tag = 1; tag <= 3; ++tag)
        pool.AddWorkerFuncParam(1, Record, Tag(tag), nullptr);
    QTRY_COMPARE(m_journal.Size(), 3);
    QCOMPARE(m_journal.tags, (QList<int>{1, 2, 3}));

    pool.SetStop(true);
    QTRY_VERIFY(CThreadWakeups::Count(worker) < 0);
}

QTEST_GUILESS_MAIN(CThreadPoolTest)
#include "CThreadPoolTest.moc"
