#include "CThreadPool.h"

#include "CWorkerThread.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>

struct CThreadPool::Worker
{
    CWorkerThread thread;
    bool started = false;
    mutable QMutex queueMutex;
    QWaitCondition posted;
    std::list<_WorkerFuncParam> queue;
};

CThreadPool::CThreadPool() = default;

CThreadPool::~CThreadPool()
{
    Release();
}

bool CThreadPool::Initialize(int count, QThread::Priority priority, QOpenGLContext* sharedContext, QSurface* surface,
                             const QString& name)
{
    QMutexLocker life(&m_lifeMutex);
    if (!ReleaseWorkers())
        return false;
    if (count < 0 || (count == 0 && m_count == 0)) {
        qDebug("[CThreadPool::Initialize] ERROR - no worker count (%d given, none before)", count);
        return false;
    }
    if (count > 0)
        m_count = count;

    QWriteLocker set(&m_setLock);
    for (int i = 0; i < m_count; ++i) {
        m_workers.push_back(std::make_unique<Worker>());
        m_workers.back()->thread.Initialize(i, this, sharedContext, surface, name);
    }
    QMutexLocker stop(&m_stopMutex);
    m_priority = priority;
    m_started = 0;
    m_stop = false;
    return true;
}

int CThreadPool::AddWorkerFuncParam(int index, WorkerFunc function, void* first, void* second)
{
    QReadLocker set(&m_setLock);
    Worker* worker = WorkerAt(index, "AddWorkerFuncParam");
    if (!worker)
        return 0;
    StartIfNeeded(*worker);

    _WorkerFuncParam job;
    job.key = QUuid::createUuid().toString();
    job.function = function;
    job.first = first;
    job.second = second;
    job.workerIndex = index;
    job.count = 1;
    QMutexLocker queue(&worker->queueMutex);
    worker->queue.push_back(std::move(job));
    worker->posted.wakeAll();
    return static_cast<int>(worker->queue.size());
}

bool CThreadPool::GetWorkerFuncParam(int index, _WorkerFuncParam& job)
{
    QReadLocker set(&m_setLock);
    Worker* worker = WorkerAt(index, "GetWorkerFuncParam");
    if (!worker)
        return false;
    QMutexLocker queue(&worker->queueMutex);
    if (worker->queue.empty())
        return false;
    job = std::move(worker->queue.front());
    worker->queue.pop_front();
    return true;
}

bool CThreadPool::WaitForWorkerFuncParam(int index, _WorkerFuncParam& job)
{
    QReadLocker set(&m_setLock);
    Worker* worker = WorkerAt(index, "WaitForWorkerFuncParam");
    if (!worker)
        return false;
    QMutexLocker queue(&worker->queueMutex);
    while (!IsStop() && worker->queue.empty())
        worker->posted.wait(&worker->queueMutex);
    if (IsStop())
        return false;
    job = std::move(worker->queue.front());
    worker->queue.pop_front();
    return true;
}

void CThreadPool::DeleteWorkerFuncParam(int index, WorkerFunc function, void* second)
{
    QReadLocker set(&m_setLock);
    Worker* worker = WorkerAt(index, "DeleteWorkerFuncParam");
    if (!worker)
        return;
    QMutexLocker queue(&worker->queueMutex);
    const int before = static_cast<int>(worker->queue.size());
    worker->queue.remove_if(
        [function, second](const _WorkerFuncParam& job) { return job.function == function && job.second == second; });
    const int removed = before - static_cast<int>(worker->queue.size());
    qDebug("DeleteWorkerFuncParam::WorkerKey = %d Size = %d Count = %d\n",
           static_cast<int>(reinterpret_cast<quintptr>(second)), before, removed);
}

void CThreadPool::DeleteAllWorkerFuncParam()
{
    QReadLocker set(&m_setLock);
    for (const auto& worker : m_workers) {
        QMutexLocker queue(&worker->queueMutex);
        worker->queue.clear();
    }
}

void CThreadPool::SetStop(bool stop)
{
    {
        QMutexLocker locker(&m_stopMutex);
        m_stop = stop;
    }
    if (stop)
        WakeWorkers();
}

void CThreadPool::WakeWorkers()
{
    QReadLocker set(&m_setLock);
    for (const auto& worker : m_workers) {
        QMutexLocker queue(&worker->queueMutex);
        worker->posted.wakeAll();
    }
}

bool CThreadPool::IsStop() const
{
    QMutexLocker locker(&m_stopMutex);
    return m_stop;
}

bool CThreadPool::IsInitialize() const
{
    QReadLocker set(&m_setLock);
    return !m_workers.empty();
}

bool CThreadPool::IsCompleteWork(int index) const
{
    QReadLocker set(&m_setLock);
    if (m_workers.empty())
        return true;
    const Worker* worker = WorkerAt(index, "IsCompleteWork");
    if (!worker)
        return true;
    QMutexLocker queue(&worker->queueMutex);
    return worker->thread.IsCompleteWork();
}

int CThreadPool::GetWorkerCount() const
{
    QReadLocker set(&m_setLock);
    return static_cast<int>(m_workers.size());
}

int CThreadPool::GetWorkerFuncParamCount(int index) const
{
    QReadLocker set(&m_setLock);
    if (m_workers.empty())
        return 0;
    const Worker* worker = WorkerAt(index, "GetWorkerFuncParamCount");
    if (!worker)
        return 0;
    QMutexLocker queue(&worker->queueMutex);
    return static_cast<int>(worker->queue.size());
}

void CThreadPool::MakeCurrent(int index) const
{
    QReadLocker set(&m_setLock);
    if (Worker* worker = WorkerAt(index, "MakeCurrent"))
        worker->thread.MakeCurrent();
}

void CThreadPool::DoneCurrent(int index) const
{
    QReadLocker set(&m_setLock);
    if (Worker* worker = WorkerAt(index, "DoneCurrent"))
        worker->thread.DoneCurrent();
}

void CThreadPool::Release()
{
    QMutexLocker life(&m_lifeMutex);
    ReleaseWorkers();
}

bool CThreadPool::ReleaseWorkers()
{
    {
        QReadLocker set(&m_setLock);
        if (m_workers.empty())
            return true;
        const bool onWorker = std::any_of(m_workers.begin(), m_workers.end(), [](const auto& worker) {
            return &worker->thread == QThread::currentThread();
        });
        if (onWorker) {
            qDebug("[CThreadPool::Release] ERROR - called from a worker of this pool; nothing released");
            return false;
        }
    }
    // From here no worker is started again.
    SetStop(true);
    DeleteAllWorkerFuncParam();
    {
        // Workers still take the lock for reading while they finish.
        QReadLocker set(&m_setLock);
        for (const auto& worker : m_workers)
            worker->thread.wait();
    }
    QWriteLocker set(&m_setLock);
    m_workers.clear();
    QMutexLocker stop(&m_stopMutex);
    m_started = 0;
    return true;
}

CThreadPool::Worker* CThreadPool::WorkerAt(int index, const char* method) const
{
    if (m_workers.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(m_workers.size())) {
        qDebug("[CThreadPool::%s] ERROR - worker index %d out of range (%d workers)", method, index,
               static_cast<int>(m_workers.size()));
        return nullptr;
    }
    return m_workers[index].get();
}

void CThreadPool::StartIfNeeded(Worker& worker)
{
    QMutexLocker stop(&m_stopMutex);
    if (m_stop || worker.started || m_started >= static_cast<int>(m_workers.size()))
        return;
    worker.started = true;
    ++m_started;
    worker.thread.start(m_priority);
}
