#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Reference dates of the playback engine, in local time.
namespace ReferenceDate {
// The "no time" value of the playback queues and search streams.
inline QDateTime NoTime()
{
    return QDateTime(QDate(2014, 1, 1), QTime(0, 0), Qt::LocalTime);
}

// The time a search stream starts from when it is constructed.
inline QDateTime SearchStreamStart()
{
    return QDateTime(QDate(2015, 12, 9), QTime(0, 0), Qt::LocalTime);
}
} // namespace ReferenceDate
