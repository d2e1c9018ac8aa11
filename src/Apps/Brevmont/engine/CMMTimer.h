#pragma once

#include <QDateTime>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <thread>

class CMMTimerListener;

// The playback clock: a thread of its own ticks every 10 ms, advances the clock time
// by the measured interval (whole milliseconds, on a steady clock, the remainder carried
// to the next tick, so that it follows real time) and, while the clock
// runs, calls its listeners. Listeners read and set the clock time; one that runs
// outside the tick holds the time lock for it.
class CMMTimer : public QObject
{
    Q_OBJECT

public:
    using Instant = std::chrono::steady_clock::time_point;
    using TimeSource = std::function<Instant()>;
    static constexpr int kPeriodMs = 10;
    static constexpr int kFirstTickMs = 33;

    CMMTimer();
    ~CMMTimer() override;
    CMMTimer(const CMMTimer&) = delete;
    CMMTimer& operator=(const CMMTimer&) = delete;

    bool Start(unsigned, unsigned);
    void Stop();
    bool IsRunning() const { return m_bRunning; }

    void AttachListener(CMMTimerListener& listener);
    void DetachListener(CMMTimerListener& listener);
    void NotifyListeners();
    void NotifyListenersWithKey(int key);
    void Reset();

    // Ticks from then on read this source and come only from Tick(): the clock's own
    // thread stops ticking. For callers that drive the clock themselves.
    void SetTimeSource(TimeSource source);
    // One tick: advance the time by the interval since the last tick, then call the
    // listeners when running.
    void Tick();

    // The clock time and its lock.
    QMutex m_mtTime;
    QDateTime m_dtTime;

    unsigned GetTotalSeconds() const { return m_nElapsed / 1000; }
    unsigned GetTotalMinutes() const { return m_nElapsed / 60000; }
    unsigned GetTotalHours() const { return m_nElapsed / 3600000; }
    unsigned GetCurrentMilliseconds() const { return m_nElapsed % 1000; }
    unsigned GetCurrentSeconds() const { return (m_nElapsed / 1000) % 60; }
    unsigned GetCurrentMinutes() const { return (m_nElapsed / 60000) % 60; }
    unsigned GetCurrentHours() const;
    // For the elapsed-time readers.
    void SetElapsed(unsigned milliseconds) { m_nElapsed = milliseconds; }
    unsigned GetTickCount() const { return m_nTickCount; }

signals:
    void stopTimer();

public slots:
    void TimeProc();

private:
    struct Loop;
    void CallListeners();
    void Arm(int milliseconds);
    Instant Now();

    unsigned m_nPeriod = 0;
    unsigned m_nElapsed = 0;
    unsigned m_nTickCount = 0;
    std::atomic<bool> m_bRunning{false};
    std::list<CMMTimerListener*> m_listeners;
    QMutex m_mtListeners;
    QMutex m_mtSource;
    TimeSource m_source;
    std::atomic<bool> m_bManual{false};
    Instant m_lastTick;
    std::unique_ptr<Loop> m_loop;
};
