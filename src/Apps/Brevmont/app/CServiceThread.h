#pragma once

#include <QObject>
#include <QString>
#include <QThread>

// The thread of a background service object: the object moves onto it, its process() slot
// runs when the thread starts and its finished() signal ends the thread.
class CServiceThread
{
public:
    template <class Service> void Start(Service* service, const QString& name)
    {
        if (m_pThread)
            return;
        m_pThread = new QThread();
        m_pThread->setObjectName(name);
        service->moveToThread(m_pThread);
        QObject::connect(m_pThread, &QThread::started, service, &Service::process);
        QObject::connect(service, &Service::finished, m_pThread, &QThread::quit);
        m_pThread->start(QThread::InheritPriority);
    }

    bool IsCurrent() const { return m_pThread && QThread::currentThread() == m_pThread; }
    // Asks the thread to end and waits for it; nothing when called on the thread itself.
    void Stop()
    {
        if (!m_pThread || IsCurrent())
            return;
        m_pThread->quit();
        m_pThread->wait();
    }

private:
    QThread* m_pThread = nullptr;
};
