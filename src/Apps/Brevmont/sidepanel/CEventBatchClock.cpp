#include "CEventBatchClock.h"

namespace UI {

namespace {

std::mutex g_factoryMutex;
CEventBatchClock::Factory g_factory;

} // namespace

bool CEventBatchClock::WaitPeriod()
{
    const std::optional<std::chrono::milliseconds> length = PeriodLength();
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ended = [this] { return m_bStopped || m_bWoken; };
    if (length)
        m_changed.wait_for(lock, *length, ended);
    else
        m_changed.wait(lock, ended);
    m_bWoken = false;
    return !m_bStopped;
}

void CEventBatchClock::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bWoken = true;
    }
    m_changed.notify_all();
}

void CEventBatchClock::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopped = true;
    }
    m_changed.notify_all();
}

std::unique_ptr<CEventBatchClock> CEventBatchClock::Create()
{
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    return g_factory ? g_factory() : std::make_unique<CEventBatchClock>();
}

void CEventBatchClock::SetFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_factory = std::move(factory);
}

} // namespace UI
