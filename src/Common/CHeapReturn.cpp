#include "CHeapReturn.h"

#include <malloc.h>

CHeapReturn::CHeapReturn() : m_thread(&CHeapReturn::Run, this) {}

CHeapReturn::~CHeapReturn()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finish = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

CHeapReturn& CHeapReturn::Instance()
{
    static CHeapReturn instance;
    return instance;
}

void CHeapReturn::FixThresholds()
{
    static std::once_flag fixed;
    std::call_once(fixed, [] {
        mallopt(M_ARENA_MAX, kMostHeaps);
        // Setting the mapping threshold ends its growth; the heap tops are trimmed at the default.
        mallopt(M_MMAP_THRESHOLD, kMappedBytes);
    });
}

void CHeapReturn::Request()
{
    CHeapReturn& instance = Instance();
    {
        std::lock_guard<std::mutex> lock(instance.m_mutex);
        instance.m_requested = true;
        instance.m_lastRequest = std::chrono::steady_clock::now();
    }
    instance.m_wake.notify_all();
}

void CHeapReturn::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_finish || m_requested; });
        if (m_finish)
            return;
        // Wait until the burst has been quiet for a while.
        while (!m_finish && std::chrono::steady_clock::now() < m_lastRequest + kQuietTime)
            m_wake.wait_until(lock, m_lastRequest + kQuietTime);
        if (m_finish)
            return;
        m_requested = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}
