#pragma once

// What starts an event policy.
enum eEventInType : int {
    EVENT_IN_ALARM_1 = 0,
    EVENT_IN_ALARM_2 = 1,
    EVENT_IN_MOTION = 2,
    // The event-in values of a trigger policy hold its number, from 0, under "TRIGGER".
    EVENT_IN_TRIGGER = 3,
    EVENT_IN_VA_LINE = 4,
    EVENT_IN_VA_FIELD = 5,
    EVENT_IN_VA_ABSENCE = 6,
    EVENT_IN_AUDIO = 7,
};
