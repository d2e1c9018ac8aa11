#pragma once

#include "DeviceInfo.h"
#include "Timeb64.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QString>

// The event record of one view: whether the view is an event channel, and which event's
// device it shows for how long.
struct _CH_EVT_INFO
{
    _CH_EVT_INFO() { Reset(); }
    void Reset();

    bool enabled = false;
    bool timerRunning = false;
    bool showing = false;
    qint32 view = -1;
    // Seconds left before the view may be released, and the value it started from.
    qint32 countdown = 0;
    qint32 initialCountdown = 0;
    // The dwell of the last event in seconds; -1: none.
    qint32 dwell = 0;
    QString guid;
    TySpDeviceInfo device;
    _NOTIFY_DEVICE_EVENT lastEvent;
    __timeb64 lastEventTime{};
};
