#pragma once

#include "RecordSchedule.h"

#include <QString>

#include <array>

// Record settings and the weekly schedule (7 days of 24 hours, day after day).
struct _RECORD_INFO
{
    static constexpr int Days = 7;
    static constexpr int Hours = 24;

    QString strRecordID;
    int nPreRecordTime = 0;
    int nPostRecordTime = 10;
    bool bOverwrite = false;
    bool bRecordAudio = false;
    std::array<_RECORD_SCHEDULE, Days * Hours> schedule{};
};
