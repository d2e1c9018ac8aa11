#include "QLoadingWorker.h"

#include "QLoaderCallback.h"

QLoadingWorker::QLoadingWorker(QObject* parent, QLoaderCallback* callback) : QThread(parent), m_pCallback(callback)
{
}

void QLoadingWorker::SetStop(bool stop)
{
    QMutexLocker locker(&m_mutex);
    m_bStop = stop;
    m_wake.wakeAll();
}

void QLoadingWorker::run()
{
    QMutexLocker locker(&m_mutex);
    while (!m_bStop) {
        if (m_pCallback) {
            locker.unlock();
            m_pCallback->onDrawIcon();
            locker.relock();
        }
        if (!m_bStop)
            m_wake.wait(&m_mutex, kTickMsec);
    }
}
