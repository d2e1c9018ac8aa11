#pragma once

#include <QtGlobal>

#include <ctime>

// A time stamp as ftime fills it: seconds since 1970, milliseconds, the local zone's offset
// in minutes west of UTC and its daylight-saving flag.
struct __timeb64
{
    qint64 time = 0;
    quint16 millitm = 0;
    qint16 timezone = 0;
    qint16 dstflag = 0;
};

// The current time as a time stamp.
inline __timeb64 CurrentTimeb64()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    const time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);

    __timeb64 stamp;
    stamp.time = now.tv_sec;
    stamp.millitm = static_cast<quint16>(now.tv_nsec / 1000000);
    stamp.timezone = static_cast<qint16>(-local.tm_gmtoff / 60);
    stamp.dstflag = static_cast<qint16>(local.tm_isdst > 0 ? 1 : 0);
    return stamp;
}

// Milliseconds from one stamp to a later one, formed in 32-bit signed arithmetic from the
// low 32 bits of the seconds (spans up to about 24 days come out right).
inline qint32 Timeb64SpanMs(const __timeb64& from, const __timeb64& to)
{
    const quint32 seconds = static_cast<quint32>(to.time) - static_cast<quint32>(from.time);
    const quint32 millis = static_cast<quint32>(static_cast<int>(to.millitm) - static_cast<int>(from.millitm));
    return static_cast<qint32>(seconds * 1000u + millis);
}
