#include "CCommonThreadPool.h"

#include "CCommonWorkerThread.h"

#include <QDebug>
#include <QUuid>

namespace {
constexpr unsigned long kStopWaitMs = 1000;
}

CCommonThreadPool::CCommonThreadPool() = default;

CCommonThreadPool::~CCommonThreadPool()
{
    Release();
}

bool CCommonThreadPool::Initialize(int count, QThread::Priority priority, const QString& name)
{
    QMutexLocker life(&m_lifeMutex);
    if (!ReleaseWorkers())
        return false;
    if (count < 0 || (count == 0 && m_count == 0)) {
        qDebug("[CCommonThreadPool::Initialize] ERROR - no worker count (%d given, none before)", count);
        return false;
    }
    QMutexLocker locker(&m_mutex);
    if (count > 0)
        m_count = count;
    for (int i = 0; i < m_count; ++i) {
        m_workers.push_back(std::make_unique<CCommonWorkerThread>());
        m_workers.back()->Initialize(i, this);
        m_workers.back()->setObjectName(name);
    }
    m_priority = priority;
    m_started = 0;
    m_stop = false;
    return true;
}

void CCommonThreadPool::AddWorkerFunc(int workerKey, int jobKey, CommonWorkerFunc function, void* argument)
{
    QMutexLocker locker(&m_mutex);
    if (m_workers.empty() || m_stop)
        return;
    if (workerKey < 0 || workerKey >= static_cast<int>(m_workers.size())) {
        qDebug("[CCommonThreadPool::AddWorkerFunc] ERROR - worker key %d out of range (%d workers)", workerKey,
               static_cast<int>(m_workers.size()));
        return;
    }
    CCommonWorkerThread& worker = *m_workers[workerKey];
    if (m_started < static_cast<int>(m_workers.size()) && !worker.isRunning() && !worker.isFinished()) {
        worker.start(m_priority);
        ++m_started;
    }
    _WorkerJob job;
    job.key = QUuid::createUuid().toString();
    job.function = function;
    job.argument = argument;
    job.jobKey = jobKey;
    job.count = 1;
    m_jobs[workerKey].push_back(std::move(job));
    m_changed.wakeAll();
}

template <typename Match>
bool CCommonThreadPool::TakeJob(int workerKey, _WorkerJob& job, Match match)
{
    const auto jobs = m_jobs.find(workerKey);
    if (jobs == m_jobs.end())
        return false;
    for (auto it = jobs->second.begin(); it != jobs->second.end(); ++it) {
        if (match(*it)) {
            job = std::move(*it);
            jobs->second.erase(it);
            return true;
        }
    }
    return false;
}

bool CCommonThreadPool::GetWorkerFunc(int workerKey, _WorkerJob& job)
{
    QMutexLocker locker(&m_mutex);
    return TakeJob(workerKey, job, [](const _WorkerJob&) { return true; });
}

bool CCommonThreadPool::GetWorkerFunc(int workerKey, int jobKey, _WorkerJob& job)
{
    QMutexLocker locker(&m_mutex);
    return TakeJob(workerKey, job, [jobKey](const _WorkerJob& queued) { return queued.jobKey == jobKey; });
}

bool CCommonThreadPool::WaitForWorkerFunc(int workerKey, const std::atomic<bool>& stopRequest, _WorkerJob& job)
{
    const auto any = [](const _WorkerJob&) { return true; };
    QMutexLocker locker(&m_mutex);
    while (!stopRequest && !m_stop) {
        if (TakeJob(workerKey, job, any))
            return true;
        m_changed.wait(&m_mutex);
    }
    return false;
}

void CCommonThreadPool::DeleteWorkerJob(int workerKey)
{
    QMutexLocker locker(&m_mutex);
    m_jobs.erase(workerKey);
}

void CCommonThreadPool::DeleteWorkerFuncIfKey(int workerKey, int jobKey)
{
    QMutexLocker locker(&m_mutex);
    const auto jobs = m_jobs.find(workerKey);
    if (jobs != m_jobs.end())
        jobs->second.remove_if([jobKey](const _WorkerJob& job) { return job.jobKey == jobKey; });
}

void CCommonThreadPool::DeleteAllWorkerFunc()
{
    QMutexLocker locker(&m_mutex);
    m_jobs.clear();
}

void CCommonThreadPool::Stop()
{
    QMutexLocker locker(&m_mutex);
    m_stop = true;
    m_changed.wakeAll();
}

bool CCommonThreadPool::IsStop() const
{
    return m_stop;
}

bool CCommonThreadPool::IsInitialize() const
{
    QMutexLocker locker(&m_mutex);
    return !m_workers.empty();
}

int CCommonThreadPool::GetThreadCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_count;
}

void CCommonThreadPool::Release()
{
    QMutexLocker life(&m_lifeMutex);
    ReleaseWorkers();
}

bool CCommonThreadPool::ReleaseWorkers()
{
    std::vector<std::unique_ptr<CCommonWorkerThread>> workers;
    {
        QMutexLocker locker(&m_mutex);
        if (m_workers.empty())
            return true;
        for (const auto& worker : m_workers) {
            if (worker.get() == QThread::currentThread()) {
                qDebug("[CCommonThreadPool::Release] ERROR - called from a worker of this pool; nothing released");
                return false;
            }
        }
        m_stop = true;
        m_changed.wakeAll();
        m_jobs.clear();
        workers.swap(m_workers);
        m_started = 0;
    }
    for (size_t key = 0; key < workers.size(); ++key) {
        std::unique_ptr<CCommonWorkerThread>& worker = workers[key];
        worker->RequestStop();
        if (worker->wait(kStopWaitMs))
            continue;
        qDebug("[CCommonThreadPool::Release] ERROR - worker %d did not end within %lu ms; terminating it",
               static_cast<int>(key), kStopWaitMs);
        worker->terminate();
        if (!worker->wait(kStopWaitMs)) {
            // Deleting a running thread aborts the process: leave it behind.
            qDebug("[CCommonThreadPool::Release] ERROR - worker %d survived termination; left running",
                   static_cast<int>(key));
            worker.release();
        }
    }
    return true;
}

CCommonThreadPool* GetCommonThreadPool()
{
    static CCommonThreadPool pool;
    return &pool;
}
