#pragma once

#include <asio.hpp>

#include <cstdint>
#include <list>
#include <mutex>
#include <thread>

struct IO_CONTEXT;

// The one Asio service of a plug-in library and the threads that run it.
// Start and Stop are counted: the first Start runs the pool, the last Stop ends
// it. Both are safe from any thread, including a thread of the pool itself (a
// callback closing the last handle): that thread is not joined by itself but
// ends when its handler returns.
class IOService
{
public:
    IOService();
    ~IOService();

    IOService(const IOService&) = delete;
    IOService& operator=(const IOService&) = delete;

    static void Start();
    static void Stop();
    // A new connection context on the library's service; the caller owns it.
    static IO_CONTEXT* CreateIOContext();

    static asio::io_context& Context();
    static uint32_t ReferenceCount();
    static bool IsRunning();
    static size_t ThreadCount();

    static IOService g_IOService;

private:
    void AddReference();
    void RemoveReference();
    void Synchronize();
    void ServiceStart();
    void ServiceStop();
    bool IsPoolThread();
    void JoinAllExceptCaller(std::list<std::thread>& threads);

    asio::io_context m_service;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    std::list<std::thread> m_threads;
    std::list<std::thread> m_stopped; // threads of an earlier run not joined yet
    uint32_t m_refCount = 0;
    mutable std::mutex m_refMutex;
    std::mutex m_startStopMutex;
    bool m_running = false;
};
