#pragma once

#include <QString>

// A bookmark on a recording: the form of a bookmark row.
struct tagBookmarkStruct
{
    QString unique_key;
    QString spare{QLatin1String("")};
    int bookmark_index = 0;
    int device_index = 0;
    int parent_device_index = 0;
    int device_channel = 0;  // -1 from the playback timeline
    QString bookmark_name;
    quint64 datetime = 0;  // seconds since 1970-01-01 00:00 UTC
    QString detail;
};
