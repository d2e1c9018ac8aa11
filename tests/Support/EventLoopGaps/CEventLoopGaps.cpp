/*
 * Measures how long an event loop was held up, using a timer on that loop: each tick takes the
 * time since the last one and keeps the largest.
 */
#include "CEventLoopGaps.h"

CEventLoopGaps::CEventLoopGaps()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CEventLoopGaps::Tick);
}

void CEventLoopGaps::Start()
{
    m_longest = 0;
    m_since.start();
    m_timer.start();
}

qint64 CEventLoopGaps::Stop()
{
    // A stretch still under way has had no tick yet, so one last Tick counts it.
    if (m_timer.isActive())
        Tick();
    m_timer.stop();
    return m_longest;
}

void CEventLoopGaps::Tick()
{
    m_longest = qMax(m_longest, m_since.restart());
}
