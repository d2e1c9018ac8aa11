#pragma once

#include <QDateTime>
#include <QString>

// One activity-log entry: the form of a tlb_log row.
struct tagActiveLogStruct
{
    int seq = 0;
    QDateTime time;  // set when the entry is queued; stored as seconds since 1970-01-01 UTC
    int category = 0;  // a QActiveLogDatabase::ActiveLogCategory value
    QString user;
    int device_idx = -1;
    QString device_name;
    int log = -1;  // the kind, read according to the category
    QString etc;
};
