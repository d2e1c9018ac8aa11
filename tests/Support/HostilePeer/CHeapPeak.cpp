/*
 * Finds the peak of heap use by polling the allocator from a thread every 2 ms and keeping the
 * highest reading. Stop ends the thread and returns the peak less the reading at construction. A
 * spike that comes and goes between two samples can be missed.
 */
#include "CHeapPeak.h"

#include <chrono>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer's allocator counts what it hands out; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
#else
#include <malloc.h>
#endif

// The peak starts at the base, so the growth is never negative.
CHeapPeak::CHeapPeak() : m_base(AllocatedBytes()), m_peak(m_base)
{
    m_sampler = std::thread([this] {
        while (!m_stop) {
            const qint64 now = AllocatedBytes();
            if (now > m_peak)
                m_peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

CHeapPeak::~CHeapPeak()
{
    Stop();
}

qint64 CHeapPeak::Stop()
{
    m_stop = true;
    // The destructor calls Stop again after an explicit one; joinable() keeps the thread from
    // being joined twice.
    if (m_sampler.joinable())
        m_sampler.join();
    return m_peak - m_base;
}

qint64 CHeapPeak::AllocatedBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts the bytes in use in the arenas, hblkhd those in blocks mapped on their own,
    // as large allocations are.
    return qint64(info.uordblks + info.hblkhd);
#endif
}

void CHeapPeak::ReturnFreeMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}
