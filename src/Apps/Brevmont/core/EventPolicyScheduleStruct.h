#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

// Weekly schedule of an event policy: day 1 (Monday) to 7 (Sunday), 24 hour flags each.
struct tagEventPolicyScheduleStruct
{
    static constexpr int FirstDay = 1;
    static constexpr int LastDay = 7;
    static constexpr int Hours = 24;

    tagEventPolicyScheduleStruct();

    QMap<int, QList<bool>> schedule_map;
    QByteArray event_schedule;  // stored form of schedule_map; clear it when the hours change
};
