#pragma once

#include "Timeb64.h"

#include <ctime>

// The current time as a time stamp, as ftime gives it.
inline __timeb64 CurrentTimeb64()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);

    __timeb64 stamp{};
    stamp.time = now.tv_sec;
    stamp.millitm = static_cast<quint16>(now.tv_nsec / 1000000);
    stamp.timezone = static_cast<qint16>(-local.tm_gmtoff / 60);
    stamp.dstflag = static_cast<qint16>(local.tm_isdst > 0 ? 1 : 0);
    return stamp;
}
