#include "COffThreadCall.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

void COffThreadCall::Run(const std::function<void()>& call)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(call));
    // Queued to this thread: a call that ends before the loop runs still ends it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
}
