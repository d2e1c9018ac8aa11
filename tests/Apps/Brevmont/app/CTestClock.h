#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <atomic>

// The background services' clock while this lives: a time that moves only when told, or
// the real time run faster, pauses shortened alike.
class CTestClock
{
public:
    // Starts at the given time; with speed 0 the time stands until Advance.
    CTestClock(const QDateTime& start, double speed);
    ~CTestClock();
    CTestClock(const CTestClock&) = delete;
    CTestClock& operator=(const CTestClock&) = delete;

    void Advance(qint64 ms) { m_nOffsetMs += ms; }
    qint64 NowMs() const;
    QDateTime Now() const { return QDateTime::fromMSecsSinceEpoch(NowMs()); }

private:
    const qint64 m_nStartMs;
    const double m_dSpeed;
    std::atomic<qint64> m_nOffsetMs{0};
    QElapsedTimer m_real;
};
