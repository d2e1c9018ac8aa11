#pragma once

#include <string>

// One hour of one weekday of a recording schedule.
struct _RECORD_SCHEDULE
{
    static constexpr int NameLength = 32;  // terminator included

    std::wstring strScheduleID;
    unsigned char ucEvent = 0;
    bool bRecordAudio = false;
    wchar_t szName[NameLength] = {};
};
