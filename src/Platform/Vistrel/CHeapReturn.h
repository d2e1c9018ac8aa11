#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Vistrel {

// Gives the memory that closed decoders freed back to the system. The C library keeps freed
// blocks in the heaps of the threads that used them (decoders run on many worker threads), and
// once a large picture buffer has been freed it serves the next ones from those heaps too and
// keeps their tops up to twice that size, so a process that closed its views stays as large as
// it was. Fixed thresholds keep large buffers in mappings of their own and let heap tops go;
// a request trims all heaps once, a moment after the last of a burst of requests, on a thread
// of its own that sleeps between.
class CHeapReturn
{
public:
    // Blocks of this size and more get mappings of their own, returned when freed.
    static constexpr int kMappedBytes = 1 << 20;
    // Requests of one burst closer together than this are answered by one trim.
    static constexpr std::chrono::milliseconds kQuietTime{500};

    // Fixes the allocator's thresholds; once per process, before the first decoder.
    static void FixThresholds();
    static void Request();

    CHeapReturn(const CHeapReturn&) = delete;
    CHeapReturn& operator=(const CHeapReturn&) = delete;

private:
    CHeapReturn();
    ~CHeapReturn();
    static CHeapReturn& Instance();
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_finish = false;
    std::chrono::steady_clock::time_point m_lastRequest;
    std::thread m_thread;
};

} // namespace Vistrel
