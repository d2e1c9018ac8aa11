#include "FrontThread.h"

#include "Scoutra/Scoutra.h"

FrontThread::FrontThread(IDeviceInfoCallback* callback) : m_context(new QObject)
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_context, [this, callback] { m_front = Scoutra::createNew(nullptr, callback); },
                              Qt::BlockingQueuedConnection);
}

FrontThread::~FrontThread()
{
    QMetaObject::invokeMethod(m_context, [this] {
        delete m_front;
        delete m_context;
    }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void FrontThread::run(const std::function<void(Scoutra&)>& work)
{
    QMetaObject::invokeMethod(m_context, [this, &work] { work(*m_front); }, Qt::BlockingQueuedConnection);
}
