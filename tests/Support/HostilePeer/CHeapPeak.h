#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

// The most heap the process held above what it held at construction, sampled every few
// milliseconds on a thread of its own until Stop. Counts what the allocator hands out
// (the sanitizer's allocator in a sanitizer build), not what it keeps in reserve.
class CHeapPeak
{
public:
    CHeapPeak();
    ~CHeapPeak();
    CHeapPeak(const CHeapPeak&) = delete;
    CHeapPeak& operator=(const CHeapPeak&) = delete;

    // Ends the sampling; the growth in bytes.
    qint64 Stop();

    static qint64 AllocatedBytes();
    // Gives the memory the allocator keeps free back to the system now, so that its own later
    // release of it does not fall into a measurement of resident memory.
    static void ReturnFreeMemory();

private:
    const qint64 m_base;
    std::atomic<qint64> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_sampler;
};
