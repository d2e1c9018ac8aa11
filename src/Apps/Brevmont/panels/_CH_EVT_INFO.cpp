#include "_CH_EVT_INFO.h"

void _CH_EVT_INFO::Reset()
{
    enabled = false;
    timerRunning = false;
    showing = false;
    view = -1;
    countdown = 0;
    initialCountdown = 0;
    dwell = 0;
    guid.clear();
    device.reset();
    // The event's own defaults, keeping its date-time, second text and text list.
    const _NOTIFY_DEVICE_EVENT fresh;
    lastEvent.event_code = fresh.event_code;
    lastEvent.device_guid = fresh.device_guid;
    lastEvent.value = fresh.value;
    lastEvent.number = fresh.number;
    lastEventTime = __timeb64{};
}
