#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A wake flag that a caller waits on while an I/O thread answers. The flag is
// cleared when the request to be waited for is issued (Arm), not when the wait
// starts, so an answer that comes before the wait is not missed.
class CBryWait
{
public:
    using Duration = std::chrono::milliseconds;

    void Arm();
    void Wake();
    // Ends a wait (and the next one until Arm) with false: the answer will not come.
    void Fail();

    // Keeps processing the calling thread's Qt events until woken (true), failed or
    // the limit passes (false).
    bool PollingMsg(Duration limit);
    // Blocks the calling thread, without events, until woken (true) or the limit passes.
    bool blockWait(Duration limit);

private:
    // Longest pause between two rounds of event processing.
    static constexpr Duration kEventSlice{2};

    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_woken = false;
    bool m_failed = false;
};
