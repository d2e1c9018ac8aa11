#pragma once

#include <string>

static_assert(sizeof(wchar_t) == 4, "schedule texts are held as UCS-4");

// One hour of one weekday of a recording schedule.
struct _RECORD_SCHEDULE
{
    static constexpr int NameLength = 32;  // terminator included

    std::wstring strScheduleID;
    unsigned char ucEvent = 0;
    bool bRecordAudio = false;
    wchar_t szName[NameLength] = {};
};
