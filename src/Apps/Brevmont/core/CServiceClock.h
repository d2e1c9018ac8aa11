#pragma once

#include "Timeb64.h"

#include <QDateTime>

#include <functional>

// The wall clock and the pauses of the background services (event, status and reconnect
// managers). Tests replace the clock and speed the pauses up to run the services on
// scaled time.
class CServiceClock
{
public:
    // Milliseconds since the epoch.
    using NowFunction = std::function<qint64()>;

    static qint64 NowMs();
    // The current local date and time.
    static QDateTime Now();
    static __timeb64 NowTimeb64();
    // The real milliseconds that a pause of the given service milliseconds lasts.
    static unsigned long RealMs(unsigned long ms);
    // The real milliseconds a wait for the given service milliseconds may sleep before it
    // reads the clock again: at most a minute, and at most 10 on a replaced clock, which
    // its owner may move at any time.
    static unsigned long RealStepMs(qint64 ms);
    // Pauses the calling thread for the given service milliseconds.
    static void Sleep(unsigned long ms);

    // Replaces the clock (null restores the workstation's) and runs the pauses the given
    // number of times faster.
    static void Set(NowFunction now, double speed = 1.0);
};
