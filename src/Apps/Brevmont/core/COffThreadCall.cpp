#include "COffThreadCall.h"

#include <QEventLoop>

#include <memory>

void COffThreadCall::Run(const std::function<void()>& call)
{
    RunStoppable(call, [](QThread*) {});
}

void COffThreadCall::RunStoppable(const std::function<void()>& call, const std::function<void(QThread*)>& stopOn)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(call));
    // Queued to this thread: a call that ends before the loop runs still ends it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    stopOn(thread.get());
    thread->start();
    loop.exec();
    thread->wait();
}
