#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Corvix {

// One worker thread for an owner object, driven through virtual hooks: a start check, a job
// called again and again, and exit hooks telling a requested stop (OnNormalExit) from a job
// that gave up (OnAbnormalExit); OnExit comes last in every case. Stopping is cooperative:
// the worker looks at the exit request between two jobs. An owner whose hooks are needed
// while the worker ends stops it (DeleteThread and Wait) in its own destructor.
class CThread
{
public:
    // How long the destructor waits for a worker that was asked to end.
    static constexpr int kDestroyWaitMs = 5000;

    CThread();
    virtual ~CThread();

    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Waits up to seconds for the worker to end, looking every 100 ms; true at once without a
    // worker, false at once for seconds below 1 and on the worker itself.
    virtual bool Wait(int seconds);
    virtual bool OnThreadCreate() { return true; }
    virtual bool OnThreadStart() { return true; }
    virtual bool DoJob() = 0;
    virtual void OnExit() {}
    virtual void OnNormalExit() {}
    virtual void OnAbnormalExit() {}

    // False while a worker runs or when OnThreadCreate refuses; an empty name keeps the last one.
    bool CreateThread(const QString& name);
    void SetName(const QString& name);
    QString GetName() const;
    bool IsRunning() const { return !m_state->stopped; }
    // Asks the worker to end after its current job; does not wait.
    void DeleteThread();
    bool NeedToExit() const { return m_state->exitRequested; }
    // Sleeps up to seconds in 200 ms steps; false as soon as an exit is requested.
    bool Delay(int seconds);
    bool IsWorkerThread() const;

private:
    // Shared with the worker, so that a worker left behind never writes freed memory.
    struct State
    {
        std::atomic<bool> stopped{true};
        std::atomic<bool> exitRequested{true};
        std::atomic<bool> busy{false};
    };

    void Run(const std::shared_ptr<State>& state);
    void JoinEnded();

    std::shared_ptr<State> m_state;
    mutable std::mutex m_mutex; // the worker handle and the name
    std::thread m_worker;
    QString m_name;
};

} // namespace Corvix
