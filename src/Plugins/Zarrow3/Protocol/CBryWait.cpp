#include "CBryWait.h"

#include <QCoreApplication>

void CBryWait::Arm()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_woken = false;
    m_failed = false;
}

void CBryWait::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
    }
    m_condition.notify_all();
}

void CBryWait::Fail()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_woken = true;
        m_failed = true;
    }
    m_condition.notify_all();
}

bool CBryWait::PollingMsg(Duration limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        if (m_woken)
            return !m_failed;
        if (now >= deadline)
            return false;
        m_condition.wait_for(lock, std::min<std::chrono::steady_clock::duration>(kEventSlice, deadline - now));
        if (m_woken)
            return !m_failed;
    }
}

bool CBryWait::blockWait(Duration limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_condition.wait_for(lock, limit, [this] { return m_woken; }) && !m_failed;
}
