#pragma once

#include <QDateTime>

// One event of a device's event list.
struct _EVENT_RECORD_DATA {
    int type = 0;
    int value = 0;
    QDateTime time;
};
