/*
 * Starts a schedule with all 7 x 24 = 168 hours on, leaving event_schedule empty.
 */
#include "EventPolicyScheduleStruct.h"

tagEventPolicyScheduleStruct::tagEventPolicyScheduleStruct()
{
    QList<bool> listHours;
    listHours.reserve(Hours);
    for (int nHour = 0; nHour < Hours; ++nHour)
        listHours.append(true);
    for (int nDay = FirstDay; nDay <= LastDay; ++nDay)
        schedule_map.insert(nDay, listHours);
}
