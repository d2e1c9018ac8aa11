#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace UI {

// The period of the live event list's hand-over thread: one second. A wait ends early
// when woken, and for good once stopped. Tests install clocks whose periods end only when
// they are woken.
class CEventBatchClock
{
public:
    using Factory = std::function<std::unique_ptr<CEventBatchClock>()>;

    static constexpr std::chrono::milliseconds kPeriod{1000};

    virtual ~CEventBatchClock() = default;

    // Waits until the period ends or a wake comes (one given while no wait ran ends the
    // next wait); false once Stop() was called.
    bool WaitPeriod();
    void Wake();
    void Stop();

    // The clock of a new event list model; SetFactory(nullptr) restores the one-second clock.
    static std::unique_ptr<CEventBatchClock> Create();
    static void SetFactory(Factory factory);

protected:
    // The length of a period; none waits until woken.
    virtual std::optional<std::chrono::milliseconds> PeriodLength() const { return kPeriod; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bWoken = false;
    bool m_bStopped = false;
};

} // namespace UI
