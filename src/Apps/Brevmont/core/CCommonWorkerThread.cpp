#include "CCommonWorkerThread.h"

#include "CCommonThreadPool.h"

void CCommonWorkerThread::Initialize(int key, CCommonThreadPool* pool)
{
    m_key = key;
    m_pool = pool;
}

void CCommonWorkerThread::RequestStop()
{
    m_stopRequest = true;
}

void CCommonWorkerThread::run()
{
    // Jobs must not throw: nothing here catches.
    constexpr unsigned long kPauseMs = 10;
    m_stopRequest = false;
    // The stop request is tested first, so a worker that outlived Release
    // never touches its pool again.
    _WorkerJob job;
    while (!m_stopRequest && m_pool->WaitForWorkerFunc(m_key, m_stopRequest, job)) {
        if (!job.function(job.argument, static_cast<unsigned long>(job.jobKey)))
            msleep(kPauseMs);
    }
}
