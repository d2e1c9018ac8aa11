#pragma once

#include <QtGlobal>

// A time stamp as ftime fills it.
struct __timeb64
{
    qint64 time;      // seconds since 1970-01-01 UTC
    quint16 millitm;  // milliseconds
    qint16 timezone;  // minutes west of UTC
    qint16 dstflag;   // daylight saving in effect
};
