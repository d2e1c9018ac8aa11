#pragma once

#include <QDateTime>

// Timeline seconds: a wall clock counted from 1970-01-01 00:00 as if it were UTC.
namespace TimelineSeconds {

// The second as a date-time of those wall-clock fields, labelled UTC.
inline QDateTime ToDateTime(quint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

// The fields of the date-time read as UTC; 0 for an invalid one or one before 1970.
inline quint64 FromDateTime(const QDateTime& time)
{
    if (!time.isValid())
        return 0;
    const qint64 seconds = QDateTime(time.date(), time.time(), Qt::UTC).toSecsSinceEpoch();
    return seconds > 0 ? quint64(seconds) : 0;
}

// The workstation's wall clock now.
inline quint64 Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

} // namespace TimelineSeconds
