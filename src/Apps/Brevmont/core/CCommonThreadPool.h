#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <vector>

class CCommonWorkerThread;

// A job of one argument; returns false when its worker shall pause 10 ms.
using CommonWorkerFunc = bool (*)(void* argument, unsigned long jobKey);

struct _WorkerJob
{
    QString key;
    CommonWorkerFunc function = nullptr;
    void* argument = nullptr;
    int jobKey = 0;
    bool flag = false;
    int count = 0;
};

// Worker threads that run one-argument jobs queued per worker key, in posting
// order; the job key lets one client withdraw its own jobs. Release gives a
// busy worker 1000 ms to end before it is terminated.
class CCommonThreadPool
{
public:
    CCommonThreadPool();
    virtual ~CCommonThreadPool();

    CCommonThreadPool(const CCommonThreadPool&) = delete;
    CCommonThreadPool& operator=(const CCommonThreadPool&) = delete;

    // A count of 0 reuses the previous count; false when there is none.
    bool Initialize(int count, QThread::Priority priority, const QString& name);
    // Dropped (with a log line for a bad key) when not initialised or stopping.
    void AddWorkerFunc(int workerKey, int jobKey, CommonWorkerFunc function, void* argument);
    bool GetWorkerFunc(int workerKey, _WorkerJob& job);
    bool GetWorkerFunc(int workerKey, int jobKey, _WorkerJob& job);
    // For a worker: the next job of its key, waiting for one; false once the pool or
    // the worker is stopped.
    bool WaitForWorkerFunc(int workerKey, const std::atomic<bool>& stopRequest, _WorkerJob& job);
    void DeleteWorkerJob(int workerKey);
    void DeleteWorkerFuncIfKey(int workerKey, int jobKey);
    void DeleteAllWorkerFunc();

    void Stop();
    bool IsStop() const;
    bool IsInitialize() const;
    int GetThreadCount() const;

    void Release();

private:
    // The oldest job of workerKey that matches; caller holds m_mutex.
    template <typename Match>
    bool TakeJob(int workerKey, _WorkerJob& job, Match match);

    // Release; false when called from one of the workers (nothing released).
    // The caller holds m_lifeMutex.
    bool ReleaseWorkers();

    std::atomic<bool> m_stop{true};
    QThread::Priority m_priority = QThread::InheritPriority;
    int m_count = 0;
    int m_started = 0;
    std::vector<std::unique_ptr<CCommonWorkerThread>> m_workers;
    mutable QMutex m_mutex;
    // Woken under m_mutex for a new job and for a stop.
    QWaitCondition m_changed;
    std::map<int, std::list<_WorkerJob>> m_jobs;
    // Serialises Initialize and Release.
    QMutex m_lifeMutex;
};

// The program-wide pool; uninitialised until a caller initialises it.
CCommonThreadPool* GetCommonThreadPool();
