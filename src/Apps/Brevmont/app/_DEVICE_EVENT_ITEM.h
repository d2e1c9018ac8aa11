#pragma once

#include "Timeb64.h"

#include <QString>

// A device event queued for the event thread.
struct _DEVICE_EVENT_ITEM
{
    unsigned int nType = 0;
    QString strGuid;
    __timeb64 time{};
    // The event's number: the 1-based alarm input (6), the output (7), the audio value (10); else 0.
    qint64 nValue = 0;
};
