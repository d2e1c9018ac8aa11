#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Keeps the C library's heaps few and gives the memory that closed decoders and windows freed
// back to the system. Every thread that allocates gets a heap of its own up to a limit (eight
// per core by default), and each heap keeps what was freed in it; a program with a decode pool,
// a thread per camera and many short-lived threads ends up with hundreds of heaps that hold the
// freed pictures of closed views. A fixed limit makes the threads share a few heaps, which reuse
// what one close freed for the next open; fixed thresholds keep large blocks in mappings of
// their own. A request trims all heaps once, a moment after the last of a burst of requests, on
// a thread of its own that sleeps between.
class CHeapReturn
{
public:
    // Blocks of this size and more get mappings of their own, returned when freed.
    static constexpr int kMappedBytes = 1 << 20;
    // The most heaps the threads share.
    static constexpr int kMostHeaps = 8;
    // Requests of one burst closer together than this are answered by one trim.
    static constexpr std::chrono::milliseconds kQuietTime{500};

    // Fixes the allocator's limits; once per process, at its start: the heap limit takes effect
    // only before the threads have asked for more than eight heaps.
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
