#pragma once

#include "Timeb64.h"

// The latest state of one event type of a device, polled by the live panels.
struct _EVENT_INFO_ITEM
{
    __timeb64 time{};
    int nState = 0;
    int nValue = 0;
};
