#include "IOService.h"

#include "IO_CONTEXT.h"

#include <QDebug>

#include <algorithm>

IOService IOService::g_IOService;

IOService::IOService()
    : m_work(asio::make_work_guard(m_service))
{
}

IOService::~IOService()
{
    qDebug() << "playback i/o service closed => refcnt :" << m_refCount;
    m_service.stop();
    JoinAllExceptCaller(m_threads);
    JoinAllExceptCaller(m_stopped);
    // Unloaded from inside a handler: that thread ends on its own.
    for (auto& thread : m_threads)
        thread.detach();
    for (auto& thread : m_stopped)
        thread.detach();
    m_work.reset();
}

void IOService::Start()
{
    g_IOService.AddReference();
}

void IOService::Stop()
{
    g_IOService.RemoveReference();
}

IO_CONTEXT* IOService::CreateIOContext()
{
    return new IO_CONTEXT(g_IOService.m_service, &g_IOService);
}

asio::io_context& IOService::Context()
{
    return g_IOService.m_service;
}

uint32_t IOService::ReferenceCount()
{
    std::lock_guard<std::mutex> lock(g_IOService.m_refMutex);
    return g_IOService.m_refCount;
}

bool IOService::IsRunning()
{
    std::lock_guard<std::mutex> lock(g_IOService.m_startStopMutex);
    return g_IOService.m_running;
}

size_t IOService::ThreadCount()
{
    std::lock_guard<std::mutex> lock(g_IOService.m_startStopMutex);
    return g_IOService.m_threads.size();
}

void IOService::AddReference()
{
    {
        std::lock_guard<std::mutex> lock(m_refMutex);
        if (m_refCount++ != 0)
            return;
    }
    Synchronize();
}

void IOService::RemoveReference()
{
    {
        std::lock_guard<std::mutex> lock(m_refMutex);
        if (m_refCount == 0 || --m_refCount != 0)
            return;
    }
    Synchronize();
}

// Brings the pool in line with the reference count. A pool thread never waits
// for the start/stop lock: its holder may be joining that very thread, and the
// holder checks the count again before it lets go.
void IOService::Synchronize()
{
    std::unique_lock<std::mutex> startStop(m_startStopMutex, std::defer_lock);
    if (IsPoolThread()) {
        if (!startStop.try_lock())
            return;
    } else {
        startStop.lock();
    }
    for (;;) {
        std::unique_lock<std::mutex> ref(m_refMutex);
        const bool wanted = m_refCount > 0;
        if (wanted == m_running) {
            // Let go of the start/stop lock while the count is still held, so
            // that a later change of the count finds the lock free.
            startStop.unlock();
            return;
        }
        ref.unlock();
        if (wanted)
            ServiceStart();
        else
            ServiceStop();
    }
}

void IOService::ServiceStart()
{
    // A thread left from the last stop that is starting the pool again keeps
    // running it; any other left thread has finished or is about to.
    size_t reused = 0;
    for (auto it = m_stopped.begin(); it != m_stopped.end();) {
        if (it->get_id() == std::this_thread::get_id()) {
            m_threads.splice(m_threads.end(), m_stopped, it++);
            ++reused;
        } else {
            ++it;
        }
    }
    JoinAllExceptCaller(m_stopped);
    m_service.restart();
    const size_t count = std::max(1u, std::thread::hardware_concurrency());
    for (size_t i = reused; i < count; ++i)
        m_threads.emplace_back([this] { m_service.run(); });
    m_running = true;
}

void IOService::ServiceStop()
{
    m_service.stop();
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        if (it->get_id() == std::this_thread::get_id())
            m_stopped.splice(m_stopped.end(), m_threads, it++);
        else
            ++it;
    }
    JoinAllExceptCaller(m_threads);
    m_running = false;
}

bool IOService::IsPoolThread()
{
    return m_service.get_executor().running_in_this_thread();
}

void IOService::JoinAllExceptCaller(std::list<std::thread>& threads)
{
    for (auto it = threads.begin(); it != threads.end();) {
        if (it->get_id() == std::this_thread::get_id()) {
            ++it;
            continue;
        }
        if (it->joinable())
            it->join();
        it = threads.erase(it);
    }
}
