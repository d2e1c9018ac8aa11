#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

class CThreadPool;
class QOpenGLContext;
class QSurface;

// One worker of a CThreadPool: runs the jobs of its own queue until the pool stops.
class CWorkerThread : public QThread
{
public:
    CWorkerThread();
    ~CWorkerThread() override;

    void Initialize(int index, CThreadPool* pool, QOpenGLContext* sharedContext, QSurface* surface,
                    const QString& name);

    void SetCompleteWork(bool idle);
    bool IsCompleteWork() const;

    void MakeCurrent();
    void DoneCurrent();

protected:
    void run() override;

private:
    bool CreateOwnContext();
    void DeleteOwnContext();

    int m_index = -1;
    QOpenGLContext* m_sharedContext = nullptr;
    QOpenGLContext* m_ownContext = nullptr;
    QSurface* m_surface = nullptr;
    CThreadPool* m_pool = nullptr;
    mutable QMutex m_busyMutex;
    bool m_idle = true;
};
