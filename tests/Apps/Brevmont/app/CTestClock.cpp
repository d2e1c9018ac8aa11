/*
 * Hands the services a time made of the start, the advances and the real elapsed time multiplied
 * by the speed.
 */
#include "CTestClock.h"

#include "CServiceClock.h"

CTestClock::CTestClock(const QDateTime& start, double speed)
    : m_nStartMs(start.toMSecsSinceEpoch()),
      m_dSpeed(speed)
{
    m_real.start();
    CServiceClock::Set([this] { return NowMs(); }, speed > 0 ? speed : 1.0);
}

CTestClock::~CTestClock()
{
    // The function handed over captures this object, so it must be withdrawn before the object
    // goes.
    CServiceClock::Set(nullptr);
}

qint64 CTestClock::NowMs() const
{
    return m_nStartMs + m_nOffsetMs + qint64(m_real.elapsed() * m_dSpeed);
}
