#include "CServiceClock.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace {

constexpr qint64 kLongestStepMs = 60000;
constexpr unsigned long kReplacedClockStepMs = 10;

QMutex g_mutex;
CServiceClock::NowFunction g_now;
double g_speed = 1.0;

} // namespace

qint64 CServiceClock::NowMs()
{
    NowFunction now;
    {
        QMutexLocker locker(&g_mutex);
        now = g_now;
    }
    return now ? now() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime CServiceClock::Now()
{
    return QDateTime::fromMSecsSinceEpoch(NowMs());
}

__timeb64 CServiceClock::NowTimeb64()
{
    const QDateTime now = Now();
    __timeb64 stamp{};
    stamp.time = now.toSecsSinceEpoch();
    stamp.millitm = static_cast<quint16>(now.toMSecsSinceEpoch() - stamp.time * 1000);
    stamp.timezone = static_cast<qint16>(-now.offsetFromUtc() / 60);
    stamp.dstflag = now.isDaylightTime() ? 1 : 0;
    return stamp;
}

unsigned long CServiceClock::RealMs(unsigned long ms)
{
    QMutexLocker locker(&g_mutex);
    return static_cast<unsigned long>(ms / g_speed);
}

unsigned long CServiceClock::RealStepMs(qint64 ms)
{
    const unsigned long real = RealMs(static_cast<unsigned long>(std::clamp<qint64>(ms, 0, kLongestStepMs)));
    QMutexLocker locker(&g_mutex);
    return g_now ? std::clamp<unsigned long>(real, 1, kReplacedClockStepMs) : std::max<unsigned long>(real, 1);
}

void CServiceClock::Sleep(unsigned long ms)
{
    QThread::msleep(RealMs(ms));
}

void CServiceClock::Set(NowFunction now, double speed)
{
    QMutexLocker locker(&g_mutex);
    g_now = std::move(now);
    g_speed = speed > 0 ? speed : 1.0;
}
