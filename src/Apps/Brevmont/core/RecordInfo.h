#pragma once

#include "CWeekSchedule.h"

#include <QString>

// Record settings and the weekly schedule (7 days of 24 hours, day after day).
struct _RECORD_INFO
{
    static constexpr int Days = 7;
    static constexpr int Hours = 24;
    static_assert(Days * Hours == CWeekSchedule::Cells, "one schedule cell per hour of the week");

    QString strRecordID;
    int nPreRecordTime = 0;
    int nPostRecordTime = 10;
    bool bOverwrite = false;
    bool bRecordAudio = false;
    CWeekSchedule schedule;
};
