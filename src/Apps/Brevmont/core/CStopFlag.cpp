#include "CStopFlag.h"

#include "CServiceClock.h"

#include <chrono>

void CStopFlag::Set()
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_set = true;
    }
    m_changed.notify_all();
}

void CStopFlag::Clear()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_set = false;
}

bool CStopFlag::IsSet() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_set;
}

bool CStopFlag::WaitFor(qint64 ms)
{
    const qint64 end = CServiceClock::NowMs() + ms;
    std::unique_lock<std::mutex> locker(m_mutex);
    while (!m_set) {
        const qint64 left = end - CServiceClock::NowMs();
        if (left <= 0)
            return true;
        m_changed.wait_for(locker, std::chrono::milliseconds(CServiceClock::RealStepMs(left)));
    }
    return false;
}
