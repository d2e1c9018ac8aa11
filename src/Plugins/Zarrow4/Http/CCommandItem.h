#pragma once

#include <QDateTime>

// One request queued for the search worker.
struct CCommandItem {
    enum Command {
        TimeRange = 0,
        MinuteList = 1,
        HalfHourList = 2,
        DayList = 3,
        ExportSize = 4,
        Thumbnail = 5,
        EventList = 6,
        Disconnect = 3000,
    };

    int command = 0;
    int value = 0;
    unsigned long long value64 = 0;
    QDateTime first;
    QDateTime second;
    bool flag = false;
    bool done = false; // set by the worker for a waiting caller
};
