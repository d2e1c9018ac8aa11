#pragma once

#include <QObject>
#include <QThread>

#include <functional>

class IDeviceInfoCallback;
class Scoutra;

// A discovery front that lives on a thread of its own with a running event loop, as when a
// program drives discovery from a thread that is not its GUI thread.
class FrontThread {
public:
    explicit FrontThread(IDeviceInfoCallback* callback);
    ~FrontThread();

    // Runs work on the front's thread and waits for it.
    void run(const std::function<void(Scoutra&)>& work);
    QThread* thread() { return &m_thread; }
    // For the calls that may come from any thread.
    Scoutra* front() { return m_front; }

private:
    QThread m_thread;
    QObject* m_context;
    Scoutra* m_front = nullptr;
};
