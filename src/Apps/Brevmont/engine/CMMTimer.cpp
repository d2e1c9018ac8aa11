#include "CMMTimer.h"

#include "CMMTimerListener.h"

#include <QMutexLocker>

#include <asio.hpp>

#include <algorithm>

struct CMMTimer::Loop
{
    asio::io_context service;
    asio::executor_work_guard<asio::io_context::executor_type> work{service.get_executor()};
    asio::steady_timer timer{service};
    asio::io_context::strand strand{service};
    std::thread thread;
};

CMMTimer::CMMTimer() : m_lastTick(std::chrono::steady_clock::now()), m_loop(std::make_unique<Loop>())
{
    m_loop->thread = std::thread([this] { m_loop->service.run(); });
    Arm(kFirstTickMs);
}

CMMTimer::~CMMTimer()
{
    m_loop->service.stop();
    if (m_loop->thread.joinable())
        m_loop->thread.join();
    m_loop.reset();
}

void CMMTimer::Arm(int milliseconds)
{
    m_loop->timer.expires_after(std::chrono::milliseconds(milliseconds));
    m_loop->timer.async_wait(asio::bind_executor(m_loop->strand, [this](const asio::error_code& error) {
        if (error)
            return;
        if (!m_bManual)
            Tick();
        Arm(kPeriodMs);
    }));
}

CMMTimer::Instant CMMTimer::Now()
{
    return m_source ? m_source() : std::chrono::steady_clock::now();
}

void CMMTimer::SetTimeSource(TimeSource source)
{
    QMutexLocker locker(&m_mtSource);
    m_source = std::move(source);
    m_bManual = true;
    m_lastTick = Now();
}

void CMMTimer::Tick()
{
    qint64 elapsedMs;
    {
        QMutexLocker locker(&m_mtSource);
        const Instant now = Now();
        // Whole milliseconds; the remainder is carried to the next tick.
        const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastTick);
        elapsedMs = whole.count();
        m_lastTick = elapsedMs < 0 ? now : m_lastTick + whole;
    }
    {
        QMutexLocker locker(&m_mtTime);
        if (m_dtTime.isValid())
            m_dtTime = m_dtTime.addMSecs(std::max<qint64>(elapsedMs, 0));
    }
    if (m_bRunning)
        CallListeners();
}

bool CMMTimer::Start(unsigned, unsigned)
{
    m_bRunning = true;
    return true;
}

void CMMTimer::Stop()
{
    m_bRunning = false;
}

void CMMTimer::CallListeners()
{
    QMutexLocker locker(&m_mtListeners);
    for (CMMTimerListener* listener : m_listeners)
        listener->Update(*this);
}

void CMMTimer::AttachListener(CMMTimerListener& listener)
{
    QMutexLocker locker(&m_mtListeners);
    m_listeners.push_back(&listener);
}

void CMMTimer::DetachListener(CMMTimerListener& listener)
{
    QMutexLocker locker(&m_mtListeners);
    m_listeners.remove(&listener);
}

void CMMTimer::NotifyListeners()
{
    CallListeners();
}

void CMMTimer::NotifyListenersWithKey(int key)
{
    QMutexLocker locker(&m_mtListeners);
    for (CMMTimerListener* listener : m_listeners)
        listener->Update(*this, key);
}

void CMMTimer::Reset()
{
    m_nElapsed = 0;
    m_nTickCount = 0;
    CallListeners();
}

void CMMTimer::TimeProc()
{
    if (!m_bRunning)
        return;
    m_nElapsed += m_nPeriod;
    ++m_nTickCount;
    CallListeners();
}

unsigned CMMTimer::GetCurrentHours() const
{
    return m_nElapsed < 86400000u ? m_nElapsed / 3600000u : (m_nElapsed / 3600000u) % 24u;
}
