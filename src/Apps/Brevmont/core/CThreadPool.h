#pragma once

#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <list>
#include <memory>
#include <vector>

class CWorkerThread;
class QOpenGLContext;
class QSurface;

// A job: returns true when the worker shall look for its next job at once,
// false when it shall pause 10 ms first.
using WorkerFunc = bool (*)(void* first, void* second, int workerIndex);

struct _WorkerFuncParam
{
    QString key;
    WorkerFunc function = nullptr;
    void* first = nullptr;
    void* second = nullptr;
    int workerIndex = -1;
    bool flag = false;
    int count = 0;
};

// Worker threads with one FIFO queue each: the jobs posted to one worker run on
// that worker only, one at a time, in posting order. A worker starts with the
// first job posted to it.
class CThreadPool
{
public:
    CThreadPool();
    virtual ~CThreadPool();

    CThreadPool(const CThreadPool&) = delete;
    CThreadPool& operator=(const CThreadPool&) = delete;

    // A count of 0 reuses the previous count; false when there is none.
    bool Initialize(int count, QThread::Priority priority, QOpenGLContext* sharedContext = nullptr,
                    QSurface* surface = nullptr, const QString& name = QString());
    // The queue length after appending; 0 when the pool is not initialised or
    // the index is out of range.
    int AddWorkerFuncParam(int index, WorkerFunc function, void* first, void* second);
    bool GetWorkerFuncParam(int index, _WorkerFuncParam& job);
    // For the worker itself: its next job, waiting for one; false once the pool stops.
    bool WaitForWorkerFuncParam(int index, _WorkerFuncParam& job);
    void DeleteWorkerFuncParam(int index, WorkerFunc function, void* second);
    void DeleteAllWorkerFuncParam();

    void SetStop(bool stop);
    bool IsStop() const;
    bool IsInitialize() const;
    bool IsCompleteWork(int index) const;
    int GetWorkerFuncParamCount(int index) const;
    // The number of workers; 0 while the pool is not initialised.
    int GetWorkerCount() const;

    // For jobs that use OpenGL on their worker's own context.
    void MakeCurrent(int index) const;
    void DoneCurrent(int index) const;

    // Drops the queued jobs, waits for every worker to end and destroys them.
    void Release();

private:
    struct Worker;

    // Null (and logged) when the index is out of range. Caller holds m_setLock.
    Worker* WorkerAt(int index, const char* method) const;
    void StartIfNeeded(Worker& worker);
    void WakeWorkers();
    // Release; false when called from one of the workers (nothing released).
    // The caller holds m_lifeMutex.
    bool ReleaseWorkers();

    mutable QMutex m_stopMutex;
    bool m_stop = true;
    QThread::Priority m_priority = QThread::InheritPriority;
    int m_count = 0;
    int m_started = 0;

    // Serialises Initialize and Release.
    QMutex m_lifeMutex;
    // Readers use the workers; Release destroys them holding it for writing.
    mutable QReadWriteLock m_setLock;
    std::vector<std::unique_ptr<Worker>> m_workers;
};
