#include "CWorkerThread.h"

#include "CThreadPool.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QSurface>

namespace {
constexpr unsigned long kPauseMs = 10;
}

CWorkerThread::CWorkerThread()
{
    setObjectName(QStringLiteral("CWorkerThread"));
}

CWorkerThread::~CWorkerThread()
{
    DeleteOwnContext();
}

void CWorkerThread::Initialize(int index, CThreadPool* pool, QOpenGLContext* sharedContext, QSurface* surface,
                               const QString& name)
{
    if (!name.isEmpty()) {
        setObjectName(name);
        qDebug("%s thread create", qUtf8Printable(name));
    }
    m_index = index;
    m_pool = pool;
    if (sharedContext && !m_ownContext) {
        m_sharedContext = sharedContext;
        m_surface = surface;
    }
}

void CWorkerThread::SetCompleteWork(bool idle)
{
    QMutexLocker locker(&m_busyMutex);
    m_idle = idle;
}

bool CWorkerThread::IsCompleteWork() const
{
    QMutexLocker locker(&m_busyMutex);
    return m_idle;
}

void CWorkerThread::MakeCurrent()
{
    if (m_ownContext)
        m_ownContext->makeCurrent(m_surface);
}

void CWorkerThread::DoneCurrent()
{
    if (m_ownContext)
        m_ownContext->doneCurrent();
}

void CWorkerThread::run()
{
    _WorkerFuncParam job;
    while (m_pool->WaitForWorkerFuncParam(m_index, job)) {
        if (m_surface && !m_ownContext && !CreateOwnContext())
            return;
        bool next = true;
        SetCompleteWork(false);
        try {
            next = job.function(job.first, job.second, job.workerIndex);
        } catch (...) {
            qDebug("Thread Pool Error - Exception raised in worker function");
        }
        SetCompleteWork(true);
        if (!next)
            msleep(kPauseMs);
    }
    DeleteOwnContext();
}

bool CWorkerThread::CreateOwnContext()
{
    m_ownContext = new QOpenGLContext;
    m_ownContext->setShareContext(m_sharedContext);
    m_ownContext->setFormat(m_surface->format());
    if (m_ownContext->create() && m_ownContext->isValid())
        return true;
    qDebug("[CWorkerThread::run] ERROR - cannot create the OpenGL context of worker %d; its jobs stay queued",
           m_index);
    DeleteOwnContext();
    return false;
}

void CWorkerThread::DeleteOwnContext()
{
    // Deleting the context emits its aboutToBeDestroyed.
    delete m_ownContext;
    m_ownContext = nullptr;
}
